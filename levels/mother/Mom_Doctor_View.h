// Level 6, the doctor's visit: five apparatus one after the other, and then the birth, behind the curtain.
#pragma once

#include "shell/mechanics/Readout.h"
#include "shell/mechanics/level.h"

namespace tindrel {

class Mom_Doctor_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Mom_Doctor_View>("Mom_Doctor_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // In the order in which they come.
    enum Stage
    {
        Arrival,
        Blood_Pressure,
        Oxygen,
        Gel,
        Sonography,
        Glucose,
        Drawing_Curtain,
        Birth,
        Born,
    };

    enum class Gel_Step
    {
        In_Bottle,
        Poured,
        Rubbed_In,
    };

    enum class Expression
    {
        Sad,
        Tired,
        Happy,
    };

    // How the bar goes with an apparatus that runs by itself. The last two count from the tap.
    struct Timing
    {
        Seconds Delay;
        Seconds Filling;
        Seconds Rest;
        Seconds Bar_Out;
        Seconds Next_Stage;
    };

    bool init() override;
    void Create_Bed();
    void Create_Machine();
    void Create_Drip();
    void Create_Clock();

    void Tool_Entry();
    void Bring_Oxygen_Machine();
    void Indication_Show();
    void Rub_Indication();
    void Drop_Hint();
    void Expression_Show(Expression Kind);
    void Open_Close_Eye();
    void Progress_Entry_Exit(bool In) { Progress.Set_In_Empty(In); }

    void Touch_Apparatus();
    void Answer_Tap();
    void Run_Apparatus(const Timing& Times, Callback At_End);
    void Blood_Pressure_Tool();
    void Oxigen_Tool();
    void Put_Mask_On();
    void Give_Oxygen();
    void Sonography_Machine_Tool();
    void Gluclose_Tool();

    void Take_Gel_Bottle();
    void Gel_Move();
    void Pour_Gel();
    void Offer_Rubbing();
    bool Touches_Belly_Gel() const;
    void Rub_Gel();
    void Tool_End();

    void Curtain_Action();
    void Show_Baby();
    void Bubble_Come();
    void Pop_Balloon();
    void View_Done() { Frame.Finish_Level(); }

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Progress_Bar Progress;
    Tool_Sound Sound;
    Tool_Sound Second_Sound;
    Hand_Indication* MDV_Hand = nullptr;
    Setting_Panel* MDV_Stn = nullptr;

    Sprite* Background = nullptr;
    Sprite* Mom = nullptr;
    Sprite* Eyelids = nullptr;
    Sprite* Face = nullptr;
    Sprite* Mom_Hand = nullptr;
    Sprite* Baby = nullptr;
    Sprite* Belly_Gel = nullptr;
    Sprite* Gel_Bottle = nullptr;

    // The blood-pressure monitor first, and then the oxygen machine.
    Sprite* Machine = nullptr;
    Slider Machine_Motion;
    std::array<Readout, 2> Readouts;
    Sprite* Cuff = nullptr;
    Sprite* Mask = nullptr;
    Sprite* Switch = nullptr;
    Sprite* Gauge = nullptr;

    Sprite* Scanner = nullptr;
    Sprite* Scan = nullptr;
    Sprite* Probe = nullptr;
    Bar* Glucose_Level = nullptr;
    Sprite* Drip_Tube = nullptr;

    Sprite* Curtain = nullptr;
    Sprite* Dimmer = nullptr;
    Sprite* Clock = nullptr;
    Sprite* Long_Hand = nullptr;
    Sprite* Short_Hand = nullptr;

    Stage Current = Arrival;
    // From the tap that starts an apparatus until the next is offered.
    bool Apparatus_Runs = false;
    bool Mask_Is_On = false;
    Gel_Step Gel_State = Gel_Step::In_Bottle;
    // The kind of each balloon so far, in the order of their tags.
    std::vector<int> Balloon_Kinds;
};

} // namespace tindrel
