// The HUD of a level scene: the settings fan, the two arrows, the exit and level-complete popups, the level's
// analytics and the back key. It reads Direction and IS_Print when it is built.
#pragma once

#include "engine/scene.h"
#include "engine/widgets.h"

namespace tindrel {

class Setting_Panel final : public Layer
{
public:
    // While a tool is held.
    void Hide_All_Btn() { Set_Buttons_Shown(false); }
    void Show_All_Btn() { Set_Buttons_Shown(true); }

    // The level-complete popup, 5 s from now.
    void Open_Complete_Popup_Call();
    // The next arrow 2 s from now, or in level 11 the level list.
    void Level_Complete_Call();
    void Enable_Next_Button();

    // The child has chosen a way out of the scene, or it is fading out already.
    bool Is_Leaving() { return Leaving || scene().leaving(); }
    // Takes the exit popup away at once, if it is there.
    void Dismiss_Exit_Popup();

private:
    struct Popup
    {
        Sprite* Dimmer = nullptr;
        Sprite* Box = nullptr;
    };

    bool init() override;
    void Create_Buttons();
    Popup Create_Popup(const std::string& File);
    void Create_Exit_Popup();
    void Create_Complete_Popup();
    void Set_Buttons_Shown(bool Shown);

    void onTouchesBegan(Vec2 Point);
    void Touch_Buttons(Vec2 Point);
    // The button of the corner, the fan or the arrows that a press there is for, if any.
    Sprite* Live_Button_Under(Vec2 Point) const;
    void Touch_Complete_Popup(Vec2 Point);
    void onKeyReleased(Key Released);

    void MenuAnimation();
    void Press_Arrow(Sprite& Arrow);
    void Open(const Popup& Opened, Callback Then);
    void Open_Exit_Popup();
    void Close_Exit_Popup();
    bool Exit_Popup_Listens() const;
    void YesClick(Button& Yes);
    void NoClick(Button& No);
    void MoreApp_Click();
    void Open_LevelComplete_Popup();

    void Replace_Next_Level();
    void Next_Button_Action();
    void Replace_Sceen();
    void Lock_Input(Seconds Time);
    void Touch_Enable();
    void Ads_Duration();

    Layer* Hud = nullptr;
    Sprite* Sound_Switch = nullptr;
    Sprite* Music_Switch = nullptr;
    Sprite* Menu_Button = nullptr;
    Sprite* Settings_Button = nullptr;
    Sprite* Next_Arrow = nullptr;
    Sprite* Back_Arrow = nullptr;
    Popup Exit_Popup;
    Popup Complete_Popup;
    Sprite* Next_Button = nullptr;
    Sprite* Replay_Button = nullptr;
    Sprite* List_Button = nullptr;

    Vec2 Base_Point;
    Vec2 Fan_Step;
    bool Fan_Open = false;
    bool Exit_Open = false;
    bool Complete_Opened = false;
    bool Leaving = false;
};

// The debug line of every key listener.
void Log_Key(Key Released);

} // namespace tindrel
