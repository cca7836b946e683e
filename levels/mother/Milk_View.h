// A glass of milk for the mother's meal, poured from the packet.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

// Holds the glass, its milk level and the packet for a scene with a single drag. There is no step
// counter, because Proxy's state alone tells whether the packet can be taken or is in hand.
class Milk_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Milk_View>("Milk_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    bool init() override;
    void Enter_Effect();
    void Point_At_Packet();

    void Take_Packet();
    void Pour();
    void Frame_Animation();
    void Serve_Glass();
    void View_Done();

    Scene_Frame Frame{*this};
    // Needs Frame, so it stays below it.
    Drag_Proxy Proxy{Frame};
    Hand_Indication* MP_Hand = nullptr;
    Setting_Panel* MP_Stn = nullptr;

    Sprite* Glass = nullptr;
    Bar* Milk = nullptr;
    Sprite* Packet = nullptr;
};

} // namespace tindrel
