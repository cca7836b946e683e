/*
 * Checks the tooth-brushing scene of level 10 from the tube to the wiped mouth. Play helpers bring
 * the scene to the step under test, and the moves are then made by hand, since brushing and wiping
 * are counted in moves and not in time. Progress is read from the bar, the praises and the opacity
 * of the foam.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

struct Teeth : testing::Test
{
    Child Kid{At_Level(10, "Brush_View")};

    int Foam() const { return Kid.Peek("BV_Mouth_Bubble.png").Opacity; }
    void Wiggle(Vec2 At, int Moves)
    {
        // Made % 2 switches x between 0 and 1 unit, so two moves in a row never go to the same
        // point.
        for (int Made = 0; Made < Moves; ++Made)
            Kid.Move(At + Vec2{Made % 2, 0});
    }
};

TEST_F(Teeth, Tube_Is_Squeezed_Once_However_Often_It_Is_Tapped)
{
    Play_Until_Frame(Kid, [&] { return Kid.Hears_Loop("apply_Cream.mp3"); });
    Kid.Up();
    while (Kid.See("BV_BRUSH.png") && Kid.Time() < 20)
        Kid.Tap(Vec2{460, 600});
    EXPECT_EQ(Kid.Heard("apply_Cream.mp3"), 1);
    EXPECT_FALSE(Kid.Hears_Loop());
    EXPECT_TRUE(Kid.See("BV_Brush_Use.png"));
}

TEST_F(Teeth, Brushing_Takes_255_Moves_Within_Its_Band_And_Survives_A_Pause)
{
    Play_Until_Seen(Kid, "BV_Brush_Use.png");
    Kid.Down({300, 565});
    Kid.Move({640, 100});
    EXPECT_EQ(Kid.See("BV_Brush_Use.png")->At, Vec2(539, 565));
    // The move before was the first, so these 99 make 100. The 154 after the pause make 254, one
    // short, and the single move to {420, 565} is the 255th.
    Wiggle({0, 100}, 99);
    EXPECT_EQ(Kid.See("BV_Brush_Use.png")->At, Vec2(396, 565));
    Kid.Up();
    Kid.Wait(1);
    EXPECT_FALSE(Kid.Hears_Loop());

    Kid.Down({400, 565});
    EXPECT_NEAR(Kid.Bar_Percent(), 39, 0.01);
    Wiggle({410, 565}, 154);
    EXPECT_EQ(Kid.Praises(), 1);
    Kid.Move({420, 565});
    EXPECT_EQ(Kid.Praises(), 2);
    EXPECT_EQ(Kid.Bar_Percent(), 100);
    EXPECT_FALSE(Kid.Hears_Loop());
}

TEST_F(Teeth, Wiping_Takes_255_Moves_On_The_Teeth_And_The_Towel_Then_Leaves_The_Screen)
{
    Play_Until(Kid, [&] { return Foam() == 255; });
    Kid.Wait(0.6);
    const Vec2 Rest = Kid.See("RCV_Towel.png")->At;
    const Vec2 Corner_Of_Mouth{170, 520};
    Kid.Down(Rest);
    Wiggle({100, 200}, 20);
    Wiggle(Corner_Of_Mouth, 200);
    Kid.Up();
    Kid.Wait(0.4);
    // The 20 moves off the mouth count for nothing; the 200 on it take the foam from 255 to 55.
    EXPECT_EQ(Foam(), 55);
    EXPECT_NEAR(Kid.Bar_Percent(), 78, 0.01);
    EXPECT_EQ(Kid.Heard("Towel_RUB.mp3"), 5);
    EXPECT_TRUE(Kid.Hand());

    Kid.Down(Rest);
    Wiggle(Corner_Of_Mouth, 55);
    Kid.Up();
    Kid.Wait(0.6);
    EXPECT_FALSE(Kid.See("BV_Teeth_*"));
    EXPECT_LT(640 - Kid.Peek("RCV_Towel.png").Box.x, 0.01);
    Kid.Wait_For_Scene("School_Bag_Packing_View", 3.5);
}

} // namespace
} // namespace tindrel
