/*
 * Moves the loading bar by counting calls, not by measuring what has been loaded. The owner calls
 * Create once, then Tick at a pace of its own until that returns true, and then has to stop. Tick
 * uses the bar and labels that Create leaves in the members, so the order matters. Preload_Sounds
 * is independent of both: it hands sound names to the audio service and does not move the bar.
 */
#include "shell/screens/Loading_Display.h"

#include "engine/runtime.h"
#include "shell/mechanics/Scene_Frame.h"
#include "shell/mechanics/props.h"

namespace tindrel {
namespace {

// One more than 100, so that a full bar stays on show for one interval. Call 100 writes "100%" and
// returns false; call 101 hides the label and returns true.
constexpr int Last_Tick = 101;

// The names are passed on exactly as spelled here, so a renamed sound file has to be renamed in
// this list too.
constexpr std::array Common_Sounds{"apply_Cream.mp3",
                                   "Appriciation_fantastic.mp3",
                                   "Appriciation_good_job.mp3",
                                   "Appriciation_perfect.mp3",
                                   "Appriciation_Superb.mp3",
                                   "Appriciation_Well_Done.mp3",
                                   "Balloon.mp3",
                                   "beep_01.mp3",
                                   "blender.mp3",
                                   "Blending_End.mp3",
                                   "Blending_Start.mp3",
                                   "brush.mp3",
                                   "BrushClean.mp3",
                                   "Button_Scale.mp3",
                                   "Carpet_move.mp3",
                                   "CH_Ouch.mp3",
                                   "cheer_star.mp3",
                                   "cleaningSpray.mp3",
                                   "ClockSound.mp3",
                                   "comb_hair.mp3",
                                   "door_open.mp3",
                                   "eat.mp3",
                                   "Fire.mp3",
                                   "Frame_Move.mp3",
                                   "Girl_Idle_Sad_1.mp3",
                                   "Girl_Idle_Sad_2.mp3",
                                   "Glue_Drop.mp3",
                                   "happy03_2.mp3",
                                   "heartbeat.mp3",
                                   "injection.mp3",
                                   "iron.mp3",
                                   "item_pick_up.mp3",
                                   "Lamp_ON.mp3",
                                   "MainBgSound.mp3",
                                   "MIXTURE_ON_OFF.mp3",
                                   "musicbox.mp3",
                                   "OxygenMask.mp3",
                                   "PanelIn.mp3",
                                   "PanelOut.mp3",
                                   "Pill_Eat.mp3",
                                   "Pluck.mp3",
                                   "pour_liquid.mp3",
                                   "Pressure.mp3",
                                   "Put_Sfx.mp3",
                                   "shake_salt.mp3",
                                   "Sleep.mp3",
                                   "snd_doorclose.mp3",
                                   "snd_drink_syrup.mp3",
                                   "snd_Shower.mp3",
                                   "snd_Soap_Rub.mp3",
                                   "Sparkle.mp3",
                                   "steam machine.mp3",
                                   "Tap_Button.mp3",
                                   "Tool_Exit.mp3",
                                   "tool_particle.mp3",
                                   "Towel_RUB.mp3",
                                   "Vaccume_Sfx.mp3",
                                   "View_Done_Particle.mp3",
                                   "Washing_machine_cycle.mp3",
                                   "Web_Clean.mp3",
                                   "Women_Sad.mp3",
                                   "x-ray.mp3"};

// Kept apart from the common list because only some callers want them; see the flag of
// Preload_Sounds.
constexpr std::array Bath_And_Popit_Sounds{
    "BBV_Bubble_Making_SFX.mp3", "BBV_Char_Cold_SFX.mp3",     "BBV_Char_Happy_SFX.mp3",  "BBV_Char_Happy_SFX1.mp3",
    "BBV_Char_Happy_SFX2.mp3",   "BBV_Char_Hot_SFX.mp3",      "BBV_Duck_SFX.mp3",        "BBV_Fish_Trow_SFX.mp3",
    "BBV_Octopus_run_SFX.mp3",   "BBV_Shower_Tap.mp3",        "BBV_ShowerSFX.mp3",       "BBV_Splassh_Effect_SFX.mp3",
    "BBV_Submarin_Run_SFX.mp3",  "Character_Swimming.mp3",    "BBV_Hot_SFX.mp3",         "BBV_Cold_Vocal.mp3",
    "BBV_Char_Expression_1.mp3", "BBV_Char_Expression_2.mp3", "BBV_Char_Happy4_SFX.mp3", "Popit_Tap_SFX_1.mp3",
    "Popit_Tap_SFX_2.mp3",       "Popit_Tap_SFX_3.mp3",       "Popit_Tap_SFX_4.mp3"};

Label* Add_Label(Node& Parent, const std::string& Text, int Font_Size, Vec2 Position)
{
    Label* const Added = Parent.add<Label>(0, Text, TextStyle{"Arial Bold.ttf", Font_Size, 5, true});
    Added->set_position(Position);
    return Added;
}

} // namespace

// Has to run before the first Tick, which uses the three pointers that are set here.
void Loading_Display::Create(Layer& Screen)
{
    audio().stop_all_effects();
    // Done before the first picture is added, so that this screen's own pictures are not the ones
    // thrown out.
    assets().empty_texture_cache();

    Add_Background(Screen, "MA_BG.png");
    // One round takes two seconds, one down to 0.57 and one back up to Item_Scale, and it goes on
    // until the title is gone.
    Add_Prop(Screen, "MS_Title.png", {320, 680})->run(forever(scale_to(1, 0.57), scale_to(1, Item_Scale)));
    Sprite* const Back = Add_Prop(Screen, "GCV_Progress_Back.png", {320, 518}, {.Scale = 0.8, .Rotation = 90});
    Fill = Add_Fill(*Back, "GCV_Progress_Up.png");
    Loading_Label = Add_Label(Screen, "Loading", 45, {320, 418});
    Percent_Label = Add_Label(Screen, "0%", 50, {320, 318});
    // Hidden until the first Tick, so "0%" is not on show while the owner has yet to start the
    // bar.
    Percent_Label->set_visible(false);
    Follow_Banner(Screen);
}

// Counts one step and shows it. After it has returned true it must not be called again: the label
// would be idle by then, so its animation would start afresh and the count would run past 101.
bool Loading_Display::Tick()
{
    // True only on the first call. The endless sequence started below keeps the label busy from
    // then on, so it is not started a second time.
    if (!Loading_Label->busy()) {
        // Makes one step: a second's wait, then the new text. The stored call keeps this, so the
        // display must stay where it is while the label runs. It also keeps the bare pointer Text,
        // which is fine for string literals.
        const auto Then_Say = [this](const char* Text) {
            return sequence(wait(1), call([this, Text] { Loading_Label->set_text(Text); }));
        };
        Percent_Label->set_visible(true);
        Loading_Label->run(
            forever(Then_Say("Loading."), Then_Say("Loading.."), Then_Say("Loading..."), Then_Say("Loading")));
    }

    // Counted up before use, so the first call shows 1 and not 0. The text below reads the same
    // count and cannot drift from the bar.
    Fill->set_percent(++Ticks);
    Percent_Label->set_text(std::to_string(Ticks) + '%');
    if (Ticks < Last_Tick)
        return false;
    // In the same call that wrote "101%", so that text is gone again before a frame can show it.
    Percent_Label->set_visible(false);
    // The sequence repeats for ever and would not end by itself.
    Loading_Label->stop_actions();
    return true;
}

void Preload_Sounds(bool With_Bath_And_Popit)
{
    for (const char* File : Common_Sounds)
        audio().preload(File);
    // The bath and pop-it sounds come on top of the common ones and do not replace them.
    if (With_Bath_And_Popit)
        for (const char* File : Bath_And_Popit_Sounds)
            audio().preload(File);
    // The number goes into both patterns, so three rounds ask for six files, numbered from 1.
    for (int Number = 1; Number <= 3; ++Number) {
        audio().preload(Numbered("Boy_Happy_%d.mp3", Number));
        audio().preload(Numbered("Women_Happy_Sfx_%d.mp3", Number));
    }
}

} // namespace tindrel
