// Soup for the mother's meal, cooked on the stove and poured into a bowl.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

// Walks through the cooking as a numbered sequence: Step holds the current stage, Step_Done tells
// whether it is over, and the two "Turn" tests compare Step with the values of Steps. The order of
// that list is therefore part of the logic, not just a matter of naming.
class Soup_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Soup_View>("Soup_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    enum Steps
    {
        // Runs from 0 to 13, which makes Step_Count 14. It must stay last, because it gives Tools
        // its size. A step put between Add_Tomato and Add_Basil would count as a vegetable.
        Not_Begun,
        Set_Pan,
        Fire_On,
        Add_Water,
        Add_Tomato,
        Add_Onion,
        Add_Garlic,
        Add_Basil,
        Add_Salt,
        Add_Pepper,
        Add_Spoon,
        Stir,
        Fire_Off,
        Fill_Bowl,
        Step_Count,
    };

    bool init() override;
    void Create_Pan();
    void Create_Tools();
    // True for 4 to 7. Add_Garlic, 6, passes both comparisons; Add_Salt, 8, fails the second.
    bool Vegetables_Turn() const { return Step >= Add_Tomato && Step <= Add_Basil; }
    // Compares with each step by itself, since a range from Fire_On to Fire_Off would take in all
    // the cooking between them.
    bool Knobs_Turn() const { return Step == Fire_On || Step == Fire_Off; }
    void Enter_Tool_Effect();
    void End_Step(Seconds Next_Tool, Seconds Next_Hint);
    void Step_On_At_Once();
    void Indication_Show();
    void Tap_Indication_Show();
    void Sparkle_Over_Pan();

    void Turn_Knob();
    void Frame_Animation();
    void Click_Common_Action(Sprite& Tool, const std::string& Picture);
    void Put_Tool_Back();
    void Use_Tool();
    void Put_Pan_On_Stove();
    void Pour_Water();
    void Jug_Frame_Animation();
    void Drop_Vegetable();
    void Season(Particles& Shower, Sprite& Grains);
    void Put_Spoon_In();
    void Move_Spoon();
    void Thicken_Soup();
    void Pour_Soup();
    void View_Done();

    // Must stay above Proxy, which is built from it: members are initialised in the order of their
    // declaration.
    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Tool_Sound Fire_Sound;
    Tool_Sound Water_Sound;
    Hand_Indication* Soup_Hand = nullptr;
    Setting_Panel* Soup_Stn = nullptr;

    Sprite* Flame = nullptr;
    Sprite* Knob = nullptr;
    Sprite* Pan = nullptr;
    Sprite* Water = nullptr;
    Sprite* Mixture = nullptr;
    std::array<Sprite*, 4> Slices{};
    Sprite* Salt = nullptr;
    Sprite* Pepper = nullptr;
    Particles* Splash = nullptr;
    Sprite* Spoon = nullptr;
    // Indexed by the values of Steps. It starts out all null, so an entry may be null when it is
    // read.
    std::array<Sprite*, Step_Count> Tools{}; // what is taken in each step, if anything
    Sprite* Bowl = nullptr;
    Sprite* Soup_In_Bowl = nullptr;
    Particles* Salt_Shower = nullptr;
    Particles* Pepper_Shower = nullptr;
    Particles* Stream = nullptr;

    int Step = Not_Begun;
    bool Step_Done = true; // and the next has yet to begin
    int Stir_Count = 1;
};

} // namespace tindrel
