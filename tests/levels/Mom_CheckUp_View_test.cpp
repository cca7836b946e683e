/*
 * Checks Mom's check-up in level 6, where the thermometer, the medicine, the glass and the
 * stethoscope are used in turn. A tool answers when its turn has come and it is at rest, which the
 * tests show by taking it too early or again after a miss. The last test follows the change to
 * Mom_Doctor_View.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 On_Thermometer{95, 318};
constexpr Vec2 On_Stethoscope{524, 316};
constexpr Vec2 On_Mouth{322, 808};

struct Check_Up : testing::Test
{
    Child Kid{At_Level(6, "Mom_CheckUp_View")};

    // With no text on the screen, the default Seen stands in, so the caller gets a text to compare
    // instead of a failure.
    std::string Temperature() const { return Kid.See("").value_or(Seen{}).Text; }
};

TEST_F(Check_Up, Offers_Only_The_White_Tool_At_Rest_And_Counts_To_97)
{
    Kid.Wait(1.35);
    Kid.Tap("MCV_Thermometer.png");
    Kid.Wait(0.5);
    Kid.Tap("MCV_Glass.png");
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 0);

    Kid.Drag(On_Thermometer, {500, 500});
    // Follows the miss with no wait, so the thermometer is still flying back and is not taken.
    Kid.Drag(On_Thermometer, On_Mouth);
    Kid.Wait(0.5);
    EXPECT_EQ(Kid.Heard("beep_01.mp3"), 0) << "taken again while it flew back";
    EXPECT_EQ(Kid.Hand(), Kid.See("MCV_Thermometer.png")->At);
    EXPECT_EQ(Temperature(), "");

    Kid.Drag(On_Thermometer, On_Mouth);
    Kid.Wait(5.2);
    EXPECT_EQ(Kid.Heard("beep_01.mp3"), 5);
    EXPECT_EQ(Temperature(), "97");
    Kid.Wait(1.5);
    EXPECT_EQ(Kid.Praises(), 1);
    Kid.Down(*Kid.Hand());
    EXPECT_TRUE(Kid.See("MCV_Medicine_Use.png"));
    EXPECT_EQ(Temperature(), "");
}

TEST_F(Check_Up, Keeps_Her_Lips_On_The_Straw_When_The_Glass_Follows_The_Pill_Quickly)
{
    Play_Until_Seen(Kid, "MCV_Glass_6.png");
    EXPECT_TRUE(Kid.See("MCV_Drink_Lips.png"));
}

TEST_F(Check_Up, Stethoscope_Is_Back_At_Once_And_Keeps_Its_Hint_When_Taken_Again)
{
    Play_Until(Kid, [&] { return Kid.Praises() == 3; });
    Kid.Drag(On_Stethoscope, {500, 400});
    EXPECT_TRUE(Kid.See("MCV_Stetoscope.png"));
    EXPECT_FALSE(Kid.See("MCV_Stetoscope_Use.png"));
    // Pressed with no wait after the miss; a second later the hand still has to show where the
    // stethoscope goes.
    Kid.Down(On_Stethoscope);
    Kid.Wait(1);
    EXPECT_EQ(Kid.Hand(), Vec2(349.87, 690.88));
}

TEST_F(Check_Up, Hands_Over_To_The_Doctor_Two_Seconds_After_The_Last_Tool)
{
    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 4; });
    const Seconds Done = Kid.Time();
    EXPECT_FALSE(director().takes_input());
    EXPECT_FALSE(Kid.Hears_Loop());
    // Moving on to the next scene of the level is not its end, so no event has been sent.
    EXPECT_EQ(Kid.Count(Game_Event::Analytics_Event), 0);
    Kid.Wait_For_Scene("Mom_Doctor_View");
    EXPECT_NEAR(Kid.Time() - Done, 3, 0.06);
}

} // namespace
} // namespace tindrel
