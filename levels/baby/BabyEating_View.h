// Level 9, feeding the boy: his chair is built, and then he has milk, bean soup and cookies. The chair, the milk and
// the soup are made in scenes of their own, which this one pushes.
#pragma once

#include "engine/skeleton.h"
#include "shell/mechanics/level.h"

namespace tindrel {

// Holds the whole meal as one scene. Its sprites are built in init and then shown, hidden or
// rescaled, so a course changes what is seen and not the pointers, which stay null before init.
class BabyEating_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<BabyEating_View>("BabyEating_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // The order of the meal. Milk and soup each have a stage for making and one for feeding, and
    // the cookies one for opening their box.
    enum Stage
    {
        Build_Chair = -1,
        Make_Milk,
        Feed_Milk,
        Make_Soup,
        Feed_Soup,
        Open_Box,
        Feed_Cookies,
    };

    bool init() override;
    void Create_Chair();
    void Create_Dishes();

    void Animation_Play(int Kind);
    void Tool_Indication();
    void Enter_Effect();
    void Ask_For(Stage Next);
    void Praise(Vec2 Burst_Place, int Burst_Z = 3);
    void Dish_Ready(Stage Next, Vec2 Burst_Place);

    void Press(Sprite& Pressed, const Action& Response);
    // Builds the action but does not run it; the caller adds it to the sequence of the thing that
    // was tapped.
    Action Visit(SceneMaker Sub_Scene, Seconds Delay, Callback On_Return);
    void Tap_Chair();
    void Chair_Built();
    void Tap_Bottle();
    void Tap_Bowl();
    void Tap_Box();
    void Let_Cookies_Out();

    void Click_Common_Action(Sprite& Item, double Scale);
    void Take_Spoonful();
    void Take_Cookie();
    const Sprite* Next_Cookie() const;
    void Change_Soup(double By);
    void Milk_Bottle_Action();
    void Frame_Animation();
    void Milk_Drunk();
    void Spoon_Action();
    void Spoon_Back();
    void Soup_Eaten();
    void Cookies_Action();
    void Cookie_Eaten();
    void View_Done() { Frame.Finish_Level(); }

    Scene_Frame Frame{*this};
    // Built from Frame, so it has to be declared after it.
    Drag_Proxy Proxy{Frame};
    Tool_Sound Drink_Sound;
    Hand_Indication* BE_Hand = nullptr;
    Setting_Panel* BE_Stn = nullptr;

    Sprite* Chair = nullptr;
    Skeleton* Baby = nullptr;
    Sprite* Chair_Front = nullptr;
    Sprite* Bottle = nullptr;
    Sprite* Bowl = nullptr;
    Particles* Steam = nullptr;
    Sprite* Soup = nullptr;
    Sprite* Spoon = nullptr;
    // A part of Proxy and not of Spoon, so it moves with the spoon being dragged.
    Sprite* Spoonful = nullptr;
    Sprite* Plate = nullptr;
    Sprite* Cookie_Box = nullptr;
    std::array<Sprite*, 4> Cookies{};
    Sprite* Drinking_Bottle = nullptr;
    Sprite* Milk = nullptr;

    Stage Feed_Stage = Build_Chair;
    // Null until something is first picked up, and not cleared afterwards, so read it only while
    // Proxy is holding.
    Sprite* Held_Item = nullptr;
    // Counts spoonfuls that reached the mouth; a missed one is not counted.
    int Spoon_Count = 0;
    int Cookie_Count = 0;
};

} // namespace tindrel
