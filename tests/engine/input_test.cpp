/*
 * Checks how touches and keys reach listeners, and how buttons, menus and scroll views act on
 * them. The tests put listeners or widgets into the scene, hand raw events to the director, let a
 * frame pass and compare the notes that were left. Touches are gathered until a frame runs, so a
 * frame must come between the events and the check. Each noted() is expected to give only what
 * came since the one before.
 */
#include "engine/widgets.h"
#include "tests/engine/engine_fixture.h"

namespace tindrel::engine_test {
namespace {

using EngineInput = Fixture;

TEST_F(EngineInput, EveryListenerHearsATouchFrontToBackWithOneMoveAFrame)
{
    listen(*scene().add<Node>(1), "front");
    listen(*scene().add<Node>(0), "back");
    std::vector<Touch> moves;
    scene().on_touch({.moved = [&](const Touch& touch) { moves.push_back(touch); }});
    director().touch_down(1, {1, 0});
    // All eight moves fall into one frame, so they must arrive as a single move from (1, 0) to (9,
    // 0).
    for (int x = 2; x <= 9; ++x)
        director().touch_move(1, {x, 0});
    director().touch_up(1, {9, 0});
    frame();
    EXPECT_EQ(noted(), (Lines{"front began", "back began", "front moved", "back moved", "front ended", "back ended"}));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(is_at(moves[0].previous, {1, 0}));
    EXPECT_TRUE(is_at(moves[0].point, {9, 0}));
}

TEST_F(EngineInput, ANewFingerEndsTheOldTouchAndTakesOver)
{
    listen(scene(), "it");
    director().touch_down(1, {});
    director().touch_down(2, {});
    // Finger 2 holds the touch by now, so the move and the lift of finger 1 leave no note.
    director().touch_move(1, {5, 5});
    director().touch_up(1, {});
    frame();
    EXPECT_EQ(noted(), (Lines{"it began", "it ended", "it began"}));
    director().touch_move(2, {5, 5});
    director().touch_up(2, {});
    frame();
    EXPECT_EQ(noted(), (Lines{"it moved", "it ended"}));
}

TEST_F(EngineInput, ATouchLiftedWhileInputIsOffEndsWhenItReturns)
{
    listen(scene(), "it");
    scene().on_key_released([&](Key) { notes.push_back("key"); });
    director().touch_down(1, {});
    frame();
    scene().set_input(false);
    // The move is lost for good, while the lift is kept and heard as "it ended" once input is on
    // again. The key is lost too: it is released twice in this test but noted once.
    director().touch_move(1, {5, 5});
    director().touch_up(1, {});
    director().key_released(Key::back);
    director().touch_down(1, {});
    frame();
    EXPECT_EQ(noted(), Lines{"it began"});

    // The second touch began unheard, so the rest of it is not heard either.
    scene().set_input(true);
    director().touch_move(1, {5, 5});
    director().touch_up(1, {});
    director().key_released(Key::back);
    frame();
    EXPECT_EQ(noted(), (Lines{"it ended", "key"}));
}

TEST_F(EngineInput, AListenerMayRemoveNodesAndAddListeners)
{
    Node* back = listen(*scene().add<Node>(), "removed");
    Node* front = scene().add<Node>();
    front->on_touch({.began = [&](const Touch&) {
        back->remove();
        // The callable still reads its captures after its own node is removed, so it must stay
        // alive until it returns.
        front->remove();
        listen(*scene().add<Node>(), "new");
        return false;
    }});
    // Neither the removed node behind nor the new one hears this touch; the new one starts with
    // the next.
    tap({});
    EXPECT_EQ(noted(), Lines{});
    tap({});
    EXPECT_EQ(noted(), (Lines{"new began", "new ended"}));
}

TEST_F(EngineInput, AListenerMayReplaceItselfOrOneBehindIt)
{
    Node* front = scene().add<Node>();
    front->on_touch({.ended = [=, done = note("touch")](const Touch&) {
        // done lives in the callable that this line replaces, so the engine must keep a running
        // callable until it has returned.
        front->on_touch({});
        done();
    }});
    scene().on_key_released([](Key) { FAIL(); });
    front->on_key_released([=, done = note("key")](Key) {
        front->on_key_released({});
        // The scene's listener is next in line for this same key, and it must not run once it has
        // been replaced.
        scene().on_key_released({});
        done();
    });
    for (int round = 0; round < 2; ++round) {
        director().key_released(Key::back);
        tap({});
    }
    EXPECT_EQ(noted(), (Lines{"key", "touch"}));
}

class EngineWidgets : public Fixture
{
protected:
    Button* add_button(Node& parent, Vec2 position)
    {
        Button* button = parent.add<Button>(0, "Box.png", click);
        button->set_position(position);
        return button;
    }

    // A view of 1000 on an area of 3000, with a button that is at (300, 500) on the screen.
    ScrollView* add_list()
    {
        ScrollView* list = scene().add<ScrollView>(0, Size{640, 1000});
        // The area starts at its top, at 1000 - 3000 = -2000, which brings the button from 2500
        // down to 500.
        list->set_inner_size({640, 3000});
        add_button(list->inner(), {300, 2500});
        return list;
    }

    static void drag(Vec2 from, Vec2 to)
    {
        director().touch_down(1, from);
        // Each step gets a frame of its own, because moves within one frame would merge into one.
        for (int step = 1; step <= 10; ++step) {
            director().touch_move(1, from + (to - from) * (step / 10.0));
            frame();
        }
        director().touch_up(1, to);
        frame();
    }

    const std::function<void(Button&)> click = [this](Button&) { notes.push_back("click"); };
};

TEST_F(EngineWidgets, AButtonKeepsItsTouchAndClicksOnlyIfThatEndsOnIt)
{
    listen(scene(), "behind");
    add_button(scene(), {300, 500});
    tap({300, 500});
    EXPECT_EQ(noted(), Lines{"click"});
    // The picture is 100 x 50, so the button reaches from 475 to 525 and this drag ends off it.
    // The scene hears nothing either, since the button keeps the touch.
    drag({300, 500}, {300, 600});
    EXPECT_EQ(noted(), Lines{});

    director().touch_down(1, {300, 600});
    director().touch_up(1, {300, 500});
    frame();
    EXPECT_EQ(noted(), (Lines{"behind began", "behind ended"}));
}

TEST_F(EngineWidgets, APalmThatRestsOnAButtonDoesNotClickIt)
{
    add_button(scene(), {300, 500});
    director().touch_down(2, {300, 500});
    // This tap takes over and so ends the resting touch, right on the button; that end must not
    // count as a click.
    tap({100, 100});
    EXPECT_EQ(noted(), Lines{});

    // This finger is never lifted. The scene is covered while the button is held, and neither that
    // nor the return may click it, yet the button must work again for the tap that follows.
    director().touch_down(3, {300, 500});
    frame();
    director().push(empty_scene("cover"));
    frame();
    director().pop();
    pass(0.1);
    EXPECT_EQ(noted(), Lines{});
    tap({300, 500});
    EXPECT_EQ(noted(), Lines{"click"});
}

TEST_F(EngineWidgets, AMenuThatIsHiddenOrOffLetsTouchesThrough)
{
    listen(scene(), "behind");
    Menu* menu = scene().add<Menu>();
    // The item is removed in the middle of its own click and leaves no note, so the first tap adds
    // nothing to the list below.
    menu->add_item("Box.png", {100, 100}, [](Button& self) { self.remove(); });
    tap({100, 100});
    menu->set_enabled(false);
    // Added while the menu is off, the item must still follow the menu's state when that changes.
    menu->add_item("Box.png", {300, 500}, click);
    tap({300, 500});
    menu->set_enabled(true);
    menu->set_visible(false);
    tap({300, 500});
    menu->set_visible(true);
    tap({300, 500});
    EXPECT_EQ(noted(), (Lines{"behind began", "behind ended", "behind began", "behind ended", "click"}));
}

TEST_F(EngineWidgets, AWobbleInAListIsATapButADragCancelsTheButton)
{
    ScrollView* list = add_list();
    // Ten pixels up and five across stay within the slack for an unsteady finger, so the list does
    // not move at all.
    drag({300, 500}, {305, 510});
    EXPECT_EQ(noted(), Lines{"click"});
    EXPECT_EQ(list->inner().position().y, -2000);

    drag({300, 500}, {300, 800});
    EXPECT_EQ(noted(), Lines{});
    const double let_go_at = list->inner().position().y;
    // The list follows the finger by about 300, from -2000 to -1700; the margin leaves room for
    // the slack. Afterwards it must coast on by more than 100.
    EXPECT_NEAR(let_go_at, -1700, 50);
    pass(0.5);
    EXPECT_GT(list->inner().position().y, let_go_at + 100);
}

TEST_F(EngineWidgets, AListSpringsBackAtBothEnds)
{
    ScrollView* list = add_list();
    // The spring has to come to rest exactly on the end, with short frames and with long ones.
    for (const Seconds frame_time : {1.0 / 120, 0.1}) {
        // The second round starts at the bottom, where the first one left the list.
        list->scroll_to_top(0.5);
        pass(0.5, frame_time);
        drag({100, 900}, {100, 100});
        EXPECT_LT(list->inner().position().y, -2100);
        pass(2, frame_time);
        EXPECT_EQ(list->inner().position().y, -2000);

        list->scroll_to_bottom(0.5);
        pass(0.5, frame_time);
        drag({100, 100}, {100, 900});
        pass(2, frame_time);
        EXPECT_EQ(list->inner().position().y, 0);
    }
}

} // namespace
} // namespace tindrel::engine_test
