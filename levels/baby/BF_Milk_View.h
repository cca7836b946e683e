// The boy's bottle: milk from the packet, water from the jug, and a good shake.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

class BF_Milk_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<BF_Milk_View>("BF_Milk_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // The steps run in this order and none is repeated. A missed drop leaves the step unchanged.
    enum Step
    {
        Packet_Due,
        Jug_Due,
        Shake_Due,
        Shaken,
    };

    bool init() override;
    void Create_Bottle();
    void Enter_Effect();
    static Vec2 Hint_Point(const Sprite& Item);
    void Point_At(const Sprite& Item, Seconds Delay);
    void Take(Sprite& Item, const std::string& Picture);
    void Pour_Packet();
    void Frame_Animation();
    void WaterJug_Come();
    void Pour_Water();
    void Jug_Frame_Animation();
    void Put_Jug_Inside(bool Inside);
    void Close_Bottle();
    void Shake();
    void View_Done() { Frame.Return_To_Hub(); }

    // Frame must be declared before Proxy, which is built from it.
    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Tool_Sound Pour_Sound;
    Hand_Indication* BF_MP_Hand = nullptr;
    Setting_Panel* BF_MP_Stn = nullptr;

    Sprite* Bottle = nullptr;
    // The two fills rise on their own, each during its pour, and Shake fades only the water.
    Bar* Milk = nullptr;
    Bar* Water = nullptr;
    Sprite* Bottle_Front = nullptr;
    Sprite* Cap = nullptr;
    // A twin of Bottle_Front in the scene itself, shown in its stead while the jug pours.
    Sprite* Cover_Front = nullptr;
    Sprite* Packet = nullptr;
    Sprite* Jug = nullptr;

    Step Current = Packet_Due;
};

} // namespace tindrel
