// The boy's bean soup: the beans go into the bowl, and the blender turns them into soup. Things are dropped on the
// pointing hand, and the blender is switched on through it.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

class BF_Beans_Juice_Making final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<BF_Beans_Juice_Making>("BF_Beans_Juice_Making"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    enum Step
    {
        Beans_Due,
        Blender_Due,
        Switch_Due,
        Blending,
    };

    bool init() override;
    void Create_Bowl();
    void Enter_Effect();
    void Point_At_Item(Seconds Delay);
    void First_Hint() { Point_At_Item(0.6); }
    void Praise();
    void Take_Item();
    void Pour_Beans();
    void Bean_Frame_Animation();
    void Fill_Bowl();
    void Blender_Enter();
    void Put_Blender_In();
    bool Touches_Switch() const;
    void Blend();
    void Frame_Animation();
    void View_Done() { Frame.Return_To_Hub(); }

    Sprite& Item_Due() const { return Current == Beans_Due ? *Beans : *Blender; }

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Hand_Indication* BF_BJM_Hand = nullptr;
    Setting_Panel* BF_BJM_Stn = nullptr;

    Sprite* Bowl = nullptr;
    Sprite* Content = nullptr;
    Sprite* Jar = nullptr;
    Sprite* On_Switch = nullptr;
    Sprite* Off_Switch = nullptr;
    Sprite* Beans = nullptr;
    Sprite* Blender = nullptr;

    Step Current = Beans_Due;
};

} // namespace tindrel
