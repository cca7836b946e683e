// The meal. The mother wishes for four dishes, one after the other; each is made in a scene of its own, and is then
// brought to her mouth here.
#pragma once

#include "shell/characters/Mother.h"
#include "shell/mechanics/Thinking_Bubble.h"
#include "shell/mechanics/level.h"

namespace tindrel {

class Mom_Eating_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Mom_Eating_View>("Mom_Eating_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // The numbers are those of the pictures.
    enum Dish
    {
        Juice = 1,
        Milk,
        Sandwich,
        Soup,
        Dish_Count = Soup,
    };

    static constexpr auto Before_Idle = Mother::Before_Idle::Stop_Actions;

    bool init() override;
    void Lay_Table();
    void Enter_All_Slot_Maintain() { Mother::Enter_All_Slot_Maintain(*Mom); }
    void Random_Animation() { Mother::Random_Animation(*Mom, Before_Idle); }
    Dish Wanted() const { return static_cast<Dish>(Order[Order_Position]); }
    void Thinking_Popup_Open_Close();
    void Go_Cooking();
    void Bring_Dish();
    void Show_Way_To_Mouth();

    bool Reaches_For_Dish() const;
    void Take_Dish();
    void Put_Dish_Back();
    void Show_Soup_Left(int Spoonfuls_Out);
    void Serve();
    void Serve_Sandwich();
    void Serve_Spoonful();
    void End_Spoonful();
    void Eat_Animation();
    void Frame_Animation(int First, int Last, Seconds Frame_Time, const std::string& Prefix);
    void Praise();
    void View_Done();

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Thinking_Bubble Bubble;
    Tool_Sound Eating_Sound;
    Hand_Indication* MEV_Hand = nullptr;
    Setting_Panel* MEV_Setting = nullptr;

    Sprite* Background = nullptr;
    Skeleton* Mom = nullptr;
    Sprite* Plate = nullptr;
    Sprite* Bowl = nullptr;
    Particles* Steam = nullptr;
    Sprite* Soup_In_Bowl = nullptr;
    std::array<Sprite*, Dish_Count + 1> Table_Items{}; // by dish
    Sprite* Soup_In_Spoon = nullptr;

    std::vector<int> Order;
    int Order_Position = -1;
    int Spoonfuls = 0;
};

} // namespace tindrel
