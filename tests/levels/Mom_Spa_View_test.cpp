/*
 * Plays the spa level, where tools are taken one after another and worked over a face while a bar
 * shows the progress. Most tests let the automatic play run to a chosen moment, then take over
 * with presses, drags and releases to see that progress is kept, that a job ends once and that a
 * wrong touch takes nothing. Others check how far a touch or a tool reaches, and the last one
 * plays through to the popup.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

struct Spa : testing::Test
{
    Child Kid{At_Level(4)};
};

TEST_F(Spa, Offers_Only_The_White_Tool_And_Keeps_What_Was_Rubbed)
{
    Kid.Wait(1.5);
    Kid.Down(Kid.See("MSV_Thumb_Towel.png")->At);
    EXPECT_FALSE(Kid.See("MSV_Towel.png"));

    // The bar moves in steps of 7.7, so 30 is passed during the fourth: three steps give 23.1 and
    // four give 30.8, the value that must survive the release.
    Play_Until_Frame(Kid, [&] { return Kid.Bar_Percent() >= 30; });
    Kid.Up();
    Kid.Tap(Vec2{111, 216});
    EXPECT_EQ(Kid.Heard("Women_Sad.mp3"), 1) << "taken again while it flew back";
    Kid.Wait(1);
    EXPECT_FALSE(Kid.Sees_Bar());
    EXPECT_NEAR(Kid.Bar_Percent(), 4 * 7.7, 0.01);
    EXPECT_EQ(Kid.Hand(), Vec2(110.93, 236.42));
    EXPECT_EQ(Kid.Praises(), 0);
}

TEST_F(Spa, Tool_Released_In_Its_Last_Step_Ends_Once_And_Cannot_Be_Taken_Again)
{
    // Twelve steps give 92.4, so a bar above 93 means that the thirteenth and last step is under
    // way when the finger lifts.
    Play_Until_Frame(Kid, [&] { return Kid.Bar_Percent() > 93; });
    Kid.Up();
    // The taps keep trying to take the tool until its praise comes; the limit of 60 seconds ends
    // the loop if it never does.
    while (Kid.Praises() == 0 && Kid.Time() < 60)
        Kid.Tap(Vec2{111, 216});
    Kid.Wait(1);

    EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), 1);
    EXPECT_EQ(Kid.Heard("Women_Sad.mp3"), 1);
    EXPECT_FALSE(Kid.Sees_Bar());
    EXPECT_EQ(Kid.See("MSV_Thumb_Shower.png")->Tint, white);
}

TEST_F(Spa, Second_Cucumber_May_Go_First_And_An_Eye_Takes_Only_One)
{
    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 6; });
    Kid.Up();
    Kid.Wait(1.5);
    const Vec2 Left_Eye{240, 715};
    Kid.Drag({150, 212}, Left_Eye);
    // The other cucumber goes to the eye that is already covered and must be refused: the sound
    // count stays at one, and the hand points near the place at 40, not the one at 150.
    Kid.Drag({40, 212}, Left_Eye);
    Kid.Wait(1);
    EXPECT_EQ(Kid.Heard("Put_Sfx.mp3"), 1);
    EXPECT_EQ(Kid.Hand(), Vec2(62.29, 232.16));
}

TEST_F(Spa, A_Touch_Up_The_Finger_Of_The_Hand_Takes_The_Tool)
{
    Kid.Aiming.Up_The_Finger = 40;
    for (const char* Thumb : {"MSV_Thumb_Soap.png", "MSV_Thumb_Cucumber.png"}) {
        Play_Until(Kid, [&] { return Kid.See(Thumb) && Kid.See(Thumb)->Tint == white && Kid.Hand(); });
        Kid.Wait(1); // till it has popped in
        const Vec2 Touch = Kid.On_Hand(*Kid.Hand());
        // The touch has to lie outside the thumbnail's own box, or taking the tool would prove
        // nothing about the reach around the hand.
        EXPECT_FALSE(Kid.See(Thumb)->Box.contains(Touch)) << Thumb;
        Kid.Down(Touch);
        EXPECT_FALSE(Kid.Holds_Nothing()) << Thumb;
        Kid.Up();
    }
}

// The finger counts too, and the players show it; these ways keep the finger itself off every spot and hair, so only
// the part of the tool that does the work can reach them.
TEST(Spa_Tools, Still_Work_With_The_Part_That_Does_The_Work)
{
    struct Case
    {
        const char* In_Hand;
        std::vector<Vec2> Way;
        const char* Proof;
    };
    const Case Cases[]{
        {"MSV_Towel.png", {{280, 400}, {280, 515}}, "towel held above the finger wipes the chin"},
        {"MSV_Steamer.png", {{297.8, 474}}, "steamer's nozzle over the chin"},
        {"MSV_Plucker.png", {{600, 207}, {600, 820}, {339, 820}}, "plucker's tips along the brows, the finger above"},
    };
    for (const Case& Each : Cases) {
        Child Kid{At_Level(4)};
        Play_Until_Frame(Kid, [&] { return Kid.See(Each.In_Hand) && !Kid.Holds_Nothing(); });
        for (const Vec2 Point : Each.Way)
            Kid.Slide_To(Point);
        Kid.Wait(0.3);
        // Making a std::string compares the text, where two plain char pointers would compare
        // addresses. The plucker is judged by its sound, the other tools by exactly one step of
        // the bar.
        if (Each.In_Hand == std::string("MSV_Plucker.png"))
            EXPECT_GE(Kid.Heard("Pluck.mp3"), 1) << Each.Proof;
        else
            EXPECT_NEAR(Kid.Bar_Percent(), 7.7, 0.01) << Each.Proof;
    }
}

TEST_F(Spa, Takes_Twelve_Tools_And_Opens_The_Popup_Eight_Seconds_After_The_Last)
{
    Play_Until_Frame(Kid, [&] { return Kid.See("MSV_Hair_Spray.png") && Kid.Bar_Percent() == 100; });
    const Seconds Full = Kid.Time();
    ASSERT_TRUE(Kid.Wait_Until([&] { return Level_Is_Over(Kid); }, 10));
    EXPECT_NEAR(Kid.Time() - Full, 8, 0.05);
    EXPECT_EQ(Kid.Praises(), 11) << "the cucumbers share one";
    EXPECT_EQ(Kid.Heard("Pluck.mp3"), 15);
    EXPECT_FALSE(Kid.See("MSV_Character_Hair_Messy.png"));
    EXPECT_FALSE(Kid.Hears_Loop());
}

} // namespace
} // namespace tindrel
