/*
 * Keeps the music and sound settings as flags in the store, and makes the volume and the button's
 * picture follow them. A press flips and flushes the flag first, because the volume and the
 * picture are then read back from it.
 */
#include "shell/hud/sound_switches.h"

#include "engine/runtime.h"
#include "shell/mechanics/props.h"

namespace tindrel {
namespace {

void Flip(const char* Key)
{
    store().set_flag(Key, !store().flag(Key));
    store().flush();
}

void Show_Pressed(Sprite& Switch, const char* Picture)
{
    Switch.run(Pulse());
    Switch.set_picture(Picture);
    audio().play("Tap_Button.mp3");
}

} // namespace

void Apply_Music_Setting(double Volume_When_On)
{
    // Off only sets the volume to 0; nothing here stops the music.
    audio().set_music_volume(store().flag("MusicOn") ? Volume_When_On : 0);
}

void Apply_Sound_Setting()
{
    audio().set_effects_volume(store().flag("SoundOn") ? 1 : 0.001);
}

const char* Music_Switch_Picture()
{
    return store().flag("MusicOn") ? "BT_On_Music.png" : "BT_Off_Music.png";
}

const char* Sound_Switch_Picture()
{
    return store().flag("SoundOn") ? "BT_On_Sound.png" : "BT_Off_Sound.png";
}

void Press_Music_Switch(Sprite& Switch, double Volume_When_On)
{
    Flip("MusicOn");
    Apply_Music_Setting(Volume_When_On);
    Show_Pressed(Switch, Music_Switch_Picture());
}

void Press_Sound_Switch(Sprite& Switch)
{
    Flip("SoundOn");
    Apply_Sound_Setting();
    Show_Pressed(Switch, Sound_Switch_Picture());
}

} // namespace tindrel
