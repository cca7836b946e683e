#include "tests/support/play.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace tindrel {
namespace {

struct Shop_Case
{
    const char* Scene;
    int Sub_Level;
    const char* Goods;
    int Stock;
    int Deliveries_To_End;
    Seconds Until_Burst;
    bool On_Tablet = false;
};

constexpr Vec2 Trolley{397, 290};

struct Shops : testing::TestWithParam<Shop_Case>
{
    static Headless_Options In_The_Shop()
    {
        Headless_Options Options = At_Level(1, GetParam().Scene);
        Options.Sub_Level = GetParam().Sub_Level;
        if (GetParam().On_Tablet)
            Options.Window = {1536, 2048};
        return Options;
    }

    Child Kid{In_The_Shop()};

    int Bought() const { return Kid.Heard("PanelOut.mp3"); }
    // The bubble's picture, or that of a thing in the hand, which is in front of it.
    std::string Foremost() const { return Kid.See(GetParam().Goods).value().File; }

    // Where the hand first shows.
    Vec2 Wanted_Place()
    {
        EXPECT_TRUE(Kid.Wait_For_Hand(6));
        return Kid.Hand().value_or(Vec2{});
    }

    // On a thing that is still on sale, and is not the wanted one.
    Vec2 Other_Place(Vec2 Wanted) const
    {
        for (const Seen& Thing : Kid.Peek_All(GetParam().Sub_Level == 2 ? "FCV_Fruit_Click.png" : GetParam().Goods))
            if (!Thing.Box.contains(Wanted))
                return Thing.At;
        return {};
    }
};

TEST_P(Shops, Take_Only_The_Wanted_Thing_And_Only_In_The_Trolley)
{
    Kid.Wait(5.15);
    Kid.Tap(Other_Place({}));
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 0) << "taken while she arrived";

    const Vec2 Wanted = Wanted_Place();
    const Vec2 Other = Other_Place(Wanted);
    const std::size_t On_Show = Kid.See_All(GetParam().Goods).size();
    for (const auto& [From, To] : {std::pair{Other, Trolley}, {Wanted, {560, 700}}}) {
        Kid.Drag(From, To);
        Kid.Tap(Other); // too soon
        EXPECT_EQ(Wanted_Place(), Wanted);
        EXPECT_EQ(Kid.See_All(GetParam().Goods).size(), On_Show);
    }
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 2);
    EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), 2);
    EXPECT_FALSE(Kid.See("FCV_Fruit_Click.png"));
    EXPECT_EQ(Bought(), 0);

    Kid.Drag(Wanted, Trolley);
    Kid.Tap(Wanted);
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 3) << "bought twice";
    Kid.Drag(Other, Trolley, 0.1);
    Kid.Wait(0.6);
    EXPECT_EQ(Bought(), 1);
    EXPECT_FALSE(Kid.Hand()) << "points at what is bought already";
}

TEST_P(Shops, End_The_Level_Once_After_Their_Number_Of_Deliveries)
{
    Play_Until_Frame(Kid, [&] { return Bought() == GetParam().Deliveries_To_End; });
    const Seconds Delivered = Kid.Time();
    ASSERT_TRUE(Kid.Wait_Until([&] { return Kid.Heard("View_Done_Particle.mp3") == 1; }, 2));
    EXPECT_NEAR(Kid.Time() - Delivered, GetParam().Until_Burst, 0.05);

    const bool Is_Last = GetParam().Sub_Level == 4;
    ASSERT_TRUE(Kid.Wait_Until([&] { return Is_Last ? Level_Is_Over(Kid) : Kid.Heard("Button_Scale.mp3") == 1; }, 6));
    EXPECT_NEAR(Kid.Time() - Delivered, GetParam().Until_Burst + (Is_Last ? 5 : 2), 0.05);
    EXPECT_EQ(Kid.Count(Game_Event::Analytics_Event), 0);
}

// The toy shop's popup comes before its shelves are empty.
using Shops_With_An_Arrow = Shops;

TEST_P(Shops_With_An_Arrow, Sell_Each_Thing_Once_And_Then_She_Leaves)
{
    std::set<std::string> Wishes;
    while (Bought() < GetParam().Stock - 1) {
        const Vec2 Wanted = Wanted_Place();
        const std::string Wish = Foremost();
        const int Before = Bought();
        Kid.Down(Wanted);
        ASSERT_EQ(Foremost(), Wish);
        Kid.Slide_To(Trolley);
        Kid.Up();
        ASSERT_EQ(Bought(), Before + 1);
        Wishes.insert(Wish);
    }

    // The last thing is in the hand before she asks for it.
    for (const Seen& Thing : Kid.Peek_All(GetParam().Sub_Level == 2 ? "FCV_Fruit_Click.png" : GetParam().Goods))
        if (Kid.See("Settings.png"))
            Kid.Down(Thing.At);
    Wishes.insert(Foremost());
    Kid.Slide_To(Trolley, 1.3);
    Kid.Up();
    EXPECT_EQ(Bought(), GetParam().Stock);
    EXPECT_EQ(std::ssize(Wishes), GetParam().Stock);

    EXPECT_FALSE(Kid.Wait_For_Hand(7)) << "points at an empty shelf";
    EXPECT_FALSE(Kid.See("Mom_Dressup.json"));
    EXPECT_FALSE(Kid.See(GetParam().Goods));
    EXPECT_EQ(Kid.Heard("View_Done_Particle.mp3"), 1);
}

// The groceries stand close, with boxes wider than their pictures, yet a press on one's middle or beside it takes that
// one. She presses while the hand is faded, for a press on the hand takes what it points at.
TEST(Food_Shop, A_Press_On_A_Things_Middle_Or_Beside_It_Takes_That_Thing)
{
    Headless_Options Options = At_Level(1, "Food_Collection_View");
    Options.Sub_Level = 3;
    Child Kid{Options};
    ASSERT_TRUE(Kid.Wait_For_Hand(6));
    // The wish's bubble shows one of them again, in front.
    std::vector<Seen> Shelf;
    for (const Seen& Each : Kid.See_All("FCV_Food_Item_*"))
        if (std::ranges::none_of(Shelf, [&](const Seen& Other) { return Other.File == Each.File; }))
            Shelf.push_back(Kid.Peek(Each.File));
    ASSERT_EQ(Shelf.size(), 28);
    for (const Seen& Thing : Shelf)
        for (const double Aside : {-8.0, 0.0, 8.0}) {
            ASSERT_TRUE(Kid.Wait_Until([&] { return !Kid.Hand(); }, 3));
            Kid.Down(Thing.Middle() + Vec2{Aside, 0});
            std::vector<std::string> Taken;
            for (const Seen& Each : Shelf)
                if (!Kid.Peek(Each.File).Shown)
                    Taken.push_back(Each.File);
            EXPECT_EQ(Taken, std::vector{Thing.File}) << "at " << Aside << " beside its middle";
            Kid.Up();
            Kid.Wait(0.4);
        }
}

constexpr Shop_Case Fruit{"Fruit_Collection_View", 2, "FCV_Item_*", 12, 7, 1};
constexpr Shop_Case Food{"Food_Collection_View", 3, "FCV_Food_Item_*", 28, 11, 0};
constexpr Shop_Case Toys{"Toy_Collection_View", 4, "TCV_Thumb_*", 15, 7, 0};
// The margin moves the groceries, and the hand further still: it must not land on a neighbour.
constexpr Shop_Case Wide_Food{"Food_Collection_View", 3, "FCV_Food_Item_*", 28, 11, 0, true};
constexpr auto Scene_Of = [](const auto& Case) {
    return Case.param.Scene + std::string(Case.param.On_Tablet ? "_On_A_Tablet" : "");
};

// Where the cog lies over a thing for sale, a press on the cog opens the fan alone, and the rest of the thing can
// still be taken.
using Shops_Under_The_Cog = Shops;

TEST_P(Shops_Under_The_Cog, Leave_What_Lies_Under_It_To_The_Cog)
{
    Kid.Wait(6);
    const Seen Cog = Kid.See("Settings.png").value();
    const auto Overlap = [&](const Seen& Thing) {
        const double Wide = std::min(Thing.Box.right(), Cog.Box.right()) - std::max(Thing.Box.x, Cog.Box.x);
        const double High = std::min(Thing.Box.top(), Cog.Box.top()) - std::max(Thing.Box.y, Cog.Box.y);
        return Rect{std::max(Thing.Box.x, Cog.Box.x), std::max(Thing.Box.y, Cog.Box.y), Wide, High};
    };
    std::optional<Seen> Under;
    for (const Seen& Thing : Kid.See_All(GetParam().Goods))
        if (const Rect Shared = Overlap(Thing); !Shared.empty() && Shared.width * Shared.height > 100)
            Under = Thing;
    ASSERT_TRUE(Under) << "the cog lies over nothing for sale";

    Kid.Down(Overlap(*Under).middle());
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 1);
    EXPECT_TRUE(Kid.Holds_Nothing());
    Kid.Up();
    Kid.Wait(1);
    EXPECT_GT((Kid.See("BT_O*").value().At - Cog.At).length(), 1) << "the fan did not open";
    Kid.Tap(Cog.At);
    Kid.Wait(1);

    Kid.Down({Under->Middle().x, Under->Box.y + 5});
    EXPECT_FALSE(Kid.Holds_Nothing()) << "the rest of it cannot be taken";
    Kid.Up();
}

INSTANTIATE_TEST_SUITE_P(, Shops, testing::Values(Fruit, Food, Toys), Scene_Of);
INSTANTIATE_TEST_SUITE_P(, Shops_Under_The_Cog, testing::Values(Food, Toys), Scene_Of);
INSTANTIATE_TEST_SUITE_P(, Shops_With_An_Arrow, testing::Values(Fruit, Food, Wide_Food), Scene_Of);

} // namespace
} // namespace tindrel
