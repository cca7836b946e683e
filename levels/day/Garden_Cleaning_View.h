// The second scene of level 2: the litter goes into the bin, and then the dusty terrace is swept.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

class Garden_Cleaning_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Garden_Cleaning_View>("Garden_Cleaning_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    bool init() override;
    void Entry_Effect();
    void Progress_Entry_Exit(bool In, Seconds Delay);
    void Indiacation_Show();
    const Sprite* Next_Litter() const;

    void Take_Litter(Sprite& Piece);
    void Drop_Litter();
    void Dustbin_Object_Create();
    void Bring_Broom();

    void Take_Broom();
    Rect Head_Held_At(Vec2 Finger) const;
    // The first that is still to be swept, or none.
    Sprite* Point_Under(const Rect& Head) const { return First_Meeting(Sweep_Points, Head); }
    // Where the hand takes the broom.
    Vec2 Stroke_End() const;
    void Sweep();
    void Put_Broom_Down(Callback Then = {});
    void Broom_Tool_Complete_Check();
    void View_Done();

    bool Broom_Phase() const { return Litter.empty(); }
    bool All_Swept() const { return Sweep_Points.empty(); }

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Progress_Bar Progress;
    Tool_Sound Sound;
    Hand_Indication* GCV_Hand = nullptr;
    Setting_Panel* GCV_stn = nullptr;

    Sprite* Floor_Dust = nullptr;
    Sprite* Bin = nullptr;
    Sprite* Broom = nullptr;
    Particles* Broom_Dust = nullptr;

    // What is still to be done.
    std::vector<Sprite*> Litter;
    std::vector<Sprite*> Sweep_Points;
    Sprite* Held_Litter = nullptr;
};

} // namespace tindrel
