// A sandwich of seven layers, the sixth of them spread with a knife. It is a dish of the mother's meal, and also the
// packed lunch of the child's morning.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

class Sandwich_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Sandwich_View>("Sandwich_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // The step is the number of the layer that is due.
    static constexpr int Spread = 6;
    static constexpr int Top_Slice = 7;

    bool init() override;
    void Enter_Effect();
    void Item_Entry_Exit();
    void Offer_Item();
    void Point_At(Vec2 Place);

    void Take_Item();
    void Spread_Cheese();
    bool Is_Over_Plate() const;
    void Lay_Item();
    void Put_Item_Back();
    void View_Done();

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Tool_Sound Sound;
    Hand_Indication* SV_Hand = nullptr;
    Setting_Panel* SV_Stn = nullptr;

    Sprite* Background = nullptr;
    Sprite* Big_Plate = nullptr;
    std::array<Sprite*, Top_Slice + 1> Layers{}; // by step
    Sprite* Cheese_Box = nullptr;
    Sprite* Small_Plate = nullptr;
    Sprite* Item = nullptr;

    int Step = 1;
};

} // namespace tindrel
