// Juice for the mother's meal: seven fruits, water and milk go into the blender, and the juice into a glass.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

// Holds the state of the juice scene: the current step, the things on the worktop and the flags
// that tell what is going on. The touch handlers read Step to choose an action, and the actions
// move it on, from Open_Jug up to Fill_Glass.
class Juice_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Juice_View>("Juice_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // A fruit's step is the number of its pictures.
    enum Steps
    {
        // Enter_Tool_Effect moves on with ++Step, so the order here is the order of play.
        Open_Jug,
        First_Fruit,
        // Set by number, which makes Add_Water 8 and Fill_Glass 13.
        Last_Fruit = 7,
        Add_Water,
        Add_Milk,
        Close_Jug,
        Blend,
        Open_Jug_Again,
        Fill_Glass,
    };

    // What the child adds in a step.
    struct Ingredient
    {
        Sprite* Source;
        Vec2 Place;
        std::string In_Hand;
    };

    bool init() override;
    void Create_Blender();
    void Create_Glass();
    bool Fruits_Turn() const { return Step >= First_Fruit && Step <= Last_Fruit; }
    Ingredient Due_Ingredient() const;
    void Enter_Tool_Effect();
    void End_Step(Seconds Delay);
    void Tap_Indication_Show();
    void Indication_Show();
    void Cancel_Hints();

    void Tap_Cap();
    void Take_Cap_Off();
    void Put_Cap_On();
    void Put_Cap_Aside();
    void Tap_Handle();
    void Start_Blender();
    void Stop_Blender();

    void Click_Common_Action(Sprite& Source, const std::string& Picture);
    void Put_Ingredient_Back();
    void Drop_Ingredient();
    void Drop_Fruit();
    void Pour_Water();
    void Jug_Frame_Animation();
    void Pour_Milk();
    void Frame_Animation();
    void Sparkle_Over_Blender(Seconds Delay);

    void Take_Jug();
    void Carry_Jug();
    void Let_Jug_Go();
    void Put_Jug_Back();
    void Pour_Juice();
    void View_Done();

    Scene_Frame Frame{*this};
    // Built from Frame, so it has to be declared after it.
    Drag_Proxy Proxy{Frame};
    Tool_Sound Sound;
    Hand_Indication* JV_Hand = nullptr;
    Setting_Panel* JV_stn = nullptr;

    Sprite* Blender = nullptr;
    Sprite* Jug = nullptr;
    // Index 0 is the fruit of step 1.
    std::vector<Sprite*> Fruits;
    Bar* Water_Level = nullptr;
    Bar* Milk_Level = nullptr;
    Bar* Juice_Level = nullptr;
    Sprite* Cap = nullptr;
    // A part of Jug, while Water_Jug is the one on the worktop.
    Sprite* Pouring_Water_Jug = nullptr;
    Sprite* Handle = nullptr;
    Sprite* Bowl = nullptr;
    Sprite* Water_Jug = nullptr;
    Sprite* Packet = nullptr;
    Sprite* Glass = nullptr;
    Bar* Juice_In_Glass = nullptr;
    Particles* Stream = nullptr;

    // An int, so that it can be counted up and put into picture names.
    int Step = Open_Jug;
    bool Step_Done = false; // and the next has yet to begin
    bool Blending = false;
    // The jug is dragged without Proxy and needs its own flag.
    bool Jug_Held = false;
};

} // namespace tindrel
