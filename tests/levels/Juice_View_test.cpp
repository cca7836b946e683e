/*
 * Checks the juice scene of level 3: fruit goes from the bowl into the jug, the blender runs, and
 * the jug then fills the glass. Most tests touch things at awkward moments, such as during a
 * slide, twice in a row or too early, and check that the step happens once or not at all. Held
 * things, sounds and the hand tell whether a touch was taken.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Bowl{513, 443};
constexpr Vec2 Top_Of_Jug{314.88, 655.04};
constexpr Vec2 Handle{325, 410};

struct Juice : testing::Test
{
    Child Kid{At_Level(3, "Juice_View")};
};

TEST_F(Juice, Fruit_Taken_As_Soon_As_The_Bowl_Is_In_Drops_Only_At_The_Jug_And_Only_Once)
{
    Kid.Tap(Top_Of_Jug);
    Kid.Wait(1);
    Kid.Down(Bowl);
    // Twenty units above the bowl is far from the jug, so the fruit must go back when let go.
    Kid.Slide_To(Bowl + Vec2{0, 20}, 1);
    EXPECT_EQ(Kid.Hand(), Top_Of_Jug);
    Kid.Up();
    Kid.Wait(0.3);
    EXPECT_TRUE(Kid.See("JV_Bowl_Fruit_1.png"));
    EXPECT_FALSE(Kid.See("JV_Fruit_1.png"));

    Kid.Down(Bowl);
    Kid.Wait(0.4);
    Kid.Move(Top_Of_Jug);
    Kid.Up();
    Kid.Down(Bowl + Vec2{100, 0}); // as it leaves
    // The first tap on the jug and the two takings of fruit make three; the press on the leaving
    // bowl adds none.
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 3);
    Kid.Wait(1.2);
    EXPECT_TRUE(Kid.See("JV_Fruit_1.png"));
    EXPECT_TRUE(Kid.See("JV_Bowl_Fruit_2.png"));
}

// Where the hand will point at the fruit counts for nothing while the bowl is still coming in past the screen's edge.
TEST_F(Juice, Fruit_Is_Not_Taken_Where_Its_Hint_Will_Point_Before_The_Bowl_Is_In)
{
    const Vec2 Hint{512.85, 493.41};
    Kid.Tap(Top_Of_Jug);
    ASSERT_TRUE(Kid.Wait_Until([&] { return !Kid.Peek_All("JV_Bowl_Fruit_1.png").empty(); }, 1));
    const auto Bowl_Edge = [&] { return Kid.Peek("JV_Bowl_Fruit_1.png").Box.right(); };
    // Presses again and again until the bowl's right edge is within the screen's width of 640.
    while (Bowl_Edge() > 640) {
        const double Edge = Bowl_Edge();
        Kid.Down(Hint);
        ASSERT_TRUE(Kid.Holds_Nothing()) << "taken with the bowl's edge at " << Edge;
        Kid.Up();
    }
    ASSERT_TRUE(Kid.Wait_For_Hand(1));
    EXPECT_EQ(Kid.Hand(), Hint);
    Kid.Down(Hint);
    EXPECT_FALSE(Kid.Holds_Nothing());
}

TEST_F(Juice, Blender_Cannot_Be_Stopped_Before_The_Juice_Is_Made)
{
    Play_Until_Frame(Kid, [&] { return Kid.Hears_Loop("blender.mp3"); });
    Kid.Up();
    Kid.Wait(3.2);
    // About 3.2 seconds into the blending this is still too early, and the loop goes on.
    Kid.Tap(Handle);
    Kid.Wait(0.3);
    Kid.Tap(Top_Of_Jug);
    EXPECT_TRUE(Kid.Hears_Loop("blender.mp3"));

    Kid.Tap(Handle);
    // A second tap right after the one that stops the blender must not start it again.
    Kid.Tap(Handle);
    Kid.Wait(1);
    EXPECT_FALSE(Kid.Hears_Loop());
    EXPECT_FALSE(Kid.See("JV_Fruit_*"));
    EXPECT_EQ(Kid.Hand(), Top_Of_Jug);
}

TEST_F(Juice, Jug_Goes_Back_On_The_Blender_And_Pours_Once)
{
    Play_To_Picture(Kid, "JV_Back_Glass.png");
    const Vec2 Home = Kid.See("JV_Blender_Jug_Back.png")->At;
    Kid.Drag(Home, {150, 800}, 1);
    Kid.Wait(0.3);
    EXPECT_LT((Kid.See("JV_Blender_Jug_Back.png")->At - Home).length(), 0.01);

    // Repeats the pouring well after the glass is full; the later drags must add no sound and no
    // second ending.
    for (int Tries = 0; Tries < 12; ++Tries)
        Kid.Drag(Home, {500, 470}, 1);
    EXPECT_EQ(Kid.See("JV_Glass_Juice.png")->Percent, 100);
    EXPECT_EQ(Kid.Heard("pour_liquid.mp3"), 3) << "water, milk and juice";
    EXPECT_EQ(Kid.Heard("View_Done_Particle.mp3"), 1);
    EXPECT_FALSE(Kid.Hears_Loop());
}

} // namespace
} // namespace tindrel
