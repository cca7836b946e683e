/*
 * Follows scenes through replace, push and pop, with and without a fade. A change is only asked
 * for by the call and takes place in a later frame, so the tests pass a frame, often one of no
 * length, before they look at the new scene. Destruction is seen through a Witness node that makes
 * a note when its scene goes.
 */
#include "tests/engine/engine_fixture.h"

namespace tindrel::engine_test {
namespace {

// Tells when its scene is destroyed.
struct Witness final : Node
{
    explicit Witness(Callback last_words) : last_words(std::move(last_words)) {}
    ~Witness() override { last_words(); }

    Callback last_words;
};

using EngineScenes = Fixture;

TEST_F(EngineScenes, AChangeThatIsIgnoredBuildsNothing)
{
    // Fails the test when it is called, so an ignored change must not even build its scene.
    const SceneMaker never = [&] {
        ADD_FAILURE();
        return std::make_unique<Scene>("never");
    };
    // Ignored because there is no scene underneath.
    director().pop();
    EXPECT_FALSE(scene().leaving());
    director().push(empty_scene("second"), 1);
    director().replace(never);
    pass(0.5);
    director().replace(never);
    director().pop();
    pass(1);
    EXPECT_EQ(scene().name(), "second");
}

TEST_F(EngineScenes, ASceneOutlivesTheCallBackThatReplacesIt)
{
    scene().add<Witness>(0, note("destroyed"));
    // The change is asked for inside an action, and the next step of the same sequence must still
    // run before the scene is destroyed.
    scene().run(call([] { director().replace(empty_scene("second")); }), call(note("still here")));
    frame();
    EXPECT_EQ(noted(), (Lines{"still here", "destroyed"}));
    EXPECT_EQ(scene().name(), "second");
}

TEST_F(EngineScenes, ASceneThatArrivesWithoutAFadeMayMoveOnWhileItIsBuilt)
{
    director().replace([] {
        director().replace(empty_scene("third"));
        return std::make_unique<Scene>("second");
    });
    frame();
    // The second scene is in place by now but already on its way out, because the third was asked
    // for while it was being built.
    EXPECT_TRUE(scene().leaving());
    frame();
    EXPECT_EQ(scene().name(), "third");
    EXPECT_FALSE(scene().leaving());
}

TEST_F(EngineScenes, BothScenesRunDeafDuringAFadeAndTheCoveredOneThenStandsStill)
{
    Scene& first = scene();
    listen(first, "first");
    first.run(move_by(10, {100, 0}));
    director().touch_down(1, {});
    frame();
    // The frame above has moved it a little; setting it back makes the distances below round
    // numbers. The move goes on from here.
    first.set_position({});
    director().push(empty_scene("second"), 1);
    director().frame(0);
    listen(scene(), "second");
    scene().run(move_by(10, {100, 0}));
    tap({});
    // The tap has already used a sixtieth, so this makes two seconds in all. The first scene moves
    // only during the one-second fade and gets 10; the second moves throughout and gets 20.
    pass(2 - 1.0 / 60);
    EXPECT_TRUE(is_at(first.position(), {10, 0}));
    EXPECT_TRUE(is_at(scene().position(), {20, 0}));
    EXPECT_EQ(noted(), Lines{"first began"});

    director().pop();
    director().frame(0);
    pass(1);
    EXPECT_TRUE(is_at(first.position(), {20, 0}));
    // The touch began before the fade, and its end is told only after the scene is back.
    EXPECT_EQ(noted(), Lines{"first ended"});
    EXPECT_FALSE(first.leaving());
}

TEST_F(EngineScenes, AFadeGoesThroughBlack)
{
    add_box(scene());
    director().replace(empty_scene("second"), 1);
    director().frame(0);
    pass(0.25);
    ASSERT_EQ(quads().size(), 2u);
    // A quarter of the way the black is half opaque and lies over the box. At three quarters the
    // box's scene is gone and only the black is left.
    EXPECT_EQ(quads()[1].colour, black);
    EXPECT_EQ(quads()[1].opacity, 127);
    pass(0.5);
    EXPECT_EQ(quads().size(), 1u);
    pass(0.25);
    EXPECT_TRUE(quads().empty());
}

TEST_F(EngineScenes, InputIsOnAfterEveryChange)
{
    // The order matters: the pop at the end needs the scene that the push before it has covered.
    const Callback changes[] = {[] { director().replace(empty_scene("next"), 0.5); },
                                [] { director().replace(empty_scene("next")); },
                                [] { director().push(empty_scene("next"), 0.5); }, [] { director().pop(); }};
    for (const Callback& change : changes) {
        scene().set_input(false);
        change();
        pass(1);
        EXPECT_TRUE(director().takes_input());
    }
}

TEST_F(EngineScenes, OnlyTheArrivingScenesOwnLockHolds)
{
    scene().lock_input(1.2, note("old lock"));
    director().replace(empty_scene("second"), 1);
    director().frame(0);
    scene().lock_input(0.5, note("earlier lock"));
    scene().lock_input(2, [] { scene().set_input(true); });
    // Both the old lock of 1.2 and the earlier one of 0.5 are over by now, yet input is still off.
    // Only the last lock asked for by the arriving scene ends it, at 2 seconds, and the other
    // callbacks do not run.
    pass(1.5);
    EXPECT_FALSE(director().takes_input());
    pass(0.5);
    EXPECT_TRUE(director().takes_input());
    EXPECT_EQ(noted(), Lines{});
}

TEST_F(EngineScenes, ReplacingAllLetsGoOfCoveredScenes)
{
    scene().add<Witness>(0, note("destroyed"));
    director().push(empty_scene("second"));
    frame();
    director().replace_all(empty_scene("third"), 0.5);
    pass(1);
    EXPECT_EQ(noted(), Lines{"destroyed"});
    // The covered scene is gone too, so there is nothing to return to and the pop is ignored.
    director().pop();
    EXPECT_FALSE(director().changing());
}

TEST_F(EngineScenes, ANodeCanStillReachTheServicesWhenTheEngineShutsDown)
{
    scene().add<Witness>(0, [id = audio().loop("Hum.mp3")] { audio().stop(id); });
    // Destroys the scene, whose witness then calls the audio service. The scenes therefore have to
    // go while the services can still be reached.
    runtime.reset();
    EXPECT_TRUE(speaker.playing.empty());
}

} // namespace
} // namespace tindrel::engine_test
