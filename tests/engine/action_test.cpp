/*
 * Drives actions, schedules and updates through the director with frames of chosen length, then
 * checks where nodes stand and which callbacks ran, and in what order. Time passes only when a
 * test asks for it, so the expected values can be worked out exactly. Callbacks leave their mark
 * in the fixture's notes, and reading them with noted() clears them, so a second look shows only
 * what came later.
 */
#include "tests/engine/engine_fixture.h"

namespace tindrel::engine_test {
namespace {

using EngineActions = Fixture;

// 0.037 does not divide half a second, so time left over within a frame has to be handled. 0.1 is
// the longest frame that the director does not cut short.
constexpr Seconds frame_times[] = {1.0 / 120, 1.0 / 60, 0.037, 0.1};

TEST_F(EngineActions, EachStepIsWhereItShouldBeHalfWayAndAtItsEnd)
{
    using Measure = double (*)(Bar&);
    const Measure x = [](Bar& bar) { return bar.position().x; };
    const Measure y = [](Bar& bar) { return bar.position().y; };
    // Folds the angle into -180 to 180, so 270 reads as -90. The half-way values tell the two
    // rotations apart: rotate_to takes the short way through -45, while rotate_by turns the full
    // 270 through 135.
    const Measure turn = [](Bar& bar) { return std::remainder(bar.rotation(), 360); };
    // Every action lasts one second and starts from x 10, y 0. So move_to is at (10 + 110) / 2 =
    // 60 half way. The two hops of jump_by meet on the ground there, which leaves only 10 of its
    // 20. Spawned moves add up: 10 from the short one, which is over, and 50 from the long one.
    const struct
    {
        const char* name;
        Action action;
        Measure measure;
        // For an easing of 2, ease_in gives 0.5 squared, 25 of 100, and ease_out the square root
        // of 0.5, 70.711. The back easings leave the range on purpose: -8.770 at the start and
        // 108.770 near the end.
        double half_way, end;
    } cases[] = {
        {"move_to", move_to(1, {110, 0}), x, 60, 110},
        {"move_by", move_by(1, {100, 0}), x, 60, 110},
        {"jump_to", jump_to(1, {0, 20}, 30), y, 40, 20},
        {"jump_by", jump_by(1, {0, 20}, 30, 2), y, 10, 20},
        {"rotate_to", rotate_to(1, 270), turn, -45, -90},
        {"rotate_by", rotate_by(1, 270), turn, 135, -90},
        {"scale_to", scale_to(1, 3), [](Bar& bar) { return bar.scale().y; }, 2, 3},
        {"fade_out", fade_out(1), [](Bar& bar) -> double { return bar.opacity(); }, 127, 0},
        {"tint_to", tint_to(1, {0, 0, 0}), [](Bar& bar) -> double { return bar.colour().g; }, 127, 0},
        {"progress_to", progress_to(1, 80), [](Bar& bar) { return bar.percent(); }, 40, 80},
        {"ease_in", ease_in(move_by(1, {0, 100}), 2), y, 25, 100},
        {"ease_out", ease_out(move_by(1, {0, 100}), 2), y, 70.711, 100},
        {"back_in", back_in(move_by(1, {0, 100})), y, -8.770, 100},
        {"back_out", back_out(move_by(1, {0, 100})), y, 108.770, 100},
        {"spawn", spawn(move_by(0.25, {0, 10}), move_by(1, {0, 100})), y, 60, 110},
        {"repeat", repeat(4, move_by(0.25, {0, 10})), y, 20, 40},
    };
    for (const auto& each : cases) {
        for (const Seconds frame_time : frame_times) {
            SCOPED_TRACE(testing::Message() << each.name << " in frames of " << frame_time);
            // A fresh bar for each run, so nothing is carried over from the action before.
            Bar* bar = scene().add<Bar>(0, "Box.png");
            bar->set_position({10, 0});
            bar->run(each.action);
            pass(0.5, frame_time);
            // Loose because the table is rounded to three decimals; the end value below has to be
            // met almost exactly.
            EXPECT_NEAR(each.measure(*bar), each.half_way, 1e-3);
            EXPECT_TRUE(bar->busy());
            pass(0.5, frame_time);
            EXPECT_NEAR(each.measure(*bar), each.end, 1e-9);
            EXPECT_FALSE(bar->busy());
        }
    }
}

TEST_F(EngineActions, AnimationsLeaveTheirLastFrameAndBlinksTheirFirstVisibility)
{
    Sprite* sprite = scene().add<Sprite>();
    // Two blinks in one second take half a second each, and the hidden part comes first: hidden at
    // 0.1, visible at 0.3.
    sprite->run(spawn(animate({"Box.png", "Dot.png"}, 0.5), blink(1, 2)));
    pass(0.1);
    EXPECT_EQ(sprite->size(), (Size{100, 50}));
    EXPECT_FALSE(sprite->visible());
    pass(0.2);
    EXPECT_TRUE(sprite->visible());
    pass(0.7);
    EXPECT_EQ(sprite->size(), (Size{10, 10}));
    EXPECT_TRUE(sprite->visible());
}

TEST_F(EngineActions, EmptyStepsTakeNoFrameAndLeftOverTimeIsPassedOn)
{
    Node* node = scene().add<Node>();
    // One frame of 0.1 covers it all. The empty steps put the node at 5 at once, the wait uses
    // 0.03, and the move started in the call gets the remaining 0.07, which is 7 of its 100. That
    // makes 12.
    node->run(move_to(0, {5, 0}), wait(0), wait(0.03), call([=] { node->run(move_by(1, {100, 0})); }));
    director().frame(0.1);
    EXPECT_TRUE(is_at(node->position(), {12, 0}));
}

TEST_F(EngineActions, RepeatingForEverStaysExact)
{
    for (const Seconds frame_time : frame_times) {
        Node* node = scene().add<Node>();
        node->run(forever(move_by(0.3, {30, 0}), move_by(0.2, {-30, 0})));
        // A round takes 0.5 seconds and ends where it began. After 200 rounds 0.1 seconds are
        // left, a third of the first move, so x is 10. An error that grew with the rounds would
        // show here.
        pass(100.1, frame_time);
        EXPECT_TRUE(is_at(node->position(), {10, 0})) << frame_time;
        node->remove();
    }
}

TEST_F(EngineActions, CallBacksRunByDueTimeAndSeeTheirOwnMoment)
{
    Node* mover = scene().add<Node>();
    mover->run(move_by(0.1, {100, 0}), call(note("arrived")));
    scene().run(wait(0.08), call(note("late")));
    scene().schedule("also late", 0.08, note("also late"));
    // Due at 0.02 of a move that lasts 0.1, so the mover has to stand at 20 at that moment,
    // although the frame reaches the end of the move.
    mover->schedule("early", 0.02, [&] {
        EXPECT_TRUE(is_at(mover->position(), {20, 0}));
        notes.push_back("early");
    });
    // One frame holds all four due times: 0.02, 0.08 twice and 0.1. They must run in that order,
    // whichever node they belong to.
    director().frame(0.1);
    EXPECT_EQ(noted(), (Lines{"early", "late", "also late", "arrived"}));
}

TEST_F(EngineActions, OnlyItsOwnActionsMakeANodeBusyOrStopWithThem)
{
    Node* node = scene().add<Node>();
    node->schedule("key", 0.5, note("scheduled"));
    node->add<Node>()->run(wait(0.6), call(note("child")));
    // A pending schedule and a child's action do not count as the node's own actions.
    EXPECT_FALSE(node->busy());
    // Stopping from within the running sequence drops its remaining step, so "stopped" is not
    // noted, and the node can still take a new action straight away.
    node->run(wait(0.1), call([=] {
                  node->stop_actions();
                  node->run(call([] {}));
              }),
              call(note("stopped")));
    pass(1);
    EXPECT_EQ(noted(), (Lines{"scheduled", "child"}));
}

TEST_F(EngineActions, ACallBackMayRemoveItsOwnNodeAndAllThatIsDueWithIt)
{
    Node* parent = scene().add<Node>();
    Node* child = parent->add<Node>();
    // The child is used again after its removal, so a node has to outlive the callback that
    // removes it, and an action given to it then must not run.
    child->run(spawn(sequence(wait(0.01), call([=] {
                                  child->remove();
                                  parent->remove();
                                  child->run(call([] { FAIL(); }));
                              }),
                              call(note("next step"))),
                     sequence(wait(0.02), call(note("other branch")))));
    parent->schedule("key", 0.01, note("schedule"));
    parent->on_update([&](Seconds) { notes.push_back("update"); });
    // The first frame of 0.1 already covers the due times 0.01 and 0.02, so the other branch and
    // the parent's schedule are dropped within the frame that removes them.
    pass(0.2, 0.1);
    EXPECT_EQ(noted(), Lines{});
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(EngineActions, RoundsOfNoLengthDoNotHoldUpTheFrame)
{
    // Asks for itself again with no time between. An engine that followed such rounds to their end
    // within a frame would not return from it; the same goes for the endless show() below.
    const Callback again = [&] { scene().run(wait(0), call(again)); };
    again();
    scene().run(forever(show()));
    // Not quite empty, but still millions of rounds in one frame of a sixtieth.
    scene().run(forever(wait(1e-9)));
    scene().schedule("key", 0.03, note("time passes"));
    pass(0.05);
    EXPECT_EQ(noted(), Lines{"time passes"});
}

TEST_F(EngineActions, AFrameIsAtMostATenthOfASecondAndNoneInTheBackground)
{
    scene().run(move_by(1, {100, 0}));
    director().frame(5);
    director().stop_frames();
    pass(1);
    director().start_frames();
    director().frame(-1);
    // Only the first frame counts, cut from 5 seconds to 0.1: 10 of 100. The second passed while
    // frames are stopped adds nothing, nor does the negative frame.
    EXPECT_TRUE(is_at(scene().position(), {10, 0}));
}

using EngineSchedules = Fixture;

TEST_F(EngineSchedules, AskingForAPendingKeyRestartsIt)
{
    scene().schedule("key", 1, note("first"));
    scene().schedule("dropped", 1, note("dropped"));
    pass(0.5);
    scene().schedule("key", 1, note("second"));
    scene().unschedule("dropped");
    // Now at 1.4 seconds, past the time of the first request but short of 1.5, when the second one
    // is due.
    pass(0.9);
    EXPECT_EQ(noted(), Lines{});
    pass(0.1);
    EXPECT_EQ(noted(), Lines{"second"});
    EXPECT_FALSE(scene().is_scheduled("key"));
}

TEST_F(EngineSchedules, ACallBackThatAsksForItsKeyWithNoDelayRunsOnceAFrame)
{
    int calls = 0;
    const Callback again = [&] {
        ++calls;
        // With no delay it must wait for the next frame; run in the same one, it would go round
        // without end.
        scene().schedule("key", 0, again);
    };
    scene().schedule("key", 0, again);
    pass(0.3, 0.1);
    EXPECT_EQ(calls, 3);
}

TEST_F(EngineSchedules, RepeatsKeepTheirIntervalTheirCountAndTheirState)
{
    // The number of times is a total, and without a delay the first call comes after one interval:
    // 0.25 gives calls at 0.25, 0.5, 0.75 and 1. A delay sets the first call instead, so 0.75 with
    // 0.1 gives 0.75, 0.85 and 0.95. An interval of zero means once a frame.
    const struct
    {
        Seconds interval;
        int times;
        std::optional<Seconds> delay;
        int calls_in_ten_frames;
    } cases[] = {{0.25, endless, {}, 4}, {0.01, endless, {}, 100}, {0.1, 3, {}, 3},
                 {0.1, 0, {}, 0},        {0.3, endless, 0, 4},     {0.1, 9, 0.75, 3},
                 {0, endless, {}, 10},   {0, 20, {}, 10},          {0, 4, {}, 4}};
    for (const auto& each : cases) {
        int calls = 0;
        // The count lives in the callback itself. If the engine ran a fresh copy each time, own
        // would start at 0 again and calls would stay at 1. The shared key makes each case replace
        // the one before.
        scene().schedule_every(
            "key", each.interval, [&calls, own = 0]() mutable { calls = ++own; }, each.times, each.delay);
        pass(1, 0.1);
        EXPECT_EQ(calls, each.calls_in_ten_frames) << each.interval << " s, " << each.times << " times";
    }
}

TEST_F(EngineSchedules, ARepeatMayEndItself)
{
    for (const Seconds interval : {0.0, 0.01}) {
        scene().schedule_every("key", interval, [&] {
            // The note comes after this, so the callback and what it captured must survive their
            // own unscheduling. At 0.01 seconds, ten calls would otherwise fit into the first
            // frame.
            scene().unschedule("key");
            notes.push_back("tick");
        });
        pass(0.3, 0.1);
        EXPECT_EQ(noted(), Lines{"tick"});
    }
}

TEST_F(EngineSchedules, AnUpdateKeepsItsStateAndMayEndItself)
{
    scene().on_update([this, frames = 0](Seconds) mutable {
        // The third frame takes the update away while it runs, yet it still notes its own number.
        // Three of the six frames passed below then stay silent.
        if (++frames == 3)
            scene().on_update({});
        notes.push_back(std::to_string(frames));
    });
    pass(0.1);
    EXPECT_EQ(noted(), (Lines{"1", "2", "3"}));
}

} // namespace
} // namespace tindrel::engine_test
