/*
 * Checks that the milk packet of level 3 cannot be taken while it slides in, returns without a
 * sound after a miss, and fills the glass just once.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Packet{488, 488};
constexpr Vec2 Glass{188, 439};

TEST(Milk, Packet_Goes_Back_In_Silence_And_Pours_Once)
{
    Child Kid(At_Level(3, "Milk_View"));
    Kid.Wait(0.8);
    Kid.Tap(Packet);
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 0) << "it was still sliding in";

    Kid.Wait(0.5);
    Kid.Drag(Packet, {400, 900});
    Kid.Wait(0.5);
    EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), 0);
    ASSERT_TRUE(Kid.Hand());
    EXPECT_TRUE(Kid.See("MEV_Milk_Packet.png")->Box.contains(*Kid.Hand()));

    // Twenty drags go on past the full glass, so a second pouring would show in the counts.
    for (int Tries = 0; Tries < 20; ++Tries)
        Kid.Drag(Packet, Glass);
    EXPECT_EQ(Kid.See("MEV_Milk.png")->Percent, 100);
    EXPECT_EQ(Kid.Heard("pour_liquid.mp3"), 1);
    EXPECT_EQ(Kid.Praises(), 1);
}

} // namespace
} // namespace tindrel
