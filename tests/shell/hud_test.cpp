// The HUD, progression, ad pacing and the scene frame, tried on a level scene that has nothing else in it.
#include "shell/level_table.h"
#include "shell/mechanics/level.h"
#include "tests/support/play.h"

#include <gmock/gmock.h>

namespace tindrel {
namespace {

using testing::ElementsAre;

// One class plays both the level and its sub-scene, told apart by the name given to make_scene.
// That name sets IS_Print, and a sub-scene run leaves the analytics counts as they were.
struct Bare_Scene final : Layer
{
    static ScenePtr createScene() { return make_scene<Bare_Scene>("Bare_Scene"); }
    static ScenePtr createSubScene() { return make_scene<Bare_Scene>("Sub_Scene"); }

    bool init() override
    {
        Frame.Open({.Direction = 1, .IS_Print = scene().name() == "Bare_Scene"}, Hand, Panel);
        Frame.Start(*this);
        return true;
    }

    void onTouchesBegan() {}

    Scene_Frame Frame{*this};
    Hand_Indication* Hand = nullptr;
    Setting_Panel* Panel = nullptr;
};

// Kid is empty until Start builds it, so a test calls Start before anything else; Running()
// further needs a Bare_Scene as the running scene's first child.
struct Hud : testing::Test
{
    // The title reads the remote strings.
    void Start(int Level, int Sub_Level = 1, Desktop_Java::Answers Answers = {})
    {
        Kid.reset();
        Kid.emplace(Headless_Options{.Scene = "MainScreen", .Answers = std::move(Answers)});
        IS_MAIN = 0;
        Enter(Level, Sub_Level);
    }

    void Enter(int Level, int Sub_Level = 1)
    {
        Selected_Level = Level;
        Sub_Selected_Level = Sub_Level;
        director().replace(Bare_Scene::createScene);
        Kid->Frame();
    }

    static Bare_Scene& Running() { return dynamic_cast<Bare_Scene&>(*director().running_scene()->children().front()); }

    void Open_Exit_Popup()
    {
        Kid->Back();
        Kid->Wait(0.6);
        ASSERT_TRUE(PopupOpen);
    }

    void Complete()
    {
        Running().Frame.Finish_Level();
        Kid->Wait(5.6);
    }

    // Tells how long the fade into the next scene takes.
    Seconds Tap_And_Follow(const char* Button)
    {
        Kid->Tap(Button);
        EXPECT_TRUE(Kid->Wait_Until([&] { return Kid->Scene() != "Bare_Scene"; }, 3));
        // The clock starts when the scene's name has changed, not at the tap, so a wait before the
        // switch stays out of the result.
        const Seconds Began = Kid->Time();
        Kid->Wait_Until([] { return !director().changing(); }, 2);
        return Kid->Time() - Began;
    }

    // The place in the game that a tap leads to: level, sub-level and, once it is there, scene.
    void Expect_Way(Vec2 Button, int Level, int Sub_Level, std::string_view Scene)
    {
        // The numbers change at the tap, before the scene arrives, so a second tap that counted
        // would show here as one step too many.
        Kid->Tap(Button);
        Kid->Tap(Button); // must not count
        EXPECT_EQ(Selected_Level, Level);
        EXPECT_EQ(Sub_Selected_Level, Sub_Level);
        Kid->Wait_For_Scene(Scene, 6);
    }

    int Calls(const char* Method) const { return Kid->Count(Game_Event::Java_Call, Method); }

    std::optional<Child> Kid;
};

TEST_F(Hud, Fan_Opens_To_Its_Switches_And_Closes_Again)
{
    Start(4);
    Kid->Tap("BT_On_Music.png");
    EXPECT_TRUE(store().flag("MusicOn")) << "a tap on the closed fan is the settings button's";
    Kid->Wait(0.7);
    EXPECT_EQ(Kid->See("MenuBtn.png")->At, Vec2(145, 940));
    EXPECT_EQ(Kid->See("BT_On_Sound.png")->At, Vec2(335, 940));
    // The switch is tapped by its place, halfway between its neighbours at 145 and 335, so its
    // picture does not matter. One tap mutes the music, the next restores 0.02.
    for (const double Volume : {0.0, 0.02}) {
        Kid->Tap(Vec2{240, 940});
        Kid->Wait(0.4);
        EXPECT_EQ(audio().music_volume(), Volume);
    }
    Kid->Tap("Settings.png");
    Kid->Wait(0.9);
    // Closing blocks input for about a second: it is still off at 0.9 and back at 1.0, with the
    // sound switch drawn in to x 50.
    EXPECT_FALSE(director().takes_input());
    Kid->Wait(0.1);
    EXPECT_TRUE(director().takes_input());
    EXPECT_EQ(Kid->See("BT_On_Sound.png")->At, Vec2(50, 940));
}

TEST_F(Hud, Arrows_Follow_The_Level_Numbers)
{
    constexpr Vec2 Next{465, 940}, Back{50, 90};
    struct Case
    {
        int Level, Sub_Level;
        Vec2 Arrow;
        int To_Level, To_Sub_Level;
        const char* Scene;
    };
    // Level 1 steps through its sub-levels, so 1/1 leads to 1/2, whereas level 3 goes straight to
    // 4. Past level 14 the number becomes 15, and the level screen opens.
    for (const Case& Each : {Case{1, 1, Next, 1, 2, "Fruit_Collection_View"}, Case{1, 2, Back, 1, 1, "Dressup_View"},
                             Case{3, 1, Next, 4, 1, "Mom_Spa_View"}, Case{14, 1, Next, 15, 1, "LevelScreen"}}) {
        SCOPED_TRACE(Each.Scene);
        Start(Each.Level, Each.Sub_Level);
        Running().Panel->Level_Complete_Call();
        Kid->Wait(2.1);
        Running().Panel->Hide_All_Btn();
        Kid->Tap(Each.Arrow); // deaf while a tool is held
        Running().Panel->Show_All_Btn();
        Kid->Wait(1);
        EXPECT_EQ(Kid->Scene(), "Bare_Scene");
        Expect_Way(Each.Arrow, Each.To_Level, Each.To_Sub_Level, Each.Scene);
    }
}

TEST_F(Hud, Popups_Next_Follows_The_List_From_The_Level_Just_Played)
{
    struct Case
    {
        const char* Shown;
        int Level, Tapped_Place, To_Level, To_Sub_Level;
    };
    // With four flags the list is 12, 1, 14, 4. Places count from one: hidden level 13, tapped at
    // place 2, goes on to place 3, level 14. With no flags, 2 follows 4 in the full order.
    const char* const Four = "true,true,true,true";
    for (const Case& Each : {
             Case{Four, 12, 1, 1, 1},  // level 1 starts at the dress-up
             Case{Four, 14, 1, 4, 4},  // an arrow has led on from the place that was tapped
             Case{Four, 4, 4, 12, 4},  // the list wraps
             Case{Four, 13, 2, 14, 4}, // a hidden level goes on from the place that was tapped
             Case{"", 4, 0, 2, 4},     // a visibility that hides all shows the whole order
         }) {
        SCOPED_TRACE(Each.Level);
        Start(Each.Level, 4,
              {{"Show_Level_call:0", "12,1,14,4,2,3,5,6,7,8,9,10,11,13"}, {"Show_Level_call:2", Each.Shown}});
        Click_LVL = Each.Tapped_Place;
        Complete();
        Expect_Way(Kid->See("LC_NEXT.png")->At, Each.To_Level, Each.To_Sub_Level, Level_Head_Name(Each.To_Level));
    }
}

TEST_F(Hud, Replay_Opens_The_Same_Part_Again_With_No_Interstitial)
{
    Start(1, 4, {{"isConnectedToInternet", "true"}});
    Complete();
    EXPECT_NEAR(Tap_And_Follow("LC_REPLAY.png"), 0.5, 0.04);
    EXPECT_EQ(Kid->Scene(), "Toy_Collection_View");
    EXPECT_EQ(Calls("interstitialAd"), 0);
    EXPECT_TRUE(director().takes_input());
    EXPECT_FALSE(PopupOpen);
}

TEST_F(Hud, Interstitial_Needs_Its_Delay_And_A_Connection)
{
    struct Case
    {
        const char* Online;
        Seconds Played;
        int Ads;
    };
    // Complete adds 5.6 to the time played: 20 makes 25.6, short of the delay of 30, while 25
    // makes 30.6 and the ad is due unless the phone is offline.
    for (const Case& Each : {Case{"true", 20, 0}, Case{"true", 25, 1}, Case{"false", 25, 0}}) {
        Start(4, 1, {{"isConnectedToInternet", Each.Online}, {"Show_Level_call:3", "30"}});
        Kid->Wait(Each.Played);
        Complete();
        EXPECT_NEAR(Tap_And_Follow("LC_Level.png"), 1 - Each.Ads, 0.02);
        EXPECT_EQ(Calls("interstitialAd"), Each.Ads);
        // Without an ad the counter has run since the start and matches Kid's clock; showing one
        // puts it back to 0.
        EXPECT_NEAR(Full_Ad_CNT, Each.Ads ? 0 : Kid->Time(), 0.1) << "two scenes in a fade count once";
    }
}

TEST_F(Hud, Banner_Comes_After_Its_Delay_And_Squeezes_The_Scene)
{
    Start(4, 1, {{"Show_Level_call:4", "3"}, {"bannerHeight", "100"}});
    Kid->Wait(4);
    EXPECT_EQ(Calls("bannerAdTop"), 0);
    Open_Exit_Popup();
    EXPECT_EQ(Calls("showRectangleBanner"), 1);
    Kid->Tap("STN_MORE.png");
    Kid->Wait(1.1);
    EXPECT_EQ(Calls("moreApps"), 1);
    EXPECT_EQ(Calls("bannerAdTop"), 1);
    // A banner of height 100 scales the scene by 1 - 100 / 1136 = 0.91197, so the button's y goes
    // from 940 to about 857.25.
    EXPECT_NEAR(Kid->See("Settings.png")->At.y, 940 * 0.91197, 0.01);
}

TEST_F(Hud, Reports_Level_Heads_And_Asks_For_A_Review_From_The_Fourth_Popup_On)
{
    Start(13);
    Complete();
    EXPECT_THAT(Kid->Names(Game_Event::Analytics_Screen), ElementsAre("Baby_Room_Cleaning_Screen"));
    EXPECT_THAT(Kid->Names(Game_Event::Analytics_Event),
                ElementsAre("Baby_Room_Cleaning_Start", "Baby_Room_Cleaning_End"));

    // Level 13 opened the first popup, so these four are the second to the fifth: nothing is asked
    // at the second and third, and the fourth and fifth add one request each.
    for (const int Asked : {0, 0, 1, 2}) {
        director().replace(Bare_Scene::createSubScene);
        Kid->Frame();
        Complete();
        EXPECT_EQ(Calls("Review_Popup"), Asked);
    }
    EXPECT_EQ(Kid->Count(Game_Event::Analytics_Event), 2);
}

TEST_F(Hud, Complete_Popup_Takes_The_Exit_Popups_Place)
{
    Start(4);
    Open_Exit_Popup();
    Complete();
    // Back must not bring the exit popup over the complete one; NoBtn.png in sight would mean that
    // it stayed or returned.
    Kid->Back();
    Kid->Wait(1);
    EXPECT_FALSE(Kid->See("NoBtn.png"));
    Tap_And_Follow("LC_Level.png");
    EXPECT_EQ(Kid->Scene(), "LevelScreen");
}

TEST_F(Hud, Push_And_Pop_Leave_No_Exit_Popup_Open)
{
    Start(3);
    Open_Exit_Popup();
    Running().Frame.Push(Bare_Scene::createSubScene);
    Kid->Wait_For_Scene("Sub_Scene");
    Open_Exit_Popup();
    Running().Frame.Return_To_Hub();
    Kid->Wait_For_Scene("Bare_Scene", 1.4);
    EXPECT_FALSE(PopupOpen);
    EXPECT_FALSE(Kid->See("ExitText.png"));
    EXPECT_EQ(Kid->Names(Game_Event::Java_Call).back(), "rectangleBannerHide");
    // The helper asserts that the popup opens, which shows that the hub still answers Back after
    // the pop.
    Open_Exit_Popup();
}

TEST_F(Hud, Yes_Wins_Over_A_Pending_Pop_And_Lets_Go_Of_The_Hub)
{
    Start(3);
    Running().Frame.Push(Bare_Scene::createSubScene);
    Kid->Wait_For_Scene("Sub_Scene");
    Open_Exit_Popup();
    Running().Frame.Return_To_Hub();
    Kid->Wait(1.2);
    Kid->Tap("YesBtn.png");
    Kid->Wait_For_Scene("LevelScreen", 5);
    // If the hub were still beneath, this pop would bring Bare_Scene back.
    director().pop();
    Kid->Frame();
    EXPECT_EQ(Kid->Scene(), "LevelScreen");
}

TEST_F(Hud, Leaving_Scene_Opens_No_Popup_And_Leaves_No_Loop)
{
    Start(10);
    Running().Frame.Finish_Level();
    // The loop is due at 5, half a second after the scene is told to leave at 4.5; it must not
    // sound on in the next one.
    Running().run(wait(5), call([] { audio().loop("ClockSound.mp3"); }));
    Kid->Wait(4.5);
    Running().Frame.Hand_Over_After(0, Bare_Scene::createSubScene);
    Kid->Wait_For_Scene("Sub_Scene");
    EXPECT_FALSE(PopupOpen);
    EXPECT_FALSE(Kid->Hears_Loop());
}

TEST_F(Hud, Hand_Slides_Its_Rounds_And_Is_Parked_After_Them)
{
    Start(4);
    Running().Hand->OneWayMove({100, 100}, {400, 600}, 0, 1, 0.5, 2);
    Kid->Wait(0.9);
    EXPECT_FALSE(Kid->Hand());
    Kid->Wait(0.2);
    const auto Way = Kid->Watch_Hand();
    ASSERT_TRUE(Way);
    EXPECT_LT((Way->first - Vec2{100, 100}).length(), 15);
    EXPECT_EQ(Way->second, Vec2(400, 600));
    Kid->Wait(2.6);
    // Parked at (1000, 1000), the hand is beyond the design width of 640, so Peek_All is used to
    // find it.
    EXPECT_EQ(Kid->Peek_All("Hand_Indication.png").front().At, Vec2(1000, 1000));
}

TEST_F(Hud, Bar_Fills_After_Its_Rubs_And_Slides_To_The_Wanted_State)
{
    Start(4);
    Progress_Bar Progress;
    Progress.Create(Running());
    // A repeated wish changes nothing: of the three calls for in, the last follows another one,
    // which leaves two sounds.
    for (const bool In : {true, false, false, true, true}) {
        Progress.Set_In(In);
        Kid->Wait(0.2);
    }
    // 51 rubs add up to 99.99999996, a hair below 100, and must still fill the bar; 50 make about
    // 98.04 and must not.
    for (int Rub = 1; Rub <= 51; ++Rub) {
        Progress.Rub_At_Once(1.960784313);
        EXPECT_EQ(Progress.Is_Full(), Rub == 51);
    }
    Kid->Wait(0.2);
    EXPECT_EQ(Progress.Back->position(), Progress_Bar::On_The_Right);
    EXPECT_EQ(Kid->Heard("PanelIn.mp3"), 2);
}

} // namespace
} // namespace tindrel
