// Level 10 begins: the alarm clock rings, and then a tap opens the curtain.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

class Alarm_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Alarm_View>("Alarm_View"); }

    void onTouchesBegan();

private:
    bool init() override;
    void Enter_Effect();
    void End_Alarm();
    void Open_Curtain();

    Scene_Frame Frame{*this};
    Tool_Sound Ringing;
    Hand_Indication* AV_Hand = nullptr;
    Setting_Panel* AV_Stn = nullptr;

    Sprite* Curtain = nullptr;
    Sprite* Clock = nullptr;
    Sprite* Hour_Hand = nullptr;
    Sprite* Minute_Hand = nullptr;
    Sprite* Second_Hand = nullptr;
    bool Curtain_Open = false;
};

} // namespace tindrel
