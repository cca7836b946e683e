// What holds for every level and every scene. TINDREL_SEEDS=N fiddles with N seeds in place of the usual few, and
// TINDREL_SEED=N with just that one.
#include "tests/support/play.h"

#include <gtest/gtest.h>
#include <set>

namespace tindrel {
namespace {

TEST(Whole_Game, Plays_From_The_Launch_Through_All_Levels_In_One_Run)
{
    Child Kid({});
    Launch_To_List(Kid);
    Play_All_Levels(Kid);
    // The comparison works both ways: a scene of the normal run that never showed fails, and so
    // does one that stands apart but showed up.
    for (const Player& Each : Players())
        EXPECT_EQ(Kid.Count(Game_Event::Scene_Shown, Each.Scene) > 0, !Each.Stands_Apart) << Each.Scene;
    EXPECT_FALSE(Kid.Hears_Loop());
}

class Every_Level : public testing::TestWithParam<int>
{
protected:
    static void Play_From_The_List(const Headless_Options& Options, Aim Aiming = {})
    {
        Child Kid(Options);
        // Set before the launch, so the menus are touched with the same aim as the level.
        Kid.Aiming = Aiming;
        Launch_To_List(Kid);
        Choose_Level(Kid, GetParam());
        Play_Level(Kid);
        Leave_To_List(Kid);
        EXPECT_FALSE(Kid.Hears_Loop());
    }
};

TEST_P(Every_Level, Plays_To_Its_End)
{
    Play_From_The_List({});
}

TEST_P(Every_Level, Ends_On_A_Tablet)
{
    Play_From_The_List({.Window = {1536, 2048}, .Seed = 2});
}

TEST_P(Every_Level, Ends_On_A_Tall_Phone)
{
    Play_From_The_List({.Window = {1080, 2640}, .Seed = 3});
}

TEST_P(Every_Level, Ends_Under_A_Banner_With_Interstitials_Due)
{
    Play_From_The_List({.Answers = {{"bannerHeight", "100"}, {"isConnectedToInternet", "true"}}, .Seed = 4});
}

// She cannot aim to a unit: a tap on the hand's finger and a drop a little off the end of its way still work.
TEST_P(Every_Level, Ends_When_She_Touches_Up_The_Finger_And_Lets_Go_Short)
{
    Play_From_The_List({.Seed = 5}, {.Up_The_Finger = 12, .Past_The_End = -19});
}

TEST_P(Every_Level, Ends_When_She_Lets_Go_Beyond_The_Hand)
{
    Play_From_The_List({.Seed = 6}, {.Past_The_End = 19});
}

// The set keeps one entry for a level with several scenes, such as level 9, so that level is not
// played again for each of them.
std::set<int> Levels_With_Players()
{
    std::set<int> Levels;
    for (const Player& Each : Players())
        if (!Each.Stands_Apart)
            Levels.insert(Each.Level);
    return Levels;
}

// Googletest calls the generator when it registers these tests in InitGoogleTest, not while static
// objects are being built.
INSTANTIATE_TEST_SUITE_P(, Every_Level, testing::ValuesIn(Levels_With_Players()), testing::PrintToStringParamName());

using Every_Scene = testing::TestWithParam<Player>;

// TINDREL_SEED replaces the whole list, the player's own seeds included. Otherwise those come
// first, followed by 1 to N: own seed 17 with TINDREL_SEEDS=5 gives 17, 1, 2, 3, 4, 5. Text that
// is no number reads as 0, which leaves just the own seeds, or runs seed 0 for TINDREL_SEED.
std::vector<unsigned> Seeds_For(const Player& Own)
{
    if (const char* Only = std::getenv("TINDREL_SEED"))
        return {static_cast<unsigned>(std::atoi(Only))};
    const char* const Wanted = std::getenv("TINDREL_SEEDS");
    std::vector<unsigned> Seeds = Own.Seeds;
    for (int Seed = 1; Seed <= (Wanted ? std::atoi(Wanted) : 3); ++Seed)
        Seeds.push_back(Seed);
    return Seeds;
}

// Checks nothing itself: a scene that can no longer be finished has to show as an exception, which
// the caller turns into a failure for that seed.
void Finish_After_Fiddling(const Player& Own, unsigned Seed)
{
    // A scene that stands apart is opened by its name, since playing the levels in order does not
    // lead to it.
    Headless_Options Options = At_Level(Own.Level, Own.Stands_Apart ? Own.Scene : "");
    Options.Seed = Seed;
    Child Kid(Options);
    Play_To_Scene(Kid, Own.Scene);
    Fiddle(Kid, Seed);
    Play_Level(Kid);
    Leave_To_List(Kid);
}

TEST_P(Every_Scene, Can_Be_Finished_After_Random_Touches)
{
    for (const unsigned Seed : Seeds_For(GetParam()))
        EXPECT_NO_THROW(Finish_After_Fiddling(GetParam(), Seed)) << "seed " << Seed;
}

// Scene names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, Every_Scene, testing::ValuesIn(Players()),
                         [](const auto& Case) { return Case.param.Scene; });

} // namespace
} // namespace tindrel
