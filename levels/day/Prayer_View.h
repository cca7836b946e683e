// Level 10, second scene: the student is woken, and carried from his bed to the mat to pray.
#pragma once

#include "engine/skeleton.h"
#include "shell/mechanics/level.h"

namespace tindrel {

class Prayer_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Prayer_View>("Prayer_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // The steps run in this order and none is taken back: a student dropped before the mat is
    // still Awake.
    enum class Step
    {
        Covered,
        Asleep,
        Awake,
        On_The_Mat,
        Praying,
    };

    bool init() override;
    void Tap_Indication();

    void Accept_Tap() { Frame.Accept_Tap(); }
    void Fold_Blanket();
    void Wake_Up();
    void Lift_From_Bed();
    void Put_On_Mat();
    void Put_Back_To_Bed();
    void End_Drag();
    void Pray();

    Scene_Frame Frame{*this};
    Tool_Sound Snoring;
    Hand_Indication* PV_Hand = nullptr;
    Setting_Panel* PV_Stn = nullptr;

    // This and On_His_Feet are one student in two poses, so just one of them may be visible at a
    // time.
    Skeleton* In_Bed = nullptr;
    Skeleton* On_His_Feet = nullptr;
    Sprite* Blanket = nullptr;
    Particles* Snores = nullptr;

    Step Current = Step::Covered;
    // True from Lift_From_Bed until End_Drag; while it holds, a new touch is ignored.
    bool Dragging = false;
};

} // namespace tindrel
