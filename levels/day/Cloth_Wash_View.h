// Level 8, the laundry: sort the white clothes from the coloured ones, then wash and hang up each load.
#pragma once

#include "shell/mechanics/Basket_Sorting.h"
#include "shell/mechanics/level.h"

namespace tindrel {

class Cloth_Wash_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Cloth_Wash_View>("Cloth_Wash_View"); }

    Cloth_Wash_View();

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // Each load goes through all but the first.
    enum Step
    {
        Sort_Floor,
        Open_To_Load,
        Load_Drum,
        Close_Door,
        Press_On,
        Press_Off,
        Open_To_Unload,
        Hang_Up,
    };

    // A cloth's later shapes, hidden until it gets there.
    struct Cloth
    {
        Sprite* In_Drum = nullptr;
        Sprite* On_Line = nullptr;
    };

    bool init() override;
    void Create_Machine();
    void Create_Clothes();

    void Basket_Entry_Exit();
    void White_Cloth_Basket_Exit();
    void Indiacation_Show();
    void Offer_Next_Cloth();
    void Tool_Tap_Indicaton();

    void Cloth_Taken();
    void Floor_Item_Click();
    void Basket_Item_Create(Sprite& Basket);

    void Tap_Taken() { Frame.Accept_Tap(); }
    void Step_Done(Vec2 Burst_Place, Seconds Hint_Delay);
    void Open_Door();
    void Shut_Door();
    void Tap_Open_Door();
    void Take_From_Basket();
    void Move_To_Drum();
    void Start_Machine();
    void Machine_Action();
    void Stop_Machine();

    void Take_From_Drum();
    void Move_To_Line();
    void Return_To_Drum();
    void Reset_Data();
    void View_Done();

    Sprite& Load_Basket() const;
    Node& Next_In_Basket() const { return *Load_Basket().child_with_tag(Next_To_Load); }

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Basket_Sorting Sorting;
    Tool_Sound Sound;
    Hand_Indication* CWV_Hand = nullptr;
    Setting_Panel* CWV_Stn = nullptr;

    Layer* Machine = nullptr;
    Sprite* Door = nullptr;
    Sprite* On_Button = nullptr;
    Sprite* Off_Button = nullptr;
    Sprite* Spinning_Drum = nullptr;
    std::array<Cloth, 6> Clothes{};

    Step Current = Sort_Floor;
    bool White_Load = false;
    // Cloth numbers count from 1, and a load goes into the drum from its highest.
    int Next_To_Load = 3;
    Cloth Hanging;
    int Hung_Count = 0;
};

} // namespace tindrel
