/*
 * Plays the shoe scene of level 10, with its brush and its gel, and checks the stain, the bar, the
 * sounds and the praises. Each test has its own Kid: the shared player brings it to a chosen
 * moment, then the test touches the panels itself. The stain's opacity marks how far the rubbing
 * has come.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 First_Panel{536, 797};
constexpr Vec2 Gel_Panel{527, 567};
constexpr Vec2 Last_Panel{537, 365};

struct Shoes : testing::Test
{
    Child Kid{At_Level(10, "Shoes_Clean")};

    int Mud() const { return Kid.Peek("SC_Dirt_1.png").Opacity; }
};

TEST_F(Shoes, Offers_Only_The_White_Tool_And_Keeps_What_Was_Rubbed)
{
    Kid.Wait(1.2);
    Kid.Down(Gel_Panel);
    EXPECT_FALSE(Kid.See("SC_Use_*"));

    // Each rub takes 15 from the opacity, so five leave 255 - 75 = 180 and bring the bar to 5 *
    // 5.88 = 29.4 percent.
    Play_Until_Frame(Kid, [&] { return Mud() == 255 - 5 * 15; });
    Kid.Up();
    Kid.Wait(0.5);
    EXPECT_TRUE(Kid.Hand());
    Kid.Down(First_Panel);
    EXPECT_TRUE(Kid.See("SC_Use_1.png"));
    EXPECT_EQ(Mud(), 255 - 5 * 15);
    EXPECT_NEAR(Kid.Bar_Percent(), 5 * 5.88, 0.01);
}

TEST_F(Shoes, Brush_Released_In_Its_Last_Rub_Ends_Once_And_Gives_The_Hud_Back)
{
    Play_Until_Frame(Kid, [&] { return Mud() == 0; });
    Kid.Up();
    // The step has ended by now, so these presses must neither praise again nor sound
    // Tool_Exit.mp3.
    for (int Taps = 0; Taps < 30; ++Taps)
        Kid.Tap(First_Panel);
    EXPECT_EQ(Kid.Praises(), 1);
    EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), 0);
    EXPECT_EQ(Kid.Bar_Percent(), 0);
    EXPECT_EQ(Kid.See("SC_Panel_2.png")->Tint, white);
    EXPECT_TRUE(Kid.See("Settings.png"));
}

TEST_F(Shoes, Gel_Runs_By_Itself_And_Its_Foam_Goes_With_The_Stain)
{
    Play_Until_Frame(Kid, [&] { return Kid.Heard("Glue_Drop.mp3") > 0; });
    while (Kid.Praises() < 2 && Kid.Time() < 60) {
        Kid.Tap(Gel_Panel);
        Kid.Tap(Last_Panel);
    }
    EXPECT_EQ(Kid.Heard("Glue_Drop.mp3"), 5);
    EXPECT_TRUE(Kid.See("SC_Dirt_2.png"));

    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 3; });
    const Seconds Clean = Kid.Time();
    EXPECT_FALSE(Kid.See("SC_Dirt_*"));
    EXPECT_EQ(Kid.Heard("PanelIn.mp3"), 2) << "the popup, and the bar once for both brushes";
    ASSERT_TRUE(Kid.Wait_Until([&] { return Level_Is_Over(Kid); }, 10));
    EXPECT_NEAR(Kid.Time() - Clean, 1 + 3 + 5, 0.05);
    EXPECT_EQ(Kid.See("Student.json")->Animation, "idle_school_dress");
}

} // namespace
} // namespace tindrel
