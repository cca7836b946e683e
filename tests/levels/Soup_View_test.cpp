/*
 * Checks the soup scene of level 3: dropping the tomato, stirring, carrying the pan to the bowl,
 * and turning the knob. The shared player stops when a given picture or state is reached, and the
 * test then acts alone with its own waits and moves. Exact counts of sounds and praises show
 * whether a step ran twice.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Pan{196.24, 501.92};
constexpr Vec2 Knob{130, 340};
constexpr Vec2 Bowl{524, 431};
constexpr Vec2 Knob_Hint{137.39, 375};

struct Soup : testing::Test
{
    Child Kid{At_Level(3, "Soup_View")};
    // Compares within 0.01, since positions are floating point, and is false while no hand shows.
    bool Hand_Is_At(Vec2 Place) const { return Kid.Hand() && (*Kid.Hand() - Place).length() < 0.01; }
    Seen Mixture() const { return Kid.Peek("MEV_Pan_Mixture_*"); }
};

TEST_F(Soup, Tomato_Taken_Before_Its_Hint_Drops_Only_In_The_Pan_And_Only_Once)
{
    Play_To_Picture(Kid, "Soup_View_Tometo_Bowl.png");
    Kid.Tap(Knob);
    EXPECT_TRUE(Kid.Hears_Loop("Fire.mp3"));
    Kid.Wait(0.2);
    Kid.Down(Bowl);
    // The slow slide holds the bowl for a second without bringing it to the pan, until the hint
    // points there.
    Kid.Slide_To(Bowl + Vec2{0, 20}, 1);
    EXPECT_TRUE(Hand_Is_At(Pan));

    const int Taps = Kid.Heard("Tap_Button.mp3");
    Kid.Move(Pan);
    Kid.Up();
    Kid.Down(Kid.See("Soup_View_Tometo_Bowl.png")->At); // as it leaves
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), Taps);
    Kid.Wait(1.2);
    EXPECT_TRUE(Kid.See("Soup_View_Onion_Bowl.png"));
}

TEST_F(Soup, Stirring_Mixes_In_Fifty_One_Moves_And_Then_Cooks_At_Its_Own_Pace)
{
    Play_To_Picture(Kid, "Soup_Spoon.png");
    Kid.Wait(1);
    Kid.Down({550, 400});
    Kid.Wait(0.4);
    Kid.Move(Pan);
    const Seconds Spoon_In = Kid.Time();
    // Opacity is read before each move, so it must still be short of 255 after fifty and full
    // after the fifty-first. By then the finger is at Pan + (408, 612), a height of about 1114,
    // while the spoon stays under 620.
    for (int Move = 1; Move <= 51; ++Move) {
        EXPECT_LT(Mixture().Opacity, 255);
        Kid.Move(Pan + Vec2{8, 12} * Move);
    }
    EXPECT_EQ(Mixture().Opacity, 255);
    EXPECT_FALSE(Kid.See("Soup_View_Tomato_Slice.png"));
    EXPECT_LT(Kid.See("Soup_Spoon.png")->At.y, 620) << "it stays with the pan";

    ASSERT_TRUE(Kid.Rub({Pan, Knob}, [&] { return !Kid.See("Soup_Spoon.png"); }));
    EXPECT_NEAR(Kid.Time() - Spoon_In, 5 + 8 * 0.2, 0.15);
    EXPECT_EQ(Mixture().File, "MEV_Pan_Mixture_9.png");
    // The condition never holds, so this rubs on for the full second; the finished step must not
    // praise again.
    Kid.Rub(
        {Pan, Knob}, [] { return false; }, 1);
    EXPECT_EQ(Kid.Praises(), 2) << "the basil and the stirring";
    EXPECT_TRUE(Hand_Is_At(Knob_Hint));
}

TEST_F(Soup, Pan_That_Misses_The_Bowl_Goes_Back_On_The_Stove)
{
    Play_To_Picture(Kid, "Soup_Bowl_Back.png");
    Kid.Wait(1);
    EXPECT_FALSE(Kid.Hears_Loop());
    Kid.Drag(Pan, {150, 900}, 0.5);
    Kid.Wait(0.6);
    EXPECT_TRUE(Kid.See("Soup_View_Pan_Back.png"));
    EXPECT_TRUE(Hand_Is_At(Pan));

    Kid.Drag(Pan, Bowl, 0.5);
    for (int Tries = 0; Tries < 14; ++Tries)
        Kid.Drag({580, 660}, Bowl, 0.5);
    EXPECT_EQ(Kid.Praises(), 3);
    EXPECT_EQ(Kid.Heard("View_Done_Particle.mp3"), 1);
}

// The hand points down at the knob from just above it.
TEST(Soup_Knob, Turns_At_A_Tap_Up_The_Hands_Finger_Or_On_Its_Rim)
{
    struct Case
    {
        const char* What;
        int Praises_Before;
        bool Fire_After;
        std::optional<Vec2> On_Knob{}; // up the hand's finger unless given
    };
    const Case Cases[]{
        {"lit up the finger", 0, true},
        {"lit on the rim", 0, true, Vec2{162, 344}},
        {"put out up the finger", 2, false},
    };
    for (const Case& Each : Cases) {
        Child Kid{At_Level(3, "Soup_View")};
        // The hand points at the knob both to light the fire and to put it out; the praise count
        // tells the two apart.
        Play_Until(Kid, [&] { return Kid.Praises() == Each.Praises_Before && Kid.Hand() == Knob_Hint; });
        Kid.Aiming.Up_The_Finger = 35;
        Kid.Tap(Each.On_Knob.value_or(Kid.On_Hand(Knob_Hint)));
        EXPECT_EQ(Kid.Hears_Loop("Fire.mp3"), Each.Fire_After) << Each.What;
    }
}

} // namespace
} // namespace tindrel
