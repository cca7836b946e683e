/*
 * Checks the newborn scene of level 7 along its steps: diaper, tabs, socks, towel, oil, syrup, eye
 * drops and pacifier. Progress is read from the slots of Boy.json, the bar and the tint of the
 * plate's pictures, where white marks the one on offer. The tests let the player run to one of
 * these steps, lift the finger where it may still be down, and then try misses, wrong orders or
 * touches at the wrong moment.
 */
#include "tests/support/play.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 On_Diaper{320, 530};
constexpr Vec2 On_Plate{147, 204};
constexpr Vec2 Left_Tab{240, 580};
constexpr Vec2 Right_Tab{420, 580};
constexpr Vec2 On_Towel{125, 200};
constexpr Vec2 Below_Nose{332, 720};

struct Newborn : testing::Test
{
    Child Kid{At_Level(7)};

    // True only if the name stands exactly once among the slots. The boy has to be on show, for
    // the result of See is used unchecked.
    bool Has(std::string_view Slot) const { return std::ranges::count(Kid.See("Boy.json")->Slots, Slot) == 1; }

    // Being visible is not enough, since a picture can show before its turn; the white tint is
    // awaited too. The last second lets the scene settle with no finger down.
    void Play_Until_Offered(std::string_view File)
    {
        Play_Until_Frame(Kid, [&] { return Kid.See(File) && Kid.See(File)->Tint == white; });
        Kid.Up();
        Kid.Wait(1);
    }

    // Each with time for the bar's step but the last.
    void Wipe(int Times)
    {
        // The finger swings between x 332 and 333, so that each pass is a real move. The wait
        // comes before the move, which leaves the last wipe with no time after it: a caller can
        // release in the middle of that step.
        for (int Made = 0; Made < Times; ++Made) {
            Kid.Wait(0.25);
            Kid.Move(Below_Nose + Vec2{Made % 2, 0});
        }
    }
};

// Until the plate has come in, where the hand will point at the clean diaper counts for nothing; then one diaper lies
// on the plate, and no second one shows.
TEST_F(Newborn, The_Clean_Diaper_Is_Not_Taken_Before_Its_Plate_Comes_In)
{
    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 1; });
    Kid.Up();
    const Vec2 Hint{135, 180};
    for (const Seconds Landed = Kid.Time(); Kid.Time() < Landed + 0.9;) {
        Kid.Down(Hint);
        EXPECT_TRUE(Kid.Holds_Nothing()) << Kid.Time() - Landed << " s after the dirty diaper landed";
        Kid.Up();
    }
    ASSERT_TRUE(Kid.Wait_For_Hand(2));
    EXPECT_EQ(Kid.Hand(), Hint);
    EXPECT_EQ(Kid.See_All("TDV_Diaper_panel.png").size(), 1);
    EXPECT_FALSE(Kid.See("TDV_Diaper_mOVE.png"));
}

TEST_F(Newborn, Misses_Go_Back_And_Tabs_And_Socks_Keep_Their_Order)
{
    Kid.Wait(1.5);
    Kid.Drag(On_Diaper, {100, 300});
    EXPECT_FALSE(Has("Dirty_Diaper"));
    Kid.Wait(1.4);
    EXPECT_TRUE(Has("Dirty_Diaper"));
    EXPECT_TRUE(Kid.Hand());
    EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), 0);

    Play_Until(Kid, [&] { return Has("diaper_3"); });
    Kid.Wait(1);
    // The left tab has to be closed first, so this tap must leave both open.
    Kid.Tap(Right_Tab);
    EXPECT_TRUE(Has("diaper_1") && Has("diaper_2"));

    Play_Until_Offered("TDV_Shocks_Panel.png");
    // This drop misses, though the next test's drop at (210, 330) puts the left sock on: the left
    // one comes first.
    Kid.Drag(On_Plate, {410, 340});
    Kid.Wait(0.3);
    EXPECT_FALSE(Has("Socks_Left") || Has("Socks_Right"));
    EXPECT_TRUE(Kid.See("TDV_Shocks_Panel.png"));
}

TEST_F(Newborn, Socks_Come_When_Both_Tabs_Are_Closed_Before_The_Plate_Has_Left)
{
    // No wait follows, unlike in the test above, so both taps fall while the plate is still
    // leaving.
    Play_Until_Frame(Kid, [&] { return Has("diaper_3"); });
    Kid.Tap(Left_Tab);
    Kid.Tap(Right_Tab);
    ASSERT_FALSE(Has("diaper_1") || Has("diaper_2"));
    Kid.Wait(2);
    Kid.Drag(On_Plate, {210, 330});
    EXPECT_TRUE(Has("Socks_Left"));
}

TEST_F(Newborn, Towel_Taken_Again_Starts_Afresh_And_Ends_Once_When_Released_In_Its_Last_Step)
{
    Play_Until_Offered("TDV_Panel_Item_1.png");
    const int Praises = Kid.Praises();
    Kid.Tap("TDV_Panel_Item_2.png");
    EXPECT_TRUE(Kid.See("Settings.png") && !Kid.Sees_Bar());

    Kid.Down(On_Towel);
    Wipe(5);
    Kid.Move(Below_Nose + Vec2{5, 0}); // too soon to count
    Kid.Up();
    Kid.Wait(2);
    EXPECT_FALSE(Kid.Sees_Bar());
    // Five wipes count and the hurried sixth does not: 255 - 75 = 180. The stain keeps this
    // progress after the release, while the bar starts again from nothing.
    EXPECT_EQ(Kid.See("TDV_Nose_Dirt.png")->Opacity, 255 - 5 * 15);
    EXPECT_EQ(Kid.See("Boy.json")->Animation, "idle_Normal");

    Kid.Down(On_Towel);
    // A full wipe takes 17 steps, so 16 of them give 1600 / 17, about 94.12 percent. The five from
    // the first try are not added. The seventeenth is then made and released at once, and the tap
    // after it must not praise again.
    Wipe(16);
    Kid.Wait(0.3);
    EXPECT_NEAR(Kid.Bar_Percent(), 1600.0 / 17, 0.01);
    Wipe(1);
    Kid.Up();
    Kid.Tap(On_Towel);
    Kid.Wait(1);
    EXPECT_EQ(Kid.Praises(), Praises + 1);
    EXPECT_FALSE(Kid.Sees_Bar());
    EXPECT_EQ(Kid.See("TDV_Panel_Item_2.png")->Tint, white);

    Play_Until_Seen(Kid, "TDV_Spread_oil_Rub_Hand.png");
    Kid.Wait(0.6);
    EXPECT_TRUE(Kid.Sees_Bar());
}

TEST_F(Newborn, Oil_Takes_Fifty_One_Rubs_However_Often_The_Hand_Is_Lifted)
{
    Play_To_Picture(Kid, "TDV_Spread_oil.png");
    Kid.Wait(5);
    // Presses, moves aside, makes the given number of rubs and lifts. The calls with 50 and 1 add
    // up to 51 across the lift, so the oil keeps its count where the towel loses it.
    const auto Rub = [&](int Times) {
        Kid.Down({330, 640});
        Kid.Move({200, 640});
        for (int Made = 0; Made < Times; ++Made)
            Kid.Move({320 + Made % 2, 640});
        Kid.Up();
        Kid.Wait(1.5);
    };
    Rub(50);
    EXPECT_TRUE(Kid.Sees_Bar());
    EXPECT_FALSE(Kid.See("TDV_Spread_oil_Rub_Hand.png") || Kid.See("TDV_Panel_Item_4.png"));
    Rub(1);
    // The percentage can still be read as 100 once the bar itself is out of sight.
    EXPECT_EQ(Kid.Bar_Percent(), 100);
    EXPECT_FALSE(Kid.Sees_Bar() || Kid.See("TDV_Panel_Item_1.png"));
    EXPECT_EQ(Kid.See("TDV_Panel_Item_4.png")->Tint, white);
}

TEST_F(Newborn, Spoon_Cannot_Be_Taken_From_The_Leaving_Plate_And_An_Eye_Takes_Its_Drops_Once)
{
    Play_Until_Frame(Kid, [&] { return Kid.Heard("snd_drink_syrup.mp3") == 1; });
    Kid.Up();
    ASSERT_TRUE(Kid.Wait_Until([&] { return Kid.See("TDV_Panel_Item_6.png")->Tint == white; }, 2));
    Kid.Down({92, 790});
    EXPECT_TRUE(Kid.See("Settings.png")) << "something is held";
    Kid.Up();

    const Vec2 Drops = Kid.See("TDV_Panel_Item_6.png")->At;
    const auto Drip_At = [&](Vec2 Finger) {
        Kid.Down(Drops);
        Kid.Move(Finger);
        Kid.Up();
        Kid.Wait(2.5);
    };
    Drip_At({270, 746});
    // The second drop on the same eye must change nothing: the other eye stays red, and the hand's
    // way still ends there, at x 370.35.
    Drip_At({270, 746});
    EXPECT_FALSE(Has("Left_red_eye"));
    EXPECT_TRUE(Has("Right_red_eye"));
    EXPECT_NEAR(Kid.Watch_Hand().value().second.x, 370.35, 0.01);
}

TEST_F(Newborn, Pacifier_Ends_The_Level_Six_Seconds_Before_The_Popup)
{
    Play_Until_Frame(Kid, [&] { return Has("Nibler"); });
    const Seconds Given = Kid.Time();
    ASSERT_TRUE(Kid.Wait_Until([&] { return Level_Is_Over(Kid); }, 8));
    EXPECT_NEAR(Kid.Time() - Given, 6, 0.05);
    EXPECT_EQ(Kid.Praises(), 10) << "none for the tabs and the pacifier";
    EXPECT_EQ(Kid.Heard("Boy_Happy_*"), 13);
    // The count is exact, 11 in all, so a drop that sounds twice fails here as surely as a silent
    // one.
    EXPECT_EQ(Kid.Heard("Glue_Drop.mp3"), 5 + 2 + 2 + 2);
    EXPECT_EQ(std::ranges::count(Kid.Peek_All("*"), "97", &Seen::Text), 1);
}

} // namespace
} // namespace tindrel
