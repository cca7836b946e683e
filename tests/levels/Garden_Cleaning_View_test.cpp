/*
 * Checks the garden of level 2: litter goes into the bin first, then a broom sweeps the dust away,
 * and Yoga_View follows. The sweeping tests follow the opacity of the dust together with the bar,
 * the sound loop and the hand. Loops that press again and again also stop at a time limit, so a
 * stuck scene fails instead of hanging.
 */
#include "engine/runtime.h"
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

// For the finger, which is above the broom's head.
constexpr Rect Whole_Terrace{180, 450, 400, 560};

struct Garden : testing::Test
{
    Child Kid{At_Level(2, "Garden_Cleaning_View")};

    int Dust() const { return Kid.Peek("GCV_Floor_Dust.png").Opacity; }
};

TEST_F(Garden, Only_The_Mouth_Of_The_Bin_Takes_Litter_And_A_Miss_Keeps_The_Hint)
{
    Play_Until(Kid, [&] { return Kid.Bar_Percent() > 80; });
    const Vec2 Twig = Kid.See("GCV_Object_8.png")->At;
    Kid.Drag(Twig, {397, 60});
    Kid.Wait(0.5);
    EXPECT_EQ(Kid.See("GCV_Object_8.png")->At, Twig);
    // Seven of eight pieces are in the bin, 7 / 8 being 87.5 percent. The twig is the last and
    // brings the bar to 100.
    EXPECT_EQ(Kid.Bar_Percent(), 87.5);
    EXPECT_TRUE(Kid.Hand());

    Kid.Drag(Twig, {397, 230});
    Kid.Wait(0.4);
    EXPECT_EQ(Kid.Bar_Percent(), 100);
    EXPECT_EQ(Kid.Praises(), 1);
}

TEST_F(Garden, Broom_Snatched_On_Its_Way_In_Still_Has_Thirteen_Points_To_Sweep)
{
    Play_Until_Seen(Kid, "GCV_Broom.png");
    while (!Kid.Hears_Loop() && Kid.Time() < 100)
        Kid.Down(Kid.See("GCV_Broom.png")->At);
    // Scrub asks this as it goes, so it also checks all along that no hand shows. It stops at 255
    // - 12 * 16 = 63, with twelve points swept and the thirteenth left.
    const auto Is_Swept = [&] {
        EXPECT_FALSE(Kid.Hand());
        return Dust() <= 255 - 12 * 16;
    };
    ASSERT_TRUE(Kid.Scrub(Whole_Terrace, Is_Swept, 60));
    EXPECT_EQ(Kid.Praises(), 1);

    Kid.Up();
    Kid.Wait(1);
    EXPECT_FALSE(Kid.Hears_Loop());
    EXPECT_NEAR(Kid.Bar_Percent(), 12 * 7.69, 0.01);
    Play_To_Scene(Kid, "Yoga_View");
    EXPECT_EQ(Kid.Praises(), 2);
}

TEST_F(Garden, Hand_Leads_To_The_Middle_First_And_Then_To_Dust_With_Every_Stroke)
{
    Play_Until_Seen(Kid, "GCV_Broom.png");
    Kid.Wait(2);
    EXPECT_LT((Kid.Watch_Hand().value().second - Vec2{320, 568}).length(), 1);
    // Each stroke copied from the hand must lower the dust, or the assertion ends the test.
    while (Dust() > 0) {
        const int Before = Dust();
        ASSERT_TRUE(Kid.Wait_For_Hand(2));
        Copy_The_Hand(Kid);
        Kid.Wait(0.3);
        ASSERT_LT(Dust(), Before);
    }
}

TEST_F(Garden, Broom_Released_In_Its_Last_Sweep_Ends_Once_And_Hands_Over_With_No_Fade)
{
    Play_Until_Frame(Kid, [&] { return Kid.Hears_Loop(); });
    // Twelve points make 92.28 percent, so above 93 the last one is being swept. The dust must
    // have faded too, or a full bar left from the litter could count.
    ASSERT_TRUE(Kid.Scrub(
        Whole_Terrace, [&] { return Dust() < 255 && Kid.Bar_Percent() > 93; }, 60));
    const int Returns = Kid.Heard("Tool_Exit.mp3");
    Kid.Up();
    ASSERT_TRUE(Kid.Wait_Until([&] { return Kid.Praises() == 2; }, 0.3));
    const Seconds Swept = Kid.Time();
    EXPECT_EQ(Dust(), 0);
    while (Kid.Scene() != "Yoga_View" && Kid.Time() < Swept + 5)
        Kid.Tap(Vec2{140, 400});

    // The taps in the loop neither hasten nor delay the change, and input is open as soon as the
    // scene is up.
    EXPECT_NEAR(Kid.Time() - Swept, 3.2, 0.06);
    EXPECT_TRUE(director().takes_input());
    EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), Returns + 1);
    EXPECT_EQ(Kid.Heard("BrushClean.mp3"), 1);
}

} // namespace
} // namespace tindrel
