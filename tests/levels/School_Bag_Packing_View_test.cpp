#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Hook{326, 767};
constexpr Vec2 Bag{341, 446};
constexpr Vec2 Teddy{581, 934};

struct School_Bag : testing::Test
{
    Child Kid{At_Level(10, "School_Bag_Packing_View")};

    School_Bag() { Kid.Wait(0.7); }
    bool On_Shelf(std::string_view File) const { return Kid.See(File) && Kid.See(File)->At.y > 700; }
    void Drag_And_Wait(Vec2 From, Vec2 To)
    {
        Kid.Drag(From, To);
        Kid.Wait(0.4);
    }
};

TEST_F(School_Bag, Takes_Things_Only_When_It_Is_Placed_And_Open_And_Only_At_Its_Mouth)
{
    Drag_And_Wait(Hook, {100, 800});
    EXPECT_TRUE(Kid.See("Bag_THUMB.png"));
    EXPECT_LT((Kid.Watch_Hand().value().first - Hook).length(), 10);
    Drag_And_Wait(Teddy, Bag);
    EXPECT_FALSE(Kid.See("SBPV_Bag_Close.png")) << "placed by dragging something else";

    Kid.Down(Hook);
    Kid.Slide_To(Bag);
    EXPECT_EQ(Kid.See("SBPV_Bag_Close.png")->At, Vec2(341.33, 445.97));
    Kid.Up();
    Drag_And_Wait(Teddy, Bag);
    EXPECT_TRUE(On_Shelf("SBPV_Item_1.png"));

    Kid.Tap(Bag);
    Kid.Tap(Bag);
    Drag_And_Wait(Teddy, Bag - Vec2{0, 100});
    EXPECT_TRUE(On_Shelf("SBPV_Item_1.png"));
    Drag_And_Wait(Teddy, Bag);
    EXPECT_FALSE(On_Shelf("SBPV_Item_1.png"));
    EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), 4);
    EXPECT_EQ(Kid.Praises(), 1);
}

TEST_F(School_Bag, Stays_Open_While_The_Last_Thing_Is_Held_And_Then_Shuts_For_Good)
{
    Play_Until_Frame(Kid, [&] { return Kid.Peek_All("SBPV_Item_10.png").size() == 3 && !Kid.Is_Down(); });
    Kid.Down({581, 734});
    Kid.Wait(1);
    EXPECT_FALSE(Kid.See("SBPV_Bag_Close.png"));
    Kid.Slide_To(Bag);
    Kid.Up();
    Kid.Wait(0.35);
    Kid.Tap(Bag);
    EXPECT_TRUE(Kid.See("SBPV_Bag_Close.png"));
    Kid.Wait_For_Scene("Sandwich_View", 2.1);
}

} // namespace
} // namespace tindrel
