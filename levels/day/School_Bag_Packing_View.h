// Level 10, fourth scene: the school bag is taken from its hook, opened, and packed with eleven things.
#pragma once

#include "shell/mechanics/Packing_Bag.h"
#include "shell/mechanics/level.h"

namespace tindrel {

class School_Bag_Packing_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<School_Bag_Packing_View>("School_Bag_Packing_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    bool init() override;
    void Indiacation_Show();
    void Take_Bag();
    void Place_Bag();
    void Bag_Action();
    void Bag_Item_Create();
    void Miss();
    void View_Done();

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Packing_Bag Bag{Frame, Proxy};
    Hand_Indication* SBPV_Hand = nullptr;
    Setting_Panel* SBPV_stn = nullptr;

    Sprite* Thumbnail = nullptr;
    Sprite* Flap = nullptr;
    // What is dragged is the bag, and not a thing for it.
    bool Holds_Bag = false;
};

} // namespace tindrel
