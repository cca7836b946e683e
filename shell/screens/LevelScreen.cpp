/*
 * Shows the visible levels as thumbnails in two columns on a scrolling sheet and opens the one
 * that is tapped. init builds the sheet and the back button with input locked, and after a pause
 * the thumbnails pop in one by one while the sheet scrolls down and back up. A tap, the back
 * button and the back key each switch input off before they leave, so that only one change of
 * scene is started. The list comes from Show_Lvl_Thumb and Total_Show_Lvl, which must be filled
 * beforehand.
 */
#include "shell/screens/LevelScreen.h"

#include "engine/runtime.h"
#include "shell/hud/Setting_Panel.h"
#include "shell/hud/progression.h"
#include "shell/hud/sound_switches.h"
#include "shell/level_table.h"
#include "shell/mechanics/props.h"
#include "shell/platform/BridgeClass.h"
#include "shell/screens/MainScreen.h"

namespace tindrel {
namespace {

// Times from the build.
constexpr Seconds Pop_In_Starts = 1.5;
constexpr Seconds Touchable_From = 4;

constexpr Seconds Pop_Time = 0.24;
constexpr int Slot_That_Scrolls = 7;
constexpr int Slot_That_Starts_Wobble = 13;

Vec2 Slot_Position(int Slot)
{
    // Odd slots stand on the left and even ones on the right, and the integer division puts two in
    // a row. Slots 1 and 2 are at y 2510, slot 3 is at 2160 and slot 13 at 410.
    return {Slot % 2 == 1 ? 180 : 470, 2510 - 350 * ((Slot - 1) / 2)};
}

} // namespace

bool LevelScreen::init()
{
    Sub_Lvl = 0;
    IS_MAIN = 0;
    Direction = 1;
    Sub_Selected_Level = 1;
    Selected_Level = List_Level;
    audio().stop_all_effects();
    Apply_Music_Setting(Menu_Music_Volume);
    BridgeClass::Hide_Banner_Box_Ad();

    Add_Background(*this, "MS_Bg.png");
    Add_Part(*this, "CM_Black_Screen.png", Screen_Middle, {.Opacity = 180})->set_scale({1, 1.5});
    Create_Sheet();

    Back_Menu = add<Layer>()->add<Menu>();
    Back_Menu->set_position({56, 980 + Max_Gap_HEIGHT});
    Back_Menu->add_item("STN_Back_Button.png", {}, [this](Button& Back) { Back_Button_Click(Back); })
        ->set_scale(Item_Scale);

    // Set_Input, which this calls, uses both Sheet and Back_Menu, so they have to exist by now.
    // The lock outlasts the wait for Level_Start_Effect, which sets its own.
    Lock_Input(3.5);
    schedule(Pop_In_Starts, &LevelScreen::Level_Start_Effect);
    on_key_released([this](Key Released) { onKeyReleased(Released); });
    set_scale({Max_ScaleX, Max_ScaleY});
    on_update([this](Seconds Time) { Count_Ad_Time(*this, Time); });
    return true;
}

void LevelScreen::Create_Sheet()
{
    Sheet = add<ScrollView>(0, Design_Size);
    Sheet->set_visible(false);
    Sheet->run(wait(0.05), show());

    // Turns the list round, from slot to level into level to slot. A level that stays at 0 is not
    // listed.
    for (int Slot = 1; Slot <= Total_Show_Lvl; ++Slot)
        Slot_Of[Show_Lvl_Thumb[Slot]] = Slot;
    for (int Level = 1; Level <= Total_Level; ++Level) {
        // Levels that are not listed get a button too, so that Thumbs has one for each level, but
        // it is hidden, disabled and far away.
        Button* const Thumb = Thumbs[Level] = Sheet->inner().add<Button>(
            0, Numbered("LS_Level_Thumb_%d.png", Level), [this](Button& Tapped) { Level_ThumbClick(Tapped); });
        const bool Listed = Slot_Of[Level] != 0;
        Thumb->set_tag(Level);
        // Anchored by its top edge, so a slot's y is the top of its row, and the sheet must be at
        // least as high as the y of slot 1.
        Thumb->set_anchor({0.5, 1});
        // Pop_In brings it up from 0 to Item_Scale.
        Thumb->set_scale(0);
        Thumb->set_visible(Listed);
        Thumb->set_enabled(Listed);
        Thumb->set_position(Listed ? Slot_Position(Slot_Of[Level]) : Far_Away);
    }
    // The rows must stay in reach even when the first thumbnail's picture is missing.
    const Size One = Thumbs[1]->size();
    Sheet->set_inner_size({2.5 * One.width, std::max(5 * One.height, Slot_Position(1).y)});

    Tap_Particle = Add_Particles(Sheet->inner(), "Level_Click_Particle.plist", {}, 1);
    Tap_Particle->set_scale(Item_Scale);
}

void LevelScreen::Level_Start_Effect()
{
    for (int Slot = 1; Slot <= Total_Show_Lvl; ++Slot) {
        const auto Scroll = [this, Slot] {
            if (Slot == Slot_That_Scrolls)
                Sheet->scroll_to_bottom(0.5);
        };
        const auto Wobble = [this, Slot] {
            if (Slot == Slot_That_Starts_Wobble)
                Start_Wobbling();
        };
        // Slot 1 pops in at once and slot 7 after 6 * 0.24 = 1.44 seconds, when the sheet scrolls
        // down. Slot 13 is done after 13 * 0.24 = 3.12 seconds, just before the scroll back at
        // 3.2. A list too short for one of these slots skips its effect.
        Thumb_In_Slot(Slot).run(wait((Slot - 1) * Pop_Time), call(Scroll), Pop_In(Pop_Time), call(Wobble));
    }
    // Touchable_From counts from init, and 1.5 of its 4 seconds are over by now, so 2.5 are left.
    Lock_Input(Touchable_From - Pop_In_Starts);
    schedule("scroll back", 3.2, [this] { Sheet->scroll_to_top(1); });
}

void LevelScreen::Start_Wobbling()
{
    for (int Slot = 1; Slot <= Total_Show_Lvl; ++Slot) {
        // Neighbours in a row lean in opposite directions. Slots after the thirteenth may still be
        // waiting to pop in, which changes only their scale.
        const double Lean = Slot % 2 == 1 ? -3 : 3;
        Thumb_In_Slot(Slot).run(forever(rotate_to(2, Lean), rotate_to(2, -Lean)));
    }
}

void LevelScreen::Level_ThumbClick(Button& Thumb)
{
    Set_Input(false);
    audio().play("Sparkle.mp3");
    Selected_Level = Thumb.tag();
    // Click_LVL holds the place in the list, while Selected_Level holds the level's own number
    // from the tag.
    Click_LVL = Slot_Of[Selected_Level];
    Tap_Particle->set_position(Thumb.position() - Vec2{0, 140});
    Tap_Particle->restart();
    // The scene changes only after the press has played, 0.2 seconds later.
    Thumb.run(Pulse(0.1), call([this] { Replace_Scene(); }));
}

void LevelScreen::Replace_Scene()
{
    Sheet->set_visible(false);
    Change_With_Ad_Check(Level_Head(Selected_Level));
}

void LevelScreen::Back_Button_Click(Button& Back)
{
    Set_Input(false);
    // Ends the calls to Count_Ad_Time for the 0.4 seconds until the scene is replaced.
    on_update({});
    audio().play("Tap_Button.mp3");
    Back.run(Pulse(0.1), wait(0.2), call([this] { Back_To_Title(); }));
}

void LevelScreen::onKeyReleased(Key Released)
{
    Log_Key(Released);
    if (Released != Key::back)
        return;
    Set_Input(false);
    Back_To_Title();
}

void LevelScreen::Back_To_Title()
{
    Sheet->set_visible(false);
    director().replace(MainScreen::createScene, 1);
}

void LevelScreen::Set_Input(bool On)
{
    scene().set_input(On);
    Sheet->set_enabled(On);
    Back_Menu->set_enabled(On);
}

void LevelScreen::Lock_Input(Seconds Time)
{
    Set_Input(false);
    scene().lock_input(Time, [this] { Touch_Enable(); });
}

} // namespace tindrel
