// The launch, the two loading screens, the title and the level list.
#include "shell/app.h"
#include "shell/globals.h"
#include "tests/support/play.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

namespace tindrel {
namespace {

using testing::ElementsAre;

// Gives the first argument of the first firebaseEvent, or an empty string if there was none. That
// argument must exist and be a string, or at() or std::get throws.
std::string Loading_Report(const Child& Kid)
{
    for (const Game_Event& Event : Kid.Events)
        if (Event.Name == "firebaseEvent")
            return std::get<std::string>(Event.Arguments.at(0));
    return "";
}

TEST(Launch, Fits_The_Window_And_Keeps_Level_Props_And_The_Hud_On_It)
{
    struct Case
    {
        Size Window;
        double Scale_X, Scale_Y, Gap_Width, Gap_Height, Level_Gap, Hud_Row;
    };
    // The tighter side of the window sets the fit to 640 by 1136. For 1080 by 2340 the factor is
    // 1080 / 640 = 1.6875, which makes the height 1386.67 units: the gap is (1386.67 - 1136) / 2 =
    // 125.33 and the scale 1136 / 1386.67 = 0.8192. The tablet is tighter in height, so its gap
    // and scale are in the width.
    for (const Case& Each :
         {Case{{640, 1136}, 1, 1, 0, 0, 0, 940}, Case{{1080, 2340}, 1, 0.8192, 0, 125.33, 0, 1065},
          Case{{1080, 2640}, 1, 0.7261, 0, 214.22, 0, 1090}, Case{{1536, 2048}, 0.7512, 1, 106, 0, 20, 940}}) {
        const Child Kid({.Scene = "Mom_Spa_View", .Window = Each.Window});
        SCOPED_TRACE(Each.Window.height);
        EXPECT_NEAR(Max_ScaleX, Each.Scale_X, 1e-4);
        EXPECT_NEAR(Max_ScaleY, Each.Scale_Y, 1e-4);
        EXPECT_NEAR(Max_Gap_WIDTH, Each.Gap_Width, 0.01);
        EXPECT_NEAR(Max_Gap_HEIGHT, Each.Gap_Height, 0.01);
        EXPECT_EQ(Level_Gap_Width(), Each.Level_Gap);
        EXPECT_EQ(Kid.See("Settings.png")->At, Vec2(50, Each.Hud_Row));
    }
}

TEST(Launch, The_Nursery_Fills_A_Tablet_And_A_Tall_Phone)
{
    for (const Size Window : {Size{1536, 2048}, Size{1080, 2640}}) {
        const Child Kid({.Scene = "LevelScreen", .Window = Window});
        for (const char* File : {"MS_Bg.png", "CM_Black_Screen.png"})
            EXPECT_TRUE(Kid.See(File)->Box.contains({0, 0})) << File << " at a height of " << Window.height;
    }
}

TEST(Launch, Switches_Outlast_The_Run)
{
    // The process number keeps test runs at the same time off one another's file.
    const std::string File = testing::TempDir() + "tindrel-switches-" + std::to_string(getpid());
    {
        Child Kid({.Scene = "MainScreen", .Settings = File});
        EXPECT_EQ(store().number("Bag_Value"), 1);
        EXPECT_EQ(audio().music_volume(), 0.05);
        EXPECT_EQ(audio().effects_volume(), 1);
        Kid.Wait(4);
        Kid.Tap("BT_On_Sound.png");
        Kid.Tap("BT_On_Music.png");
    }
    // The block above has ended the first game, so this one has to start from the file. Effects
    // that are switched off are at 0.001, not 0.
    const Child Kid({.Scene = "MainScreen", .Settings = File});
    EXPECT_EQ(audio().music_volume(), 0);
    EXPECT_EQ(audio().effects_volume(), 0.001);
    std::filesystem::remove(File);
}

TEST(Launch, Time_In_The_Background_Does_Not_Count)
{
    Child Kid({});
    // Wait returns only as Time() advances, so the harness clock runs on while the loading stands
    // still: it takes 7 seconds and at most 1.1 more, without these 20.
    App::Enter_Background();
    Kid.Wait(20);
    App::Enter_Foreground();
    Kid.Wait(7);
    EXPECT_EQ(Kid.Scene(), "Loading_Screen");
    EXPECT_EQ(Kid.Count(Game_Event::Music), 1);
    Kid.Wait_For_Scene("MainScreen", 1.1);
}

TEST(Loading, Hurries_Once_An_Interstitial_Is_Loaded)
{
    for (const auto& [Loaded, Length, Report] : {std::tuple{"YES", 8.0, "Below60"}, {"NO", 62.6, "Above60"}}) {
        Child Kid({.Answers = {{"isLoadinterstitialAd", Loaded}, {"CheckConsent", "NO"}}});
        Kid.Wait_For_Scene("MainScreen", 70);
        // The tolerance is a little over one frame of 1/60 second, as scene changes are noticed
        // between frames.
        EXPECT_NEAR(Kid.Time(), Length, 0.02);
        EXPECT_EQ(Loading_Report(Kid), Report);
        EXPECT_EQ(Kid.Count(Game_Event::Java_Call, "AppOpenMethod"), 1);
    }
}

TEST(Loading, Waits_For_Consent_While_Online)
{
    Child Kid({.Answers = {{"CheckConsent", "NO"}, {"isConnectedToInternet", "true"}}});
    Kid.Wait(30);
    EXPECT_EQ(Kid.See("GCV_Progress_Up.png")->Percent, 0);
    // Changed while the game runs, so the loading has to ask again rather than keep its first
    // answer.
    Kid.Game.Answers()["CheckConsent"] = "YES";
    Kid.Wait_For_Scene("MainScreen", 5.2);
}

TEST(Loading, The_Middle_One_Opens_Only_The_First_Eleven_Levels)
{
    // 0 and 12 lie just outside 1 to 11 and have to stay where they are; 4 stands for the levels
    // inside.
    for (const auto& [Level, Reached] : {std::pair{4, "Mom_Spa_View"}, {12, "Middle_Loading"}, {0, "Middle_Loading"}}) {
        Child Kid({.Scene = "Middle_Loading", .Level = Level});
        Kid.Wait(6.1);
        EXPECT_EQ(Kid.Scene(), Reached);
    }
}

TEST(Title, Back_Key_Asks_Before_It_Ends_The_App)
{
    Child Kid({.Scene = "MainScreen"});
    Kid.Wait(4);
    Kid.Back();
    Kid.Wait(0.6);
    Kid.Tap(Vec2{105, 230});
    EXPECT_TRUE(store().flag("SoundOn")) << "the title takes no touch under the popup";
    Kid.Back();
    Kid.Wait(0.6);
    EXPECT_FALSE(PopupOpen);
    // The second Back closed the popup, so a third is needed before Yes can be tapped.
    Kid.Back();
    Kid.Wait(0.6);
    Kid.Tap("YesBtn.png");
    EXPECT_TRUE(director().has_quit());
}

TEST(Level_List, Shows_The_Configured_Levels_And_Takes_One_Tap_From_Four_Seconds_On)
{
    // The flags go with the order by place: true, false, true on 9, 1, 4 leaves 9 and 4, and the
    // levels without a flag are not shown.
    Child Kid({.Scene = "MainScreen",
               .Answers = {{"Show_Level_call:0", "9,1,4,2,3,5,6,7,8,10,11,12,13,14"},
                           {"Show_Level_call:2", "true,false,true"}}});
    Kid.Wait(4);
    Kid.Tap("MS_Play.png");
    // Not Wait_For_Scene, which would also wait for the list to take touches, the very moment that
    // is timed here.
    ASSERT_TRUE(Kid.Wait_Until([&] { return Kid.Scene() == "LevelScreen"; }, 2));
    Kid.Wait(3.95);
    EXPECT_FALSE(director().takes_input());
    Kid.Wait(0.07);

    const std::vector<Seen> Thumbs = Kid.See_All("LS_Level_Thumb_*");
    ASSERT_EQ(Thumbs.size(), 2u);
    EXPECT_EQ(Kid.See("LS_Level_Thumb_9.png")->At.x, 180);
    Kid.Tap("LS_Level_Thumb_4.png");
    // This second tap must have no effect: Click_LVL 2 belongs to 4, as 9 comes first in the list.
    Kid.Tap("LS_Level_Thumb_9.png");
    Kid.Wait_For_Scene("Mom_Spa_View");
    EXPECT_EQ(Click_LVL, 2);
}

TEST(Level_List, Leads_Back_To_The_Title_By_Its_Button_And_By_The_Key)
{
    Child Kid({});
    Launch_To_List(Kid);
    Kid.Tap("STN_Back_Button.png");
    Launch_To_List(Kid);
    Kid.Back();
    Kid.Wait_For_Scene("MainScreen");
    EXPECT_THAT(Kid.Names(Game_Event::Scene_Shown),
                ElementsAre("Loading_Screen", "MainScreen", "LevelScreen", "MainScreen", "LevelScreen", "MainScreen"));
    EXPECT_EQ(Kid.Count(Game_Event::Analytics_Event), 0);
}

} // namespace
} // namespace tindrel
