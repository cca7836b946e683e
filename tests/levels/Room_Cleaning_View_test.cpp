/*
 * Plays the room cleaning level in its order: objects into two baskets, then vacuum, duster and
 * towel, then frames, flowerpot and lamp shade. The tests let the automatic play reach a stage and
 * then touch at awkward moments, such as during a flight back or in a tool's last rub. Sound
 * counts show whether a touch was accepted, and positions, bar and opacity show what it changed.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Teddy{290.13, 407.57};
constexpr Vec2 Toy_Mouth{150, 270};
constexpr Vec2 Clothes_Mouth{550, 270};
constexpr Vec2 Flowerpot{213.33, 710.5};
constexpr Vec2 Shade{279.04, 674.66};

struct Room_Cleaning : testing::Test
{
    Child Kid{At_Level(5)};

    double Tilt(std::string_view File) const { return Kid.See(File)->Rotation; }
};

TEST_F(Room_Cleaning, A_Toy_Goes_Only_Into_The_Toy_Basket_And_Only_Once_That_Is_There)
{
    // The toy basket has not arrived yet, so even a drop at the right place sends the teddy back.
    Kid.Drag(Teddy, Toy_Mouth);
    Kid.Wait(2.5);
    EXPECT_EQ(Kid.See("RCV_Object_1.png")->At, Teddy);

    Kid.Drag(Teddy, Clothes_Mouth);
    Kid.Tap(Vec2{365, 237});
    // The two sounds belong to the two drags of the teddy; a third would mean that the tap on the
    // ball was accepted.
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 2) << "the ball was taken while the teddy flew back";
    Kid.Wait(0.6);
    EXPECT_EQ(Kid.Hand(), Teddy);

    Kid.Drag(Teddy, Toy_Mouth);
    Kid.Wait(0.6);
    ASSERT_EQ(Kid.See_All("RCV_Object_1.png").size(), 1u);
    EXPECT_TRUE(Kid.See("RCV_Toy_Basket_Up.png")->Box.contains(Kid.See("RCV_Object_1.png")->At));
    EXPECT_EQ(Kid.Hand(), Kid.See("RCV_Object_2.png")->At);
}

TEST_F(Room_Cleaning, Takes_The_Higher_Of_Two_Objects_And_Points_At_Its_Basket_When_That_Comes)
{
    Kid.Down({380, 370});
    // The point must lie on object 9 as well, or taking object 12 would not show which of the two
    // wins.
    ASSERT_TRUE(Kid.Peek("RCV_Object_9.png").Box.contains(Kid.Finger()));
    EXPECT_EQ(Kid.See("RCV_Object_12.png")->At, Kid.Finger());
    Kid.Wait(2.5);
    // The object is still held when its basket arrives, so the hand now shows where to drop it.
    EXPECT_LT((Kid.Hand().value() - Clothes_Mouth).length(), 0.01);
}

TEST_F(Room_Cleaning, Vacuum_Stays_On_The_Floor_And_Keeps_What_It_Took_When_Put_Down)
{
    Play_Until_Frame(Kid, [&] { return Kid.Bar_Percent() >= 25; });
    // The finger goes up to 900, but the vacuum follows it sideways only and stops at a height of
    // 500.
    Kid.Move({320, 900});
    EXPECT_EQ(Kid.See("RCV_Vaccum_Cleaner.png")->At, Vec2(320, 500));
    Kid.Up();
    Kid.Wait(1);
    EXPECT_FALSE(Kid.Hears_Loop());
    EXPECT_TRUE(Kid.Sees_Bar());

    const int Slides = Kid.Heard("Panel*");
    Kid.Down({520, 250});
    EXPECT_TRUE(Kid.Hears_Loop("Vaccume_Sfx.mp3"));
    EXPECT_EQ(Kid.Heard("Panel*"), Slides);
    EXPECT_EQ(Kid.Bar_Percent(), 25);
    // At 16 rubs for the whole job, 25 percent is four rubs, and each takes 13 off the dirt's
    // opacity: 255 - 52 = 203.
    EXPECT_EQ(Kid.See("RCV_Dirt.png")->Opacity, 255 - 4 * 13);
}

TEST_F(Room_Cleaning, Duster_Lands_Where_It_Stands)
{
    Play_Until_Seen(Kid, "RCV_Broom.png");
    Kid.Wait(1.5);
    const Vec2 Home = Kid.See("RCV_Broom.png")->Middle();
    Kid.Drag(Home, Home - Vec2{100, 0});
    Kid.Wait(0.15);
    EXPECT_LT((Kid.See("RCV_Broom.png")->Middle() - Home).length(), 30);
}

TEST_F(Room_Cleaning, Tool_Released_In_Its_Last_Rub_Ends_Once_And_Cannot_Be_Taken_Again)
{
    // Picture, number of rubs for the whole job, and the place where the tool rests and is tapped.
    const std::tuple<const char*, int, Vec2> Tools[]{{"RCV_Vaccum_Cleaner.png", 16, {520, 250}},
                                                     {"RCV_Broom.png", 51, {550, 270}},
                                                     {"RCV_Towel.png", 17, {550, 220}}};
    for (const auto& [File, Rubs, Home] : Tools) {
        SCOPED_TRACE(File);
        // The bar has to be past the last rub but one and not yet full. For 16 rubs that is above
        // 93.76, just over the 93.75 that fifteen rubs give, so the last rub is under way.
        Play_Until_Frame(Kid, [&] { return Kid.Bar_Percent() > 100.01 - 100.0 / Rubs && Kid.Bar_Percent() < 100; });
        ASSERT_TRUE(Kid.See(File));
        // These counts have grown since the level began, so they are noted here and only the
        // change is checked.
        const int Praises = Kid.Praises(), Taps = Kid.Heard("Tap_Button.mp3"), Returns = Kid.Heard("Tool_Exit.mp3");
        for (const Seconds End = Kid.Time() + 1.6; Kid.Time() < End;)
            Kid.Tap(Home);

        EXPECT_EQ(Kid.Praises(), Praises + 1);
        EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), Taps);
        EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), Returns + 1);
        EXPECT_FALSE(Kid.See(File) || Kid.Sees_Bar() || Kid.Hears_Loop());
    }
    EXPECT_FALSE(Kid.See("RCV_Dirt.png") || Kid.See("RCV_Web_*") || Kid.See("RCV_Bedsheet_Crease.png"));
}

TEST_F(Room_Cleaning, Frames_Then_Flowerpot_Then_Shade_And_The_Popup_Six_Seconds_Later)
{
    Kid.Tap("RCV_Frame_3.png");
    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 4; });
    Kid.Wait(1);
    // Both taps come before the frames are straight and must do nothing.
    for (const Vec2 Too_Early : {Flowerpot, Shade})
        Kid.Tap(Too_Early);
    EXPECT_EQ(Kid.Heard("Frame_Move.mp3") + Kid.Heard("Lamp_ON.mp3"), 0);

    // Frame 3 is tapped twice but moves once, so the four taps give three sounds. The tap on the
    // shade after them is refused because the flowerpot is still tilted.
    for (const char* Picture : {"RCV_Frame_3.png", "RCV_Frame_3.png", "RCV_Frame_1.png", "RCV_Frame_2.png"})
        Kid.Tap(Picture);
    Kid.Tap(Shade);
    EXPECT_EQ(Kid.Heard("Frame_Move.mp3"), 3);
    Kid.Tap(Flowerpot);
    Kid.Tap(Shade);
    const Seconds Lit = Kid.Time();
    // A second tap must neither sound the lamp again nor restart the six seconds counted from the
    // first.
    Kid.Tap(Shade);

    ASSERT_TRUE(Kid.Wait_Until([&] { return Level_Is_Over(Kid); }, 10));
    EXPECT_NEAR(Kid.Time() - Lit, 6, 0.06);
    EXPECT_EQ(Kid.Heard("Lamp_ON.mp3"), 1);
    for (const char* Straight : {"RCV_Frame_1.png", "RCV_FlowerPot.png", "RCV_Lamp_Cover.png"})
        EXPECT_NEAR(Tilt(Straight), 0, 0.01) << Straight;
}

} // namespace
} // namespace tindrel
