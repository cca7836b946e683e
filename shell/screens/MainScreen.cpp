/*
 * Builds the title screen with its pieces out of view or at scale zero, and a second later
 * Enter_Effect brings them in. After that, touches drive it: onTouchesBegan gives a touch to at
 * most one button, and the Press methods act on it. Play is the way on, to the level list. The
 * other buttons leave the scene in place.
 */
#include "shell/screens/MainScreen.h"

#include "engine/runtime.h"
#include "shell/characters/Mother.h"
#include "shell/hud/Setting_Panel.h"
#include "shell/hud/sound_switches.h"
#include "shell/mechanics/props.h"
#include "shell/platform/BridgeClass.h"
#include "shell/platform/FIR_CONFIG.h"
#include "shell/screens/LevelScreen.h"

namespace tindrel {

bool MainScreen::init()
{
    Selected_Level = Title_Level;
    IS_MAIN = 1;
    Direction = 1;
    BridgeClass::Hide_Banner_Box_Ad();
    add<FIR_CONFIG>()->Firebase_Init();

    // The HUD is here only for its exit popup.
    IS_Print = false;
    MS_STN = add<Setting_Panel>(3);
    MS_STN->Hide_All_Btn();

    Add_Background(*this, "MS_Bg.png");
    Mom = Mother::Add(*this, {1510, 39.38});
    Title = Add_Prop(*this, "MS_Title.png", {320, 2000}, {.Scale = Item_Scale - 0.1});
    Play_Button = Add_Prop(*this, "MS_Play.png", {227, 338}, {.Scale = 0});
    Sound_Button = Add_Prop(*this, Sound_Switch_Picture(), {105, 250}, {.Scale = 0});
    More_Button = Add_Prop(*this, "STN_MORE.png", {235, 208}, {.Scale = 0});
    Music_Button = Add_Prop(*this, Music_Switch_Picture(), {354, 250}, {.Scale = 0});
    Play_Particle = Add_Particles(*this, "PlayParticle.plist", Play_Button->position(), 1);
    Play_Particle->set_scale(Item_Scale);
    Apply_Music_Setting(Menu_Music_Volume);
    Enter_All_Slot_Maintain();
    Random_Animation();

    on_touch({.began = [this](const Touch& Finger) {
        onTouchesBegan(Finger.point);
        return false;
    }});
    // The title keeps the design's aspect; the HUD keeps the plain stretch that it has in the levels.
    set_scale({Max_ScaleX, Max_ScaleY});
    // The panel is a child of this layer, so the two scales multiply. With a Max_ScaleX of 1.25
    // the panel gets 0.8, and the product is 1.
    MS_STN->set_scale({1 / Max_ScaleX, 1 / Max_ScaleY});
    schedule(1, &MainScreen::Enter_Effect);
    return true;
}

void MainScreen::Enter_All_Slot_Maintain()
{
    Mother::Wear(*Mom, {3, 2, 2, 2});
}

void MainScreen::Random_Animation()
{
    Mother::Random_Animation(*Mom);
}

void MainScreen::Enter_Effect()
{
    audio().play("PanelIn.mp3");
    // The mother was placed at x 1510, so this brings her to 510.
    Mom->run(ease_in(move_by(2, {-1000, 0}), 1));

    // Ends upright, so the three repeats join without a jerk. One sway takes 2.5 seconds.
    const Action Sway = sequence(rotate_to(1, -6), rotate_to(1, 6), rotate_to(0.5, 0));
    // The drop comes first, and the endless part follows it. The jump has no offset, so the title
    // hops twice on the spot. One round lasts 10.5 seconds: two waits, the hops and 7.5 seconds of
    // swaying.
    Title->run(back_out(move_to(1, {206, 950 + Max_Gap_WIDTH})),
               forever(wait(1), jump_by(1, {}, 50, 2), wait(1), repeat(3, Sway)));

    // The endless pulse keeps this button busy for good, which is why its touch test cannot rely
    // on busy().
    Play_Button->run(wait(1.5), Pop_In(0.5), forever(Pulse(1)));
    Sound_Button->run(wait(1.5), Pop_In(0.5));
    More_Button->run(wait(1.74), Pop_In(0.5));
    Music_Button->run(wait(1.98), Pop_In(0.5));
}

void MainScreen::onTouchesBegan(Vec2 Point)
{
    if (PopupOpen)
        return;
    // A button that still waits, pops in or pulses is busy and ignores the touch, so a quick
    // second tap does nothing.
    const auto Takes = [Point](const Sprite* Button) { return Button->is_under(Point) && !Button->busy(); };
    // Play_Tapped does here what busy() does for the others.
    if (Play_Button->is_under(Point) && !Play_Tapped)
        Press_Play();
    else if (Takes(More_Button))
        Press_More();
    else if (Takes(Sound_Button))
        Press_Sound_Switch(*Sound_Button);
    else if (Takes(Music_Button))
        Press_Music_Switch(*Music_Button, Menu_Music_Volume);
}

void MainScreen::Press_Play()
{
    Play_Tapped = true;
    Mother::Stop_Idling(*Mom);
    audio().play("Sparkle.mp3");
    Play_Particle->restart();
    // Nothing else can be pressed while the button pulses and the scenes change. The director
    // turns input on again after the change.
    scene().set_input(false);
    Play_Button->run(Pulse(), wait(1), call([] { director().replace(LevelScreen::createScene, 1); }));
}

void MainScreen::Press_More()
{
    audio().play("Tap_Button.mp3");
    // Keeps a second tap out while the pulse runs; Touch_Enable is what brings input back after
    // the second.
    scene().lock_input(1, [this] { Touch_Enable(); });
    More_Button->run(Pulse(), call(BridgeClass::MoreGame));
}

} // namespace tindrel
