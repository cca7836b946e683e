/*
 * Plays the bag-packing scene of level 2 and checks its drawer, its hints and its ending. Each
 * test starts from a new Kid in the fixture, acts by taps, drags and waits, and then reads back
 * the pictures, the sounds and the pointing hand. The waits are part of the tests, because a touch
 * that comes too soon is ignored.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Bag{408, 259};
constexpr Vec2 Knob{72.03, 365.76};
constexpr Vec2 In_Drawer{133, 430};
constexpr Vec2 Flask{563, 688};

struct Garden_Bag : testing::Test
{
    Child Kid{At_Level(2)};

    bool Drawer_Is_Open() const { return Kid.See("BPV_Drawer_box.png").has_value(); }
    void Tap_And_Wait(Vec2 Point)
    {
        Kid.Tap(Point);
        Kid.Wait(0.4);
    }
};

TEST_F(Garden_Bag, Drawer_Hides_Its_Thing_And_Shuts_When_That_Is_Packed)
{
    Kid.Tap(Bag);
    Kid.Drag(Flask, Bag);
    Kid.Drag(In_Drawer, Bag);
    EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), 1);
    Kid.Tap(Knob);
    // The tap before has no wait after it, so this one falls while the drawer is still moving and
    // must not shut it again.
    Tap_And_Wait(Knob);
    EXPECT_TRUE(Kid.See("BPV_Item_2.png")) << "the second tap came too soon";
    Tap_And_Wait(Knob);
    EXPECT_FALSE(Kid.See("BPV_Item_2.png"));
    EXPECT_NEAR((Kid.Hand().value() - Knob).length(), 0, 0.01);

    Tap_And_Wait(Knob);
    Kid.Drag(In_Drawer, Bag);
    EXPECT_FALSE(Drawer_Is_Open());
    Tap_And_Wait(Knob);
    EXPECT_TRUE(Drawer_Is_Open());
    EXPECT_EQ(Kid.See_All("BPV_Item_2.png").size(), 1u) << "only the one in the bag";
}

TEST_F(Garden_Bag, Thing_Comes_Back_From_The_Closed_Bag_And_No_Hint_Shows_While_It_Is_Held_Again)
{
    Kid.Drag(Flask, Bag);
    Kid.Wait(0.25);
    EXPECT_EQ(Kid.See("BPV_Item_1.png")->At, Vec2(563.2, 688.32));
    Kid.Down(Flask);
    Kid.Wait(1);
    EXPECT_FALSE(Kid.Hand());
    Kid.Up();
    Kid.Wait(0.9);
    EXPECT_EQ(Kid.Hand(), Vec2(407.89, 259.09));
}

TEST_F(Garden_Bag, Praises_Only_The_Fifth_Thing_And_Then_Shuts_For_Good)
{
    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 2; });
    const Seconds Packed = Kid.Time();
    EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), 5);
    ASSERT_TRUE(Kid.Wait_Until([&] { return Kid.See("BPV_Bag_Close.png").has_value(); }, 2));
    EXPECT_NEAR(Kid.Time() - Packed, 1.5, 0.05);
    // The shut bag must not react: after 3.1 more seconds its picture still stands and the final
    // sound has not played twice.
    Kid.Tap(Bag);
    Kid.Wait(3.1);
    EXPECT_TRUE(Kid.See("BPV_Bag_Close.png"));
    EXPECT_EQ(Kid.Heard("View_Done_Particle.mp3"), 1);
}

} // namespace
} // namespace tindrel
