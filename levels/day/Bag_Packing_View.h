// Level 2 begins: five things for a day in the garden go into a bag, one of them from a drawer.
#pragma once

#include "shell/mechanics/Packing_Bag.h"
#include "shell/mechanics/level.h"

namespace tindrel {

class Bag_Packing_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Bag_Packing_View>("Bag_Packing_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    bool init() override;
    void Add_Item(int Number);
    void Indiacation_Show();
    void Tap_Drawer();
    void Set_Drawer_Open(bool Open);
    void Bag_Item_Create();
    void View_Done();

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Packing_Bag Bag{Frame, Proxy};
    Hand_Indication* BPV_Hand = nullptr;
    Setting_Panel* BPV_stn = nullptr;

    // Shown while it is open; the closed one is part of the background.
    Sprite* Drawer = nullptr;
    Sprite* Item_In_Drawer = nullptr;
};

} // namespace tindrel
