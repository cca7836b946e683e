// Level 4, the spa: twelve tools on four pages, used one after the other on the mother's face and hair.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

class Mom_Spa_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Mom_Spa_View>("Mom_Spa_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // In the order in which they are offered.
    enum Tool
    {
        Soap,
        First_Shower,
        First_Towel,
        Mask_Brush,
        Second_Shower,
        Second_Towel,
        First_Cucumber,
        Second_Cucumber,
        Steamer,
        Plucker,
        Comb,
        Hair_Spray,
        Tool_Count,
    };

    // A place on the face that every washing tool has to pass.
    struct Face_Spot
    {
        Sprite* Probe;
        Sprite* Drop;
        std::optional<Tool> Last_Tool{};
    };

    bool init() override;
    void Character_Create();
    void Create_Spots();
    void Create_Hair();
    void Panel_Create();
    void Create_Proxy();

    void Next_Prev_Function();
    void Open_Close_Eye();
    void Visit_Sprite();
    void Eye_Rotation();
    void Indiacation_Show();
    void Tool_Tap_Indication(Tool Held);
    void Progress_Entry_Exit(bool In);

    void Take_Tool(Tool Taken);
    void Start_Tool_Effects();
    void Use_Tool();
    // The tool's working part, or the finger that holds it, is on the target.
    bool Reaches(const Rect& Working_Part, const Rect& Target) const;
    Face_Spot* Rub_Spot(const Rect& Working_Part);
    void Rub_Step(double Percent, Callback When_Full = {});
    void Soap_Move();
    void Shower_Move();
    void Towel_Move();
    void Cream_Move();
    void Cucumber_Move();
    void Cucumbers_Done();
    void Steam_Move();
    void Eyebrow_Removal();
    void Plucker_Frame_Animation();
    void Comb_Move();
    void Hair_Spray_Move();

    void Tool_End();
    void Common_Tool_Complete_End();
    void Look_Happy();
    void Enable_Tool();
    void View_Done() { Frame.Finish_Level(); }

    bool Cucumbers_Turn() const { return Current == First_Cucumber || Current == Second_Cucumber; }

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Progress_Bar Progress;
    Tool_Sound Sound;
    Hand_Indication* MSV_Hand = nullptr;
    Setting_Panel* MSV_STN = nullptr;

    Sprite* Background = nullptr;
    Sprite* Eyeballs = nullptr;
    Sprite* Eyelids = nullptr;
    Sprite* Lips = nullptr;
    Sprite* Face_Overlay = nullptr;
    Sprite* Messy_Hair = nullptr;
    std::array<Sprite*, 2> Skin_Overlays{};
    std::array<Sprite*, 2> Cucumber_Slots{};
    std::vector<Face_Spot> Spots;
    std::vector<Sprite*> Hairs_To_Pluck;

    Sprite* Plate = nullptr;
    Sprite* Mask_Bowl = nullptr;
    std::array<Sprite*, Tool_Count> Thumbs{};
    Particles* Bubbles = nullptr;
    Particles* Water = nullptr;
    Particles* Towel_Sparkle = nullptr;
    Particles* Steam = nullptr;
    Particles* Spray = nullptr;

    Tool Current = Soap;
    int Page = -1;
    // From the touch that completes a tool until the next is offered.
    bool Tool_Finished = false;
};

} // namespace tindrel
