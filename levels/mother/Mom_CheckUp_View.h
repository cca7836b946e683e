// The check-up: four tools from a table, one after the other. No level opens it; it leads on to the doctor's visit.
#pragma once

#include "shell/mechanics/Readout.h"
#include "shell/mechanics/level.h"

namespace tindrel {

class Mom_CheckUp_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Mom_CheckUp_View>("Mom_CheckUp_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // In the order in which they are offered.
    enum Tool
    {
        Thermometer,
        Medicine,
        Glass,
        Stethoscope,
        Tool_Count,
    };

    bool init() override;
    void Create_Panel();
    void Create_Monitor();

    void Panel_Entry_Effect();
    void Indication_Show();
    void Expression_Show();
    void Open_Close_Eye();

    void Click_Common_Action();
    void Use_Tool();
    void Thermometer_Move();
    void Medicine_Move();
    void Glass_Move();
    void Frame_Animation();
    void Stetoscope_Move();
    void Machine_Animation();

    void Tool_End();
    void Enable_Tool();
    void View_Done();

    Action Lips_Take(const char* Picture);
    Action Then(void (Mom_CheckUp_View::*Step)());

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Tool_Sound Sound;
    Hand_Indication* MCV_Hand = nullptr;
    Setting_Panel* MCV_Stn = nullptr;

    Sprite* Eyelids = nullptr;
    Sprite* Lips = nullptr;
    Sprite* Panel = nullptr;
    Slider Panel_Motion;
    std::array<Sprite*, Tool_Count> Thumbs{};
    Slider Monitor_Motion;
    Sprite* Monitor_Screen = nullptr;
    Readout Temperature;

    Tool Current = Thermometer;
};

} // namespace tindrel
