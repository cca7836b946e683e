/*
 * Plays the third level through a simulated child and checks the meal, in which dishes are fetched
 * from other scenes and finished back at the table. The first test plays whole levels under
 * different seeds, while the others stop partway to try touches that come early, miss or repeat.
 * Results are read from the recorded events and from the pictures in view.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>
#include <set>

namespace tindrel {
namespace {

constexpr Vec2 Spoon{360, 455};
constexpr Vec2 Mouth{365, 745};

TEST(Meal, Asks_For_Each_Dish_Once_In_Any_Order_And_Ends_Eight_Seconds_After_The_Last)
{
    std::set<std::string> Last_Dishes;
    // Seeds are tried until each of the four dishes has come last at least once, or until forty
    // levels have been played.
    for (unsigned Seed = 1; Seed <= 40 && Last_Dishes.size() < 4; ++Seed) {
        SCOPED_TRACE(Seed);
        Headless_Options Options = At_Level(3);
        Options.Seed = Seed;
        Child Kid(Options);
        Play_Level(Kid);

        for (const char* Dish : {"Juice_View", "Milk_View", "Sandwich_View", "Soup_View"})
            EXPECT_EQ(Kid.Count(Game_Event::Scene_Shown, Dish), 1) << Dish;
        EXPECT_EQ(Kid.Heard("snd_drink_syrup.mp3"), 5) << "two glasses and three spoonfuls";
        EXPECT_EQ(Kid.Count(Game_Event::Analytics_Event), 1) << "the start, and no end";
        Seconds Last_Mouthful = 0;
        for (const Game_Event& Event : Kid.Events)
            if (Event.Name == "eat.mp3" || Event.Name == "snd_drink_syrup.mp3")
                Last_Mouthful = Event.Time;
        EXPECT_NEAR(Kid.Time() - Last_Mouthful, 8, 0.2);
        // The final entry is the scene the level returns to after the last dish, so that dish is
        // the entry before it.
        Last_Dishes.insert(Kid.Names(Game_Event::Scene_Shown).end()[-2]);
    }
    EXPECT_EQ(Last_Dishes.size(), 4u);
}

TEST(Meal, Dish_Comes_Only_After_The_Return_From_The_Kitchen)
{
    Child Kid(At_Level(3));
    Kid.Wait(1.3);
    Kid.Tap("MEV_Popup.png");
    Kid.Wait(0.5);
    Kid.Drag(Spoon, Mouth);
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 0);

    // The scene has to be left first: it is already the current one, so waiting for it straight
    // away could end at once.
    Play_Until_Frame(Kid, [&] { return Kid.Scene() != "Mom_Eating_View"; });
    Play_To_Scene(Kid, "Mom_Eating_View");
    EXPECT_FALSE(Kid.See("MEV_Table_Item_*") || Kid.See("MEV_Table_Blank_Spoon.png"));
    Kid.Wait(0.5);
    EXPECT_TRUE(Kid.See("MEV_Table_Item_*") || Kid.See("MEV_Table_Blank_Spoon.png"));
    EXPECT_TRUE(Kid.Hand());
}

TEST(Meal, Spoon_Is_Taken_Where_The_Hand_Sets_Off)
{
    Child Kid(At_Level(3));
    Play_Until_Frame(Kid, [&] { return Kid.See("MEV_Table_Blank_Spoon.png") && Kid.Hand(); });
    Kid.Down(*Kid.Hand());
    EXPECT_TRUE(Kid.See("MEV_Spoon_Soup.png"));
}

TEST(Meal, Spoonful_That_Misses_Goes_Back_Into_The_Bowl)
{
    Child Kid(At_Level(3));
    Play_To_Picture(Kid, "MEV_Table_Blank_Spoon.png");
    const int Praises = Kid.Praises();
    const auto Soup_Width = [&] { return Kid.See("Bowl_Soup.png")->Box.width; };
    const double Full = Soup_Width();

    // A spoonful takes a fifth of the full width. In the first round the miss leaves 0.8 + 0.2 =
    // 1.0, and the two drags to the mouth leave 0.8 and not 0.6, because the second is ignored.
    for (const double Left : {0.8, 0.6}) {
        Kid.Drag(Spoon, {100, 500});
        Kid.Wait(0.5);
        EXPECT_NEAR(Soup_Width() / Full, Left + 0.2, 0.001);
        EXPECT_TRUE(Kid.Hand());
        Kid.Drag(Spoon, Mouth);
        Kid.Drag(Spoon, Mouth); // while it is still at her mouth
        Kid.Wait(4);
        EXPECT_NEAR(Soup_Width() / Full, Left, 0.001);
    }
    EXPECT_EQ(Kid.Praises(), Praises);

    // The third spoonful clears the bowl away, and the whole soup earns a single praise.
    Kid.Drag(Spoon, Mouth);
    Kid.Wait(2);
    EXPECT_EQ(Kid.Praises(), Praises + 1);
    EXPECT_FALSE(Kid.See("Soup_Bowl_Back.png") || Kid.See("MEV_Table_Blank_Spoon.png"));
}

} // namespace
} // namespace tindrel
