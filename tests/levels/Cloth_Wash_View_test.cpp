#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Drum{262, 558};
constexpr Vec2 On_Button{338.77, 707.94};
constexpr Vec2 Off_Button{383.15, 707.94};

struct Laundry : testing::Test
{
    Child Kid{At_Level(8)};
};

TEST_F(Laundry, White_Cloth_Misses_The_Coloured_Basket_And_Each_Drop_Locks_Input_Briefly)
{
    const Vec2 Socks{559.79, 286.4};
    const auto Lock_Time = [&] {
        const Seconds Dropped = Kid.Time();
        Kid.Wait_For_Scene("Cloth_Wash_View");
        return Kid.Time() - Dropped;
    };
    Kid.Wait(1.2);
    Kid.Tap(Socks);
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 0) << "taken while the basket slid in";
    Kid.Wait(1.3);

    Kid.Drag(Socks, {480, 270});
    EXPECT_NEAR(Lock_Time(), 0.21, 0.03);
    EXPECT_EQ(Kid.See("CWM_Floor_Cloth_6.png")->At, Socks);

    Kid.Drag(Socks, {170, 270});
    EXPECT_NEAR(Lock_Time(), 0.31, 0.03);
    EXPECT_TRUE(Kid.See("RCV_Toy_Basket_Up1.png")->Box.contains(Kid.See("CWM_Floor_Cloth_6.png")->At));
}

TEST_F(Laundry, A_Cloth_Rises_Once_And_Goes_Into_The_Drum_Before_The_Finger_Lifts)
{
    Play_To_Picture(Kid, "CWM_Open_Door.png");
    Kid.Wait(1);
    const Vec2 Risen = Kid.See("CWM_Floor_Cloth_3.png")->At;
    Kid.Drag(Risen, {560, 800});
    Kid.Wait(1);
    EXPECT_EQ(Kid.See("CWM_Floor_Cloth_3.png")->At, Risen);
    EXPECT_FALSE(Kid.See("CWM_Floor_Cloth_Use_*"));

    Kid.Down(Risen);
    Kid.Slide_To(Drum);
    EXPECT_EQ(Kid.See("CWM_Floor_Cloth_Use_3.png")->At, Vec2(266.24, 556.05));
    Kid.Up();
    Kid.Wait(1);
    EXPECT_FALSE(Kid.See("CWM_Floor_Cloth_3.png"));
    EXPECT_GT(Kid.See("CWM_Floor_Cloth_2.png")->At.y, Kid.See("CWM_Floor_Cloth_1.png")->At.y + 50);
}

TEST_F(Laundry, The_Wash_Runs_Three_Seconds_And_Only_Off_Ends_It)
{
    Kid.Tap(On_Button);
    EXPECT_FALSE(Kid.Hears_Loop());
    Play_To_Picture(Kid, "CWM_Color_Cloth_Frame_*");
    Kid.Wait(2.7);
    Kid.Tap(Off_Button);
    Kid.Wait(0.4);
    Kid.Tap(Drum);
    Kid.Tap(On_Button);
    EXPECT_TRUE(Kid.Hears_Loop("Washing_machine_cycle.mp3"));
    EXPECT_EQ(Kid.Heard("Washing_machine_cycle.mp3"), 1);
    EXPECT_TRUE(Kid.See("CWM_Close_Door.png"));

    Kid.Tap(Off_Button);
    EXPECT_FALSE(Kid.Hears_Loop() || Kid.See("CWM_Color_Cloth_Frame_*"));
    EXPECT_EQ(Kid.See_All("CWM_Move_Cloth_*").size(), 3u);
    EXPECT_EQ(Kid.See("CWM_Machine.png")->At, Vec2(255, 559));
}

TEST_F(Laundry, A_Washed_Cloth_Hangs_Only_On_Its_Own_Place)
{
    Play_Until_Frame(Kid, [&] { return Kid.Heard("door_open.mp3") == 2; });
    Kid.Tap(Drum);
    EXPECT_EQ(Kid.Peek_All("CWM_Move_Cloth_*").size(), 3u) << "taken while the door swung open";
    Kid.Wait(1);

    Kid.Drag(Drum, {334, 916});
    Kid.Wait(0.3);
    EXPECT_FALSE(Kid.Wait_Until([&] { return Kid.See("CWM_Hanger_Cloth_*").has_value(); }, 1));
    EXPECT_EQ(Kid.See_All("CWM_Move_Cloth_*").size(), 3u);

    Kid.Drag(Drum, {147, 926});
    EXPECT_FALSE(Kid.Wait_Until([&] { return !Kid.See("CWM_Hanger_Cloth_1.png"); }, 1)) << "it still blinks";
    EXPECT_EQ(Kid.See("CWM_Hanger_Cloth_1.png")->Tint, white);
    EXPECT_FALSE(Kid.See("CWM_Move_Cloth_1.png"));
}

TEST_F(Laundry, Washes_The_Whites_Second_And_Fades_To_The_Ironing_Four_Seconds_After_The_Last)
{
    Play_To_Picture(Kid, "CWM_White_Cloth_Frame_*");
    EXPECT_EQ(Kid.See_All("CWM_Hanger_Cloth_*").size(), 3u);
    EXPECT_FALSE(Kid.See("RCV_Cloth_Basket_Up1.png"));

    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 1 + 2 * 7; });
    const Seconds Hung = Kid.Time();
    EXPECT_EQ(Kid.See_All("CWM_Hanger_Cloth_*").size(), 6u);
    Kid.Wait_For_Scene("Iron_View");
    EXPECT_NEAR(Kid.Time() - Hung, 4 + 1, 0.06);
}

} // namespace
} // namespace tindrel
