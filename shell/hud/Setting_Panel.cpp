/*
 * Builds the HUD for the current level and turns presses and the back key into fan moves, popups
 * and scene changes. While PopupOpen is set, presses go to the level-complete popup instead of the
 * corner buttons; the exit popup's choices are menu items with handlers of their own. The arrows
 * and the popup's next button move the shared level numbers at once, and a scheduled call reads
 * them later to change the scene. Leaving marks that a way out is chosen, and shuts out further
 * presses until the change.
 */
#include "shell/hud/Setting_Panel.h"

#include "engine/runtime.h"
#include "shell/hud/progression.h"
#include "shell/hud/sound_switches.h"
#include "shell/level_table.h"
#include "shell/mechanics/props.h"
#include "shell/platform/BridgeClass.h"
#include "shell/screens/LevelScreen.h"

#include <algorithm>
#include <array>

namespace tindrel {
namespace {

// Indexed by Selected_Level, so the order is the level numbering and the table needs Total_Level +
// 1 entries.
constexpr std::array Screen_Names{"Mainscreen",      "Dressup_View",       "Bag_Packing_View", "Mom_Eating_View",
                                  "Mom_Spa_View",    "Room_Cleaning_View", "Mom_Doctor_View",  "Tindrel_View",
                                  "Cloth_Wash_View", "BabyEating_View",    "Alarm_View",       "PopIt_Game",
                                  "Baby_Bath_View",  "Baby_Room_Cleaning", "Baby_Dressup"};

// By Direction, from 1. The points' y counts from the HUD's row.
struct Layout
{
    // Base is the place of the cog and of the closed fan; Fan_Step leads from one stop of the open
    // fan to the next.
    Vec2 Base, Fan_Step, Next_Arrow, Back_Arrow;
};

// Directions 1 and 2 open the fan sideways, 3 and 4 downwards. In direction 2 the third stop lies
// at x = 590 - 3 * 95 = 305.
constexpr std::array<Layout, 4> Layouts{{{{50, 0}, {95, 0}, {465, 0}, {50, -95}},
                                         {{590, 0}, {-95, 0}, {590, -95}, {180, 0}},
                                         {{50, 0}, {0, -95}, {465, 0}, {145, 0}},
                                         {{590, 0}, {0, -95}, {495, 0}, {180, 0}}}};

constexpr double Row = 940;
constexpr double Highest_Row = 1090; // a very tall window's margin would lift the row off the screen
constexpr Vec2 Laundry_Next_Arrow{590, 1030};
constexpr Vec2 Shop_Back_Arrow{50, 90}; // its usual place lies on the shelves
constexpr Vec2 Popup_Place{320, 400};
constexpr int Popups_Until_Review = 4;

Layout Current_Layout()
{
    Layout Points;
    if (Direction >= 1 && Direction <= 4) {
        // A margin of 60 puts the row at 1000, and one of 200 stops at 1090 instead of 1140. The
        // arrows add the row to their own offset, so at 1000 the back arrow of direction 1 sits at
        // 905.
        const double Y = std::min(Row + Max_Gap_HEIGHT, Highest_Row);
        Points = Layouts[Direction - 1];
        Points.Base.y = std::trunc(Y);
        Points.Next_Arrow.y += Y;
        Points.Back_Arrow.y += Y;
    }
    // The two special places replace the whole point, so neither Direction nor the margin moves
    // them.
    if (Selected_Level == 8 && Sub_Lvl == 0)
        Points.Next_Arrow = Laundry_Next_Arrow;
    if (Selected_Level == 1 && Sub_Selected_Level > 1)
        Points.Back_Arrow = Shop_Back_Arrow;
    return Points;
}

std::string Screen_Name()
{
    // The number can lie outside the table: Title_Level is -1, and the next arrow steps from 14 to
    // 15.
    return Selected_Level >= 0 && Selected_Level <= Total_Level ? Screen_Names[Selected_Level] : "";
}

void Report_End()
{
    if (IS_Print)
        analytics().log_event(Screen_Name() + "_End");
}

// A button that is drawn can be pressed.
bool Is_Live(const Sprite* Button)
{
    // Opacity counts because Set_Buttons_Shown puts the next arrow away by opacity alone.
    return Button->shown() && Button->opacity() > 0;
}

// A press takes a live button that is not still answering the press before.
bool Takes(const Sprite* Button, Vec2 Point)
{
    return Is_Live(Button) && Button->is_under(Point) && !Button->busy();
}

} // namespace

void Log_Key(Key Released)
{
    log_line(Numbered("Key with keycode %d released", static_cast<int>(Released)));
}

bool Setting_Panel::init()
{
    audio().stop_all_effects();
    schedule(2, &Setting_Panel::Ads_Duration);
    assets().empty_texture_cache();
    // The flag outlives the scene. Left set by the last level's popup, it would keep presses from
    // the corner buttons here.
    PopupOpen = false;

    if (IS_Print) {
        const std::string Screen = Screen_Name() + "_Screen";
        analytics().set_current_screen(Screen, Screen);
        analytics().log_event(Screen_Name() + "_Start");
    }

    Hud = add<Layer>();
    Create_Buttons();
    Create_Exit_Popup();
    Create_Complete_Popup();
    Show_All_Btn();

    // A press on a button is that button's alone: the scene behind must not take what lies under it as well.
    on_touch({.began = [this](const Touch& Finger) {
        // Looked up before the press is handled, since handling can change which buttons are live.
        // A busy button keeps the press too, though it does nothing with it.
        const bool On_A_Button = Live_Button_Under(Finger.point) != nullptr;
        onTouchesBegan(Finger.point);
        return On_A_Button;
    }});
    on_key_released([this](Key Released) { onKeyReleased(Released); });
    on_update([this](Seconds Time) { Count_Ad_Time(*this, Time); });
    return true;
}

void Setting_Panel::Create_Buttons()
{
    const Layout Points = Current_Layout();
    Base_Point = Points.Base;
    Fan_Step = Points.Fan_Step;

    // The fan's three buttons start on the cog's own place, which is the closed state that
    // Fan_Open = false stands for.
    Sound_Switch = Add_Prop(*Hud, Sound_Switch_Picture(), Base_Point);
    Music_Switch = Add_Prop(*Hud, Music_Switch_Picture(), Base_Point);
    Apply_Music_Setting(Level_Music_Volume);
    Menu_Button = Add_Prop(*Hud, "MenuBtn.png", Base_Point);
    Settings_Button = Add_Prop(*Hud, "Settings.png", Base_Point);
    // Stays hidden until Enable_Next_Button shows it at the end of the level.
    Next_Arrow = Add_Prop(*Hud, "STN_Back_Button.png", Points.Next_Arrow, {.Hidden = true, .Flipped = true});
    Back_Arrow = Add_Prop(*Hud, "STN_Back_Button.png", Points.Back_Arrow);
}

Setting_Panel::Popup Setting_Panel::Create_Popup(const std::string& File)
{
    // A closed popup is a clear dimmer and a box of scale 0. Open and Close_Exit_Popup animate
    // between this and the open state, and a busy dimmer tells that the popup is still moving.
    return {Add_Part(*Hud, "CM_Black_Screen.png", Screen_Middle, {.Opacity = 0}),
            Add_Prop(*Hud, File, Popup_Place, {.Scale = 0})};
}

void Setting_Panel::Create_Exit_Popup()
{
    Exit_Popup = Create_Popup("ExitText.png");
    // As the box's child, the menu grows and shrinks with it.
    Menu* const Choices = Exit_Popup.Box->add<Menu>();
    Choices->add_item("YesBtn.png", {170, 200}, [this](Button& Yes) { YesClick(Yes); });
    Choices->add_item("NoBtn.png", {400, 200}, [this](Button& No) { NoClick(No); });
    Choices->add_item("STN_MORE.png", {615, 200}, [this](Button&) { MoreApp_Click(); });
}

void Setting_Panel::Create_Complete_Popup()
{
    Complete_Popup = Create_Popup("BT_LCPopup.png");
    Complete_Popup.Dimmer->set_scale({1, 1.5});
    // These are plain sprites, unlike the exit popup's menu items, so Touch_Complete_Popup has to
    // test the press against them.
    Next_Button = Add_Part(*Complete_Popup.Box, "LC_NEXT.png", Vec2{635.33, 189.33});
    Replay_Button = Add_Part(*Complete_Popup.Box, "LC_REPLAY.png", Vec2{415.33, 189.33});
    List_Button = Add_Part(*Complete_Popup.Box, "LC_Level.png", Vec2{188.67, 189.33});
}

void Setting_Panel::Set_Buttons_Shown(bool Shown)
{
    for (Sprite* Each : {Sound_Switch, Music_Switch, Menu_Button, Settings_Button})
        Each->set_visible(Shown);
    // Only level 1 has parts to go back through, and its first part has none before it.
    Back_Arrow->set_visible(Shown && Selected_Level == 1 && Sub_Selected_Level != 1);
    // Visibility records whether the level has earned the arrow, so hiding for a held tool uses
    // opacity. With set_visible, Show_All_Btn would bring the arrow out before the level is done.
    Next_Arrow->set_opacity(Shown ? 255 : 0);
}

void Setting_Panel::Open_Complete_Popup_Call()
{
    schedule(5, &Setting_Panel::Open_LevelComplete_Popup);
}

void Setting_Panel::Level_Complete_Call()
{
    Report_End();
    // Level 11 goes to the list by itself and gets no arrow.
    schedule(2, Selected_Level == 11 ? &Setting_Panel::Replace_Sceen : &Setting_Panel::Enable_Next_Button);
}

void Setting_Panel::Enable_Next_Button()
{
    audio().play("Button_Scale.mp3");
    Next_Arrow->set_visible(true);
    // Clears a pulse that an earlier call may have started, so that two never run on the arrow
    // together.
    Next_Arrow->stop_actions();
    Next_Arrow->run(forever(Pulse(0.3)));
}

void Setting_Panel::onTouchesBegan(Vec2 Point)
{
    // One way out is enough: a second would change the level number again.
    if (Leaving || Any_Busy({Settings_Button, Exit_Popup.Dimmer}))
        return;
    // The exit popup sets PopupOpen too, which keeps the corner buttons quiet while its menu items
    // take the press.
    if (PopupOpen)
        Touch_Complete_Popup(Point);
    else
        Touch_Buttons(Point);
}

// The closed fan lies under the cog, which comes first.
Sprite* Setting_Panel::Live_Button_Under(Vec2 Point) const
{
    for (Sprite* Button : {Settings_Button, Menu_Button, Music_Switch, Sound_Switch, Next_Arrow, Back_Arrow})
        if (Is_Live(Button) && Button->is_under(Point))
            return Button;
    return nullptr;
}

void Setting_Panel::Touch_Buttons(Vec2 Point)
{
    // The next arrow pulses for as long as it waits.
    Sprite* const Pressed = Live_Button_Under(Point);
    // The endless pulse would make the next arrow busy for good, so it skips that test; Leaving
    // stops its second press instead.
    if (!Pressed || (Pressed != Next_Arrow && Pressed->busy()))
        return;
    if (Pressed == Settings_Button) {
        Settings_Button->run(Pulse(), wait(0.33));
        audio().play("Tap_Button.mp3");
        MenuAnimation();
    } else if (Pressed == Menu_Button) {
        Menu_Button->run(Pulse());
        audio().play("Tap_Button.mp3");
        Open_Exit_Popup();
    } else if (Pressed == Music_Switch) {
        Press_Music_Switch(*Music_Switch, Level_Music_Volume);
    } else if (Pressed == Sound_Switch) {
        Press_Sound_Switch(*Sound_Switch);
    } else if (Pressed == Next_Arrow) {
        // Must come before the scene change, since Replace_Next_Level reads the new numbers half a
        // second later.
        Step_To_Next_Number();
        Press_Arrow(*Next_Arrow);
    } else if (Pressed == Back_Arrow) {
        // Part 3 becomes part 2. Set_Buttons_Shown keeps the arrow out of part 1, so the number
        // does not fall below 1 from there.
        --Sub_Selected_Level;
        Press_Arrow(*Back_Arrow);
    }
}

void Setting_Panel::Press_Arrow(Sprite& Arrow)
{
    // Holds off further presses and the back key until Replace_Next_Level clears it.
    Leaving = true;
    Arrow.run(Pulse(), hide(), wait(1.5));
    audio().play("Tap_Button.mp3");
    schedule(0.5, &Setting_Panel::Replace_Next_Level);
}

void Setting_Panel::Touch_Complete_Popup(Vec2 Point)
{
    // Tests one choice and, if it is hit, marks the way out and starts its answer. A miss changes
    // nothing, so the next choice can be tried.
    const auto Pressed = [&](Sprite* Choice) {
        if (!Takes(Choice, Point))
            return false;
        Leaving = true;
        Choice->run(Pulse(0.15, 1), wait(5));
        audio().play("Tap_Button.mp3");
        return true;
    };

    if (Pressed(Replay_Button)) {
        Lock_Input(1);
        // Replay goes without an ad check. If the level has no scene to restart, the mark is taken
        // back so that the popup still answers.
        if (const SceneMaker Again = Level_Head(Selected_Level, Sub_Selected_Level))
            director().replace_all(Again, 0.5);
        else
            Leaving = false;
    } else if (Pressed(List_Button)) {
        // The ad check comes first because the lock depends on its result: 1.2 s with a normal
        // fade, 0.2 s after an ad.
        const Seconds Fade = Fade_After_Ad_Check();
        Lock_Input(Fade + 0.2);
        director().replace_all(LevelScreen::createScene, Fade);
    } else if (Pressed(Next_Button)) {
        Step_To_Next_In_List();
        // Outlasts the 2 s until Next_Button_Action and the longest fade of 1 s.
        Lock_Input(3.5);
        schedule(2, &Setting_Panel::Next_Button_Action);
    }
}

void Setting_Panel::onKeyReleased(Key Released)
{
    Log_Key(Released);
    // Complete_Opened is not cleared again in this panel, so the back key stays off once the
    // level-complete popup has come up.
    if (Released != Key::back || Complete_Opened || Leaving)
        return;
    if (Exit_Open)
        Close_Exit_Popup();
    else
        Open_Exit_Popup();
}

void Setting_Panel::MenuAnimation()
{
    // Input is off while the fan moves; the switches turn it on again as they arrive.
    scene().set_input(false);
    Fan_Open = !Fan_Open;

    int Place = 0;
    for (Sprite* Each : {Menu_Button, Music_Switch, Sound_Switch}) {
        ++Place;
        std::vector<Action> Steps;
        const auto Go_To = [&](int Stop) { Steps.push_back(move_to(0.2, Base_Point + Fan_Step * Stop)); };
        if (Fan_Open) {
            // Each button passes through the stops before its own, at 0.2 s a stop: the menu
            // button takes 0.2 s, the sound switch 0.6 s.
            for (int Stop = 1; Stop <= Place; ++Stop)
                Go_To(Stop);
        } else {
            // The farthest sets off first, and all three arrive together.
            Steps.push_back(wait(0.8 - 0.2 * Place));
            for (int Stop = Place; Stop >= 0; --Stop)
                Go_To(Stop);
        }
        // When opening, the menu button arrives first, so it leaves input alone.
        if (Each != Menu_Button)
            Steps.push_back(call([this] { Touch_Enable(); }));
        Each->run(sequence(Steps));
    }
}

void Setting_Panel::Open(const Popup& Opened, Callback Then)
{
    PopupOpen = true;
    scene().set_input(false);
    BridgeClass::Hide_Icon_Ad();
    Opened.Box->run(back_out(scale_to(0.5, Item_Scale)));
    // The fade and the wait add up to the 0.5 s that the box takes to grow. Input comes back only
    // then, and Then runs after it.
    Opened.Dimmer->run(back_out(fade_to(0.2, 200)), wait(0.3), call([this] { Touch_Enable(); }), call(Then));
}

void Setting_Panel::Open_Exit_Popup()
{
    // The box is busy while it opens or closes, so a fast second press of the back key cannot
    // start a new animation over the old one.
    if (Exit_Popup.Box->busy())
        return;
    Exit_Open = true;
    Open(Exit_Popup, [] {});
    BridgeClass::Show_Box_Ad();
    // Cancels a banner that is still to come, so that it does not appear with the popup.
    // Close_Exit_Popup schedules it again.
    unschedule(&Setting_Panel::Ads_Duration);
}

void Setting_Panel::Close_Exit_Popup()
{
    if (Exit_Popup.Box->busy())
        return;
    // The flags change at once, though the box needs 0.5 s to shrink; the busy dimmer keeps
    // presses out for that time.
    Exit_Open = PopupOpen = false;
    BridgeClass::Hide_Box_Ad();
    schedule(1, &Setting_Panel::Ads_Duration);
    audio().play("Tap_Button.mp3");
    Exit_Popup.Box->run(back_in(scale_to(0.5, 0)));
    Exit_Popup.Dimmer->run(fade_out(0.2), wait(0.3));
}

// Skips the animation, for callers that bring up another popup or scene in the same moment. Unlike
// Close_Exit_Popup it does not schedule the banner again.
void Setting_Panel::Dismiss_Exit_Popup()
{
    if (!Exit_Open)
        return;
    Exit_Open = PopupOpen = false;
    BridgeClass::Hide_Box_Ad();
    Exit_Popup.Box->stop_actions();
    Exit_Popup.Box->set_scale(0);
    Exit_Popup.Dimmer->stop_actions();
    Exit_Popup.Dimmer->set_opacity(0);
    // Stopping the dimmer's actions may have removed the call that turns input on again after
    // Open.
    Touch_Enable();
}

bool Setting_Panel::Exit_Popup_Listens() const
{
    // After Yes, Exit_Open is still true but PopupOpen is not, which makes the menu deaf to a
    // second press.
    return Exit_Open && PopupOpen && !Exit_Popup.Dimmer->busy();
}

void Setting_Panel::YesClick(Button& Yes)
{
    if (!Exit_Popup_Listens())
        return;
    PopupOpen = false;
    Leaving = true;
    BridgeClass::Hide_Box_Ad();
    audio().play("Tap_Button.mp3");
    // On the title screen there is no list to return to, so Yes ends the app.
    if (IS_MAIN == 1) {
        Yes.run(Pulse(0.1, 1));
        director().quit();
        return;
    }
    Selected_Level = List_Level;
    Yes.run(Pulse(0.1, 1), call([] { director().replace_all(LevelScreen::createScene, 0.5); }));
}

void Setting_Panel::NoClick(Button& No)
{
    if (!Exit_Popup_Listens())
        return;
    No.run(Pulse(0.1, 1));
    Close_Exit_Popup();
}

void Setting_Panel::MoreApp_Click()
{
    if (!Exit_Popup_Listens())
        return;
    BridgeClass::MoreGame();
    Close_Exit_Popup();
}

void Setting_Panel::Open_LevelComplete_Popup()
{
    // The player may have left by an arrow or by Yes during the 5 s wait, and a second request
    // must not open the popup again.
    if (Is_Leaving() || Complete_Opened)
        return;
    // Must come before Open: it clears PopupOpen, which the two popups share, and Open sets it
    // again.
    Dismiss_Exit_Popup();
    BridgeClass::Hide_Banner_Box_Ad();
    Report_End();

    Complete_Opened = true;
    // The count outlives the scene, so it runs on over several levels. Popups 1 to 3 only open;
    // from the fourth on RateGame follows each time.
    ++Review_Cnt;
    audio().play("PanelIn.mp3");
    Open(Complete_Popup, [] {
        if (Review_Cnt >= Popups_Until_Review)
            BridgeClass::RateGame();
    });
}

void Setting_Panel::Replace_Next_Level()
{
    // The next arrow of level 14 leads to 15, which is no level and opens the list instead.
    const bool Is_Level = Selected_Level >= 1 && Selected_Level <= Total_Level;
    Change_With_Ad_Check(Is_Level ? Level_Head(Selected_Level, Sub_Selected_Level) : LevelScreen::createScene);
    Leaving = false; // the scene's own mark takes over, if there was a scene to go to
}

void Setting_Panel::Next_Button_Action()
{
    Change_With_Ad_Check(Selected_Level == List_Level ? LevelScreen::createScene
                                                      : Level_Head(Selected_Level, Sub_Selected_Level));
}

void Setting_Panel::Replace_Sceen()
{
    // The player may have chosen another way out during the 2 s wait.
    if (Is_Leaving())
        return;
    Dismiss_Exit_Popup();
    Change_With_Ad_Check(LevelScreen::createScene);
}

void Setting_Panel::Lock_Input(Seconds Time)
{
    scene().lock_input(Time, [this] { Touch_Enable(); });
}

void Setting_Panel::Touch_Enable()
{
    scene().set_input(true);
}

void Setting_Panel::Ads_Duration()
{
    BridgeClass::Show_Top_Banner_Ad();
}

} // namespace tindrel
