// Level 10 ends: a muddy shoe is brushed, soaped and brushed again, and the student puts his shoes on.
#pragma once

#include "engine/skeleton.h"
#include "shell/mechanics/level.h"

namespace tindrel {

// Holds the state of the shoe-cleaning scene, where Current selects the tool, its panel and the
// method that a move calls. Both brushes share Brush_Off and differ only in the dirt they pass to
// it. Popup carries the shoe, its layers of dirt and the panels, while Proxy carries the tool in
// hand.
class Shoes_Clean final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Shoes_Clean>("Shoes_Clean"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // In the order in which they are offered.
    enum Tool
    {
        // The values index Panels and, with 1 added, number the pictures: Gel is 1 and uses
        // SC_Use_2.png.
        Mud_Brush,
        Gel,
        Stain_Brush,
        // Not a tool, but the size of Panels and the end of the loop that fills it.
        Tool_Count,
    };

    bool init() override;
    void Create_Popup();
    void Entry_Effect();
    void Indication_Show();
    void Progress_Entry_Exit(bool In) { Progress.Set_In_Empty(In); }

    void Click_Common_Action();
    void First_Brush() { Brush_Off(*Mud); }
    void GEL_tOOL();
    void Drip_Gel();
    void Third_Brush();
    bool Brush_Off(Sprite& Dirt);
    bool Last_Rub_Made() const;

    void Stop_Tool_Effects();
    void Tool_End();
    void Enable_Tool();
    void View_Done();

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Progress_Bar Progress;
    Tool_Sound Sound;
    Hand_Indication* SC_Hand = nullptr;
    Setting_Panel* SC_stn = nullptr;

    Sprite* Background = nullptr;
    Skeleton* Student = nullptr;
    Sprite* Dimmer = nullptr;
    Layer* Popup = nullptr;
    std::array<Sprite*, Tool_Count> Panels{};
    Sprite* Shoe = nullptr;
    Sprite* Stain = nullptr;
    Sprite* Foam = nullptr;
    Sprite* Mud = nullptr;
    Particles* Dust = nullptr;

    Tool Current = Mud_Brush;
};

} // namespace tindrel
