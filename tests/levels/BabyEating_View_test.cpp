// The feeding hub and the three scenes that it pushes.
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

// A place where a dropped thing meets no target, so letting go here counts as a miss.
constexpr Vec2 Nowhere{560, 150};

TEST(Feeding, Missed_Spoonful_Goes_Back_Into_The_Bowl)
{
    Child Kid(At_Level(9));
    Play_To_Scene(Kid, "BF_Beans_Juice_Making");
    Play_To_Scene(Kid, "BabyEating_View");
    Kid.Wait(1);
    const auto Soup_Width = [&] { return Kid.See("BJM_Beans_Frame_5.png").value().Box.width; };
    const double Full = Soup_Width();

    Kid.Down({320, 620});
    // Taking the spoonful already lowers the soup by a fifth, before it is known whether it
    // reaches the mouth.
    EXPECT_NEAR(Soup_Width(), 0.8 * Full, 0.01);
    Kid.Slide_To(Nowhere);
    Kid.Up();
    // A touch during the flight must not take a second spoonful, or the soup would not be back at
    // its full width below.
    Kid.Tap(Vec2{320, 620}); // while the spoon flies back
    Kid.Wait(0.5);
    EXPECT_NEAR(Soup_Width(), Full, 0.01);
    EXPECT_TRUE(Kid.See("MEV_Table_Blank_Spoon.png") && Kid.Hand() && Kid.See("Settings.png"));

    Play_Until_Seen(Kid, "BE_Plate.png");
    // The missed spoonful left no trace: at a fifth each, three that were eaten bring the width
    // from 1 to 0.4.
    EXPECT_NEAR(Kid.Peek("BJM_Beans_Frame_5.png").Box.width, 0.4 * Full, 0.01);
}

TEST(Feeding, Visits_Each_Scene_Once_And_Ends_After_Four_Cookies)
{
    Child Kid(At_Level(9));
    Kid.Wait(0.5);
    // Tapping on after the first touch must not push a scene twice; the count of three scenes
    // below would show it.
    for (int Taps = 0; Taps < 3; ++Taps)
        Kid.Tap(Vec2{330, 800});
    Play_Until_Frame(Kid, [&] { return Kid.Heard("eat.mp3") == 4; });
    const Seconds Last_Cookie = Kid.Time();
    // Playing up to a frame can stop with the finger still down, so it is lifted before the next
    // tap.
    Kid.Up();
    // A tap after the fourth cookie must neither delay the end nor feed her again.
    Kid.Tap(Vec2{330, 800});
    ASSERT_TRUE(Kid.Wait_Until([&] { return Level_Is_Over(Kid); }, 9));

    EXPECT_NEAR(Kid.Time() - Last_Cookie, 7, 0.05);
    EXPECT_EQ(Kid.Count(Game_Event::Scene_Shown, "BF_*"), 3);
    EXPECT_EQ(Kid.Heard("snd_drink_syrup.mp3"), 1 + 3);
    EXPECT_EQ(Kid.Heard("Girl_Idle_Sad_*"), 3) << "once for each course";
    EXPECT_FALSE(Kid.Hand() || Kid.Hears_Loop());
}

TEST(Feeding_Chair, Takes_Only_The_Piece_That_Is_Due_And_Only_Near_Its_Place)
{
    Child Kid(At_Level(9, "BF_Chair_Jigsaw"));
    const Vec2 First_Thumb{541, 792};
    const Vec2 Below_Place{256, 525};
    Kid.Wait(3);
    // This touches a piece whose turn has not come, so nothing may be picked up.
    Kid.Down({540, 608});
    EXPECT_FALSE(Kid.See("BF_CJ_Chair_Use_*"));
    Kid.Up();

    // 42 to the side is refused and 38 is accepted below, which puts the limit between the two.
    Kid.Drag(First_Thumb, Below_Place + Vec2{42, 0});
    Kid.Wait(0.3);
    EXPECT_FALSE(Kid.See("BF_CJ_Chair_Use_*"));

    Kid.Drag(First_Thumb, Below_Place + Vec2{38, 0});
    // The same drag again, now that the piece is in place, must not earn a second praise.
    Kid.Drag(First_Thumb, Below_Place);
    Kid.Wait(0.3);
    EXPECT_EQ(Kid.Praises(), 1);
    EXPECT_EQ(Kid.See("BF_CJ_Chair_Use_1.png").value().Tint, white);
    EXPECT_EQ(Kid.See("BF_CJ_Chair_Thumb_2.png")->Tint, white);
}

TEST(Feeding_Bottle, Misses_Go_Back_In_Silence_And_It_Is_Shaken_Once_When_Full)
{
    Child Kid(At_Level(9));
    Play_To_Scene(Kid, "BF_Milk_View");
    for (const char* Item : {"MEV_Milk_Packet.png", "Soup_View_Jug.png"}) {
        Play_Until_Frame(Kid, [&] { return Kid.See(Item) && Kid.Hand(); });
        // Kept to check that the hint returns to the same spot after the miss.
        const Vec2 Hint = *Kid.Hand();
        Kid.Wait(0.2);
        // Counted before both the tap on the bottle and the missed drag, so the single sound
        // allowed below leaves none for either the tap or the miss.
        const int Sounds = Kid.Count(Game_Event::Effect);
        Kid.Tap("BF_Milk_Bottle_Back.png");
        Kid.Drag(Kid.See(Item)->At, Nowhere);
        Kid.Wait(0.5);
        EXPECT_EQ(Kid.Count(Game_Event::Effect), Sounds + 1) << "only the pick-up of " << Item;
        EXPECT_TRUE(Kid.See(Item));
        EXPECT_EQ(Kid.Hand(), Hint);
    }

    Play_Until_Frame(Kid, [&] { return Kid.Heard("shake_salt.mp3") == 1; });
    const Seconds Shaken = Kid.Time();
    Kid.Up();
    // Keeps tapping while the bottle is shaken; a restart would add to the five shakes or put off
    // the scene's end. The limit of 6 seconds ends the loop if the scene stays.
    while (Kid.Scene() == "BF_Milk_View" && Kid.Time() < Shaken + 6)
        Kid.Tap(Vec2{312, 480});
    EXPECT_NEAR(Kid.Time() - Shaken, 4.3, 0.1);
    EXPECT_EQ(Kid.Heard("shake_salt.mp3"), 5);
    EXPECT_FALSE(Kid.Hears_Loop());
}

struct Feeding_Beans : testing::Test
{
    Child Kid{At_Level(9, "BF_Beans_Juice_Making")};
};

TEST_F(Feeding_Beans, Beans_Taken_Before_Their_Hint_Still_Land_In_The_Bowl)
{
    ASSERT_TRUE(Kid.Wait_Until([&] { return Kid.Heard("PanelIn.mp3") == 1; }, 2));
    Kid.Wait(0.6);
    Kid.Down({490, 400});
    Kid.Wait(2);
    EXPECT_EQ(Kid.Hand(), Vec2(191.15, 414.4 + 25));
    // Lets go about 19 below the spot where the hand points, which is near enough for the bowl.
    Kid.Slide_To({191, 420});
    Kid.Up();
    Kid.Wait(3);
    EXPECT_EQ(Kid.Heard("Glue_Drop.mp3"), 8);
    // Peek_All also finds hidden pictures, so the beans are really gone and not just out of sight.
    EXPECT_TRUE(Kid.Peek_All("BJM_Beans.png").empty());
}

TEST_F(Feeding_Beans, Missed_Blender_Goes_Back_And_Its_Switch_Lies_Under_The_Hand_And_Works_Once)
{
    Play_Until_Frame(Kid, [&] { return Kid.See("BJM_Blender.png") && Kid.Hand(); });
    Kid.Drag(*Kid.Hand(), Nowhere);
    Kid.Wait(0.5);
    // The hint has to follow the blender back to where it rests, not stay where it was dropped.
    EXPECT_LT((Kid.Hand().value() - Kid.See("BJM_Blender.png").value().At).length(), 0.01);

    Play_To_Picture(Kid, "BJM_Blender_On.png");
    Kid.Wait(0.3); // the hand is at its smallest
    const Rect Switch = Kid.See("BJM_Blender_On.png")->Box;
    const Rect Hand = Kid.See("Hand_Indication.png").value().Box;
    // Both boxes are upright, so if two opposite corners of the switch lie in the hand's box, all
    // of it does.
    EXPECT_TRUE(Hand.contains(Switch.origin()) && Hand.contains({Switch.right(), Switch.top()}));

    Kid.Tap("Soup_Bowl_Front.png");
    EXPECT_EQ(Kid.Heard("MIXTURE_ON_OFF.mp3"), 0);
    Kid.Tap(*Kid.Hand() - Vec2{0, 10}); // just outside the hand's box
    EXPECT_EQ(Kid.Heard("MIXTURE_ON_OFF.mp3"), 1);
    // The second tap and the long wait show that the switch does not answer again while the
    // blender runs or after it.
    Kid.Tap(Switch.middle());
    Kid.Wait(7);
    EXPECT_EQ(Kid.Heard("MIXTURE_ON_OFF.mp3"), 1);
    EXPECT_TRUE(Kid.See("BJM_Beans_Frame_5.png"));
    EXPECT_FALSE(Kid.See("BJM_Blender*"));
}

} // namespace
} // namespace tindrel
