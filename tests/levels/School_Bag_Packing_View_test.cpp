#include "tests/support/play.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tindrel {
namespace {

constexpr Vec2 Hook{326, 767};
constexpr Vec2 Bag{341, 446};
constexpr Vec2 Teddy{581, 934};
constexpr Vec2 Shelf[]{{581.12, 934.08}, {506.88, 933.22}, {442.88, 932.37}, {454.83, 837.65},
                       {482.13, 835.94}, {510.29, 836.8},  {535.04, 840.21}, {569.17, 837.65},
                       {450.56, 748.9},  {517.95, 735.13}, {581.12, 734.4}};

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

// The things' boxes are wider than their pictures and overlap on the shelf, but a press takes the one drawn under
// the finger, or the one whose middle is nearest: never a neighbour, whatever the order of the list.
TEST_F(School_Bag, A_Press_On_A_Things_Middle_Or_Beside_It_Takes_That_Thing)
{
    const auto Taken = [&] {
        std::vector<int> Numbers;
        for (int Number = 1; Number <= std::ssize(Shelf); ++Number)
            if (Kid.Peek("SBPV_Item_" + std::to_string(Number) + ".png").Opacity == 0)
                Numbers.push_back(Number);
        return Numbers;
    };
    for (int Number = 1; Number <= std::ssize(Shelf); ++Number)
        for (const double Aside : {-8.0, 0.0, 8.0}) {
            Kid.Down(Shelf[Number - 1] + Vec2{Aside, 0});
            EXPECT_EQ(Taken(), std::vector{Number}) << "at " << Aside << " beside thing " << Number;
            Kid.Up();
            Kid.Wait(0.4);
        }
}

// She touches the hand far up its finger, down and to the right of the things it points at, and lets go short of the
// bag or beyond it.
TEST(School_Bag_Roughly, Is_Packed_By_A_Child_Who_Aims_Roughly)
{
    for (const Aim Rough : {Aim{40, -20}, Aim{40, 20}}) {
        Child Kid{At_Level(10, "School_Bag_Packing_View")};
        Kid.Aiming = Rough;
        EXPECT_NO_THROW(Play_To_Scene(Kid, "Sandwich_View")) << "letting go " << Rough.Past_The_End << " past the end";
    }
}

// The thin things of the middle shelf, each the last one left, are taken by a finger a little beside them.
struct A_Thin_Thing_Alone : testing::TestWithParam<int>
{
    Child Kid{At_Level(10, "School_Bag_Packing_View")};
};

TEST_P(A_Thin_Thing_Alone, Is_Taken_Twenty_Units_From_Its_Middle)
{
    const int Number = GetParam();
    const std::string File = "SBPV_Item_" + std::to_string(Number) + ".png";
    Kid.Wait(0.7);
    Kid.Drag(Hook, Bag);
    Kid.Tap(Bag);
    for (int Other = 1; Other <= std::ssize(Shelf); ++Other)
        if (Other != Number) {
            Kid.Drag(Shelf[Other - 1], Bag);
            Kid.Wait(0.4);
        }
    const auto On_Shelf = [](const Seen& Each) { return Each.At.y > 700; };
    ASSERT_EQ(std::ranges::count_if(Kid.See_All("SBPV_Item_*"), On_Shelf), 1) << "the others are not all packed";

    for (const Vec2 Aside : {Vec2{-20, 0}, Vec2{20, 0}, Vec2{-14, -14}, Vec2{14, 14}}) {
        const Vec2 Touch = Shelf[Number - 1] + Aside;
        Kid.Down(Touch);
        EXPECT_EQ(Kid.See(File)->At, Touch) << "not taken at " << Aside.x << ", " << Aside.y;
        Kid.Up();
        Kid.Wait(0.4);
    }
}

INSTANTIATE_TEST_SUITE_P(, A_Thin_Thing_Alone, testing::Values(4, 5, 6, 7));

} // namespace
} // namespace tindrel
