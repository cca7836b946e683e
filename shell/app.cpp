/*
 * Brings the game up and stops or restarts its frames as it leaves and returns to the foreground.
 * Launch depends on its order: the view must exist before its pixel size is read, Fit_Screen needs
 * that size, and the first-run settings are stored before the music and sound settings are
 * applied.
 */
#include "shell/app.h"

#include "engine/runtime.h"
#include "shell/characters/Mother.h"
#include "shell/globals.h"
#include "shell/hud/sound_switches.h"
#include "shell/screens/Loading_Screen.h"

namespace tindrel::App {
namespace {

void Fit_Screen()
{
    const auto Width = static_cast<float>(Design_Size.width);
    const auto Height = static_cast<float>(Design_Size.height);
    // The device's height over its width, divided by the same ratio of the design. At 1.25,
    // Max_ScaleX is 1, Max_ScaleY is 0.8 and Max_Gap_HEIGHT is (1.25 - 1) / 2, an eighth of the
    // design height; Max_Gap_WIDTH is 0.
    const float Tallness =
        (static_cast<float>(Device_SIZE.height) * Width) / (static_cast<float>(Device_SIZE.width) * Height);
    Max_ScaleX = Tallness > 1 ? 1 : Tallness;
    Max_ScaleY = Tallness > 1 ? 1 / Tallness : 1;
    Max_Gap_WIDTH = (1 / Max_ScaleX - 1) * Width * 0.5f;
    Max_Gap_HEIGHT = (1 / Max_ScaleY - 1) * Height * 0.5f;
}

// In one write, so that a kill cannot leave the first run marked as done and the game silent.
void Write_First_Run_Settings()
{
    // True means that the first run has been dealt with: Launch writes these settings only while
    // the flag is unset.
    store().set_flag("First_Time", true);
    for (const Mother::Garment& Each : Mother::Garments)
        store().set_number(Each.Key, 1);
    store().set_flag("SoundOn", true);
    store().set_flag("MusicOn", true);
    store().flush();
}

} // namespace

SurfaceFormat Surface_Format()
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool Launch()
{
    // A view that is already open is kept.
    if (!has_view())
        open_view("Tindrel");
    director().set_frame_interval(1.0 / 60);
    Device_SIZE = view().pixel_size();
    director().set_design_size(Design_Size);
    Fit_Screen();

    if (!store().flag("First_Time"))
        Write_First_Run_Settings();

    audio().play_music("MainBgSound.mp3", true);
    Apply_Music_Setting(Menu_Music_Volume);
    Apply_Sound_Setting();
    audio().preload("musicbox.mp3");

    analytics().start();
    director().run(Loading_Screen::createScene);
    return true;
}

void Enter_Background()
{
    director().stop_frames();
}

void Enter_Foreground()
{
    director().start_frames();
}

} // namespace tindrel::App
