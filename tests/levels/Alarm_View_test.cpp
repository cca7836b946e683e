/*
 * Plays the alarm scene with simulated taps and time: the clock has to ring out before a tap on
 * the bow opens the curtain and leads to the prayer scene.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Bow{300, 920};

struct Alarm : testing::Test
{
    Child Kid{At_Level(10)};

    bool Curtain_Is_Open() const { return Kid.See("MA_Curtain_OPEN.png").has_value(); }
};

TEST_F(Alarm, Rings_Eight_Seconds_And_Only_Then_Lets_The_Curtain_Open)
{
    ASSERT_TRUE(Kid.Wait_Until([&] { return Kid.Hears_Loop("ClockSound.mp3"); }, 2.1));
    const Seconds Start = Kid.Time();
    // Taps all through the ringing to show that they neither shorten it nor open the curtain
    // early; the 20 ends the loop if the sound never stops.
    while (Kid.Hears_Loop() && Kid.Time() < 20)
        Kid.Tap(Bow);
    EXPECT_NEAR(Kid.Time() - Start, 8, 0.05);
    const double Stopped_At = Kid.See("MA_Clock_Fork_3.png")->Rotation;
    Kid.Wait(0.3);
    EXPECT_EQ(Kid.See("MA_Clock_Fork_3.png")->Rotation, Stopped_At);
    EXPECT_NEAR(Kid.See("MA_Clock_Fork_1.png")->Rotation, 90, 0.01);
    Kid.Tap("MA_Clock.png");
    EXPECT_FALSE(Curtain_Is_Open());

    Kid.Tap(Bow);
    EXPECT_TRUE(Curtain_Is_Open());
    Kid.Back();
    Kid.Wait(1.9);
    EXPECT_FALSE(Kid.See("NoBtn.png")) << "input is off";
    Kid.Wait_For_Scene("Prayer_View", 1.2);
}

TEST_F(Alarm, Takes_Its_Tap_Under_The_Exit_Popup_And_The_Next_Scene_Still_Listens)
{
    // The ringing starts within 2.1 seconds and lasts 8, so it is over by 10.1.
    Kid.Wait(10.5);
    Kid.Back();
    Kid.Wait(1);
    ASSERT_TRUE(Kid.See("NoBtn.png"));
    Kid.Tap(Bow);
    Kid.Wait_For_Scene("Prayer_View", 3.2);
    Kid.Tap("Prayer_Blenket.png");
    EXPECT_EQ(Kid.Heard("Carpet_move.mp3"), 2);
}

} // namespace
} // namespace tindrel
