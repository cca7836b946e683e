/*
 * Checks the doctor's scene of level 6 step by step: blood pressure, oxygen, gel, scan, drip and
 * the birth behind the curtain. Finish_Steps plays up to the step under test, counting by praises,
 * and the test then does that step with its own touches and times. Two tests outside the fixture
 * make a new child for each case: one starts steps from rough taps on the hinted things, the other
 * compares the drip bag with the settings buttons on several windows.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 On_Machine{100, 420};
constexpr Vec2 On_Switch{150, 310};
constexpr Vec2 On_Bottle{123, 349};
constexpr Vec2 On_Belly{420, 570};
constexpr Vec2 On_Probe{586, 900};
constexpr Vec2 On_Drip{30, 820};
constexpr Vec2 On_Curtain{600, 600};

struct Doctor : testing::Test
{
    Child Kid{At_Level(6)};

    // Count is the total of praises since the start, not the number of further steps. The finger
    // is lifted at the end, since play can stop in the middle of a touch.
    void Finish_Steps(int Count)
    {
        Play_Until_Frame(Kid, [&] { return Kid.Praises() == Count; });
        Kid.Up();
    }

    void Rub(int Moves)
    {
        // Goes 20 units left of the belly's middle and then 20 right, in turn, so each move is a
        // real one. The finger has to be down already.
        for (int Move = 0; Move < Moves; ++Move)
            Kid.Move(On_Belly + Vec2{Move % 2 ? 20 : -20, 0});
    }

    std::string Readouts() const
    {
        std::string All;
        // Joins the texts in the order in which they are found, each followed by a blank: 60 and
        // 100 give "60 100 ".
        for (const Seen& Thing : Kid.See_All(""))
            All += Thing.Text + ' ';
        return All;
    }
};

TEST_F(Doctor, Measures_Once_And_Ignores_Whatever_Is_Not_Due)
{
    Kid.Wait(1.6);
    // All of these belong to later steps, so none may answer while the machine is due.
    for (const Vec2 Point : {On_Belly, On_Probe, On_Drip, On_Curtain})
        Kid.Tap(Point);
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 0);
    EXPECT_EQ(Readouts(), "60 100 ");

    const Seconds Tapped = Kid.Time();
    // Keeps tapping the machine through its whole run; the time and the single heartbeat show that
    // the extra taps did not start it again.
    while (Kid.Praises() == 0 && Kid.Time() < 20) {
        Kid.Tap(On_Machine);
        ASSERT_FALSE(Kid.Hand()) << "the hint came after its step had begun";
    }
    EXPECT_NEAR(Kid.Time() - Tapped, 5.5, 0.06);
    EXPECT_EQ(Kid.Heard("heartbeat.mp3"), 1);
    EXPECT_FALSE(Kid.Hears_Loop());
    Kid.Wait(0.25);
    EXPECT_EQ(Readouts(), "80 120 ");
}

TEST_F(Doctor, Oxygen_Takes_The_Mask_And_Then_Only_The_Switch)
{
    Finish_Steps(1);
    Kid.Wait(1.05);
    // The switch comes too early here: the mask has to be put on first, and then the hand moves on
    // to the switch.
    Kid.Tap(On_Switch);
    Kid.Wait(1);
    Kid.Tap(On_Machine);
    EXPECT_TRUE(Kid.See("MDV_Oxigen_Mask_Use.png"));
    EXPECT_TRUE(Kid.See("MDV_Tired.png")) << "the end of the smile before took its place";
    EXPECT_FALSE(Kid.Hears_Loop());
    EXPECT_EQ(Kid.Hand(), Vec2(133.97, 310));

    Kid.Tap(On_Switch);
    EXPECT_TRUE(Kid.Hears_Loop("OxygenMask.mp3") && Kid.Hears_Loop("Pressure.mp3"));
    Kid.Wait(4.9);
    EXPECT_FALSE(Kid.Hears_Loop());
    EXPECT_TRUE(Kid.See("MDV_Oxigen_Mask.png"));
}

TEST_F(Doctor, Gel_Survives_A_Miss_And_A_Pause_And_Ends_Once_After_51_Rubs)
{
    Finish_Steps(2);
    Kid.Wait(1.1);
    Kid.Tap(On_Belly);
    Kid.Drag(On_Bottle, {500, 200});
    Kid.Wait(0.6);
    EXPECT_EQ(Kid.Hand(), Vec2(128, 390));
    EXPECT_TRUE(Kid.See("MDV_Gel_Bottle.png")->Box.contains(On_Bottle));

    Kid.Drag(On_Bottle, On_Belly);
    Kid.Wait(5);
    EXPECT_EQ(Kid.Heard("Glue_Drop.mp3"), 5);
    Kid.Down(On_Belly);
    // One rub short of the 51 needed. Lifting the finger must keep them, so that a single rub
    // after the pause fills the bar.
    Rub(50);
    Kid.Up();
    Kid.Wait(1);
    EXPECT_EQ(Kid.Praises(), 2);
    EXPECT_TRUE(Kid.Hand());
    EXPECT_FALSE(Kid.See("Settings.png"));

    Kid.Down(On_Belly);
    Rub(1);
    EXPECT_EQ(Kid.See("GCV_Progress_Up.png")->Percent, 100);
    // The bar is full, but the praise has not come yet; a new press and 30 more rubs must not
    // finish the step twice.
    Kid.Down(On_Belly);
    EXPECT_FALSE(Kid.See("TDV_Spread_oil_Rub_Hand.png")) << "taken again";
    Rub(30);
    Kid.Up();
    Kid.Wait(1.5);
    EXPECT_EQ(Kid.Praises(), 3);
    EXPECT_EQ(Kid.Hand(), Vec2(555, 917));
    EXPECT_FALSE(Kid.Sees_Bar());
    EXPECT_TRUE(Kid.See("Settings.png"));
}

TEST_F(Doctor, Scan_And_Drip_Run_Their_Time_And_Are_Put_Away)
{
    Finish_Steps(3);
    Kid.Wait(1);
    Kid.Tap(On_Probe);
    Kid.Wait(5.3);
    EXPECT_TRUE(Kid.See("MDV_Sonography_Baby_Image.png") && Kid.Hears_Loop("x-ray.mp3"));
    // 7.6 seconds after the tap, the picture, the probe and the sound are all gone.
    Kid.Wait(2.3);
    EXPECT_FALSE(Kid.See("MDV_Sonography_Baby_Image.png") || Kid.See("MDV_Sonography_Move.png") || Kid.Hears_Loop());

    Kid.Tap(On_Drip);
    Kid.Wait(3);
    EXPECT_TRUE(Kid.See("MDV_Drip_Run.png"));
    // Half empty after three seconds; at 6.2 seconds the drip has run out and is folded away.
    EXPECT_NEAR(Kid.See("MDV_Glucose.png").value().Percent, 50, 1);
    Kid.Wait(3.2);
    EXPECT_TRUE(Kid.See("MDV_Drip_Fold.png"));
    EXPECT_EQ(Kid.Hand(), Vec2(611.84, 608.1));
}

TEST_F(Doctor, Curtain_Opens_On_The_Baby_And_Balloons_Pop_Until_The_Popup)
{
    Play_Until_Frame(Kid, [&] { return Kid.Heard("Carpet_move.mp3") == 1; });
    const Seconds Tapped = Kid.Time();
    Kid.Up();
    Kid.Wait(5.5);
    EXPECT_TRUE(Kid.See("MDV_Curtain_5.png") && Kid.Hears_Loop("ClockSound.mp3"));
    EXPECT_FALSE(Kid.See("MDV_Baby_Born.png"));
    // Seven seconds after the first tap the curtain can be opened; until then the baby stays
    // hidden.
    Kid.Wait(1.5);
    Kid.Tap(On_Curtain);
    EXPECT_TRUE(Kid.See("MDV_Curtain_1.png") && Kid.See("MDV_Baby_Born.png"));
    EXPECT_EQ(Kid.Heard("Carpet_move.mp3"), 2);
    EXPECT_FALSE(Kid.Hears_Loop() || Kid.Hand());

    // Waits until the balloon's top is above 300, so that the point 230 below it, on the string,
    // is still on the screen at 70 or more.
    const auto Risen = [&] { return Kid.See("MDV_Bubble_*") && Kid.See("MDV_Bubble_*")->Box.top() > 300; };
    ASSERT_TRUE(Kid.Wait_Until(Risen, 4));
    const Rect Box = Kid.See("MDV_Bubble_*")->Box;
    Kid.Tap(Vec2{Box.middle().x, Box.top() - 230});
    EXPECT_EQ(Kid.Heard("Balloon.mp3"), 0) << "popped by its string";
    // The second tap lands where the balloon has already popped and must make no sound.
    for (int Taps = 0; Taps < 2; ++Taps)
        Kid.Tap(Vec2{Box.middle().x, Box.top() - 80});
    EXPECT_EQ(Kid.Heard("Balloon.mp3"), 1);

    ASSERT_TRUE(Kid.Wait_Until([&] { return Level_Is_Over(Kid); }, 6));
    EXPECT_NEAR(Kid.Time() - Tapped, 12, 0.05);
    EXPECT_EQ(Kid.Praises(), 6);
}

// The hand points at these from beside or above them.
TEST(Doctor_Hints, Start_Their_Step_At_A_Tap_Up_The_Hands_Finger_Or_Anywhere_On_The_Thing)
{
    // Steps_Before is the number of praises at which the hint is due, and What names the case when
    // it fails.
    struct Case
    {
        const char* What;
        int Steps_Before;
        Vec2 Hint;
        std::optional<Vec2> On_Thing{}; // up the hand's finger unless given
    };
    const Case Cases[]{
        {"gel bottle", 2, {128, 390}},
        {"probe", 3, {555, 917}},
        {"probe's holder", 3, {555, 917}, Vec2{562, 826}},
        {"drip", 4, {30, 785}},
        {"drip bag's port", 4, {30, 785}, Vec2{30, 768}},
        {"drip bag's top", 4, {30, 785}, Vec2{30, 880}},
    };
    for (const Case& Each : Cases) {
        Child Kid{At_Level(6)};
        // Waits for both the praises and the exact place of the hand, so a hint that has moved
        // fails here as well.
        Play_Until(Kid, [&] { return Kid.Praises() == Each.Steps_Before && Kid.Hand() == Each.Hint; });
        // Set after the play above, so that the rough aim affects the tap under test and not the
        // way there.
        Kid.Aiming.Up_The_Finger = 35;
        // The steps before have made this sound too, so the test compares with the count just
        // before its own tap.
        const int Taps = Kid.Heard("Tap_Button.mp3");
        Kid.Tap(Each.On_Thing.value_or(Kid.On_Hand(Each.Hint)));
        EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), Taps + 1) << Each.What;
    }
}

// No part of the drip bag lies under a button of the corner or of the open fan, on any screen, so that a press on
// the bag never opens the settings.
TEST(Doctor_Drip, Hangs_Clear_Of_The_Settings_Buttons)
{
    for (const Size Window : {Size{640, 1136}, Size{1080, 2640}, Size{1536, 2048}}) {
        Headless_Options Options = At_Level(6);
        Options.Window = Window;
        Child Kid{Options};
        Kid.Wait(1);
        // Opens the fan, so that its buttons are out and can be compared with the bag as well as
        // the one in the corner.
        Kid.Tap(Kid.See("Settings.png").value().At);
        Kid.Wait(1);
        const Rect Bag = Kid.See("MDV_Glucose_Bottle.png").value().Box;
        for (const char* Button : {"Settings.png", "MenuBtn.png", "BT_O*"})
            for (const Seen& Each : Kid.See_All(Button))
                EXPECT_FALSE(Each.Box.meets(Bag))
                    << Each.File << " on a window of " << Window.width << " x " << Window.height;
    }
}

} // namespace
} // namespace tindrel
