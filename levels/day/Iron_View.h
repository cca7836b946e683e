// The second scene of level 8: five washed clothes are laid on the board and ironed, one after the other.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

// Cloth_Number says whose turn it is, and both Cloth_Picture and Basket_Cloth are worked out from
// it, so moving it on by one changes picture and basket sprite together. Whether a cloth lies on
// the board is read from the visibility of Board_Cloth, so hiding or showing that sprite also
// changes the answer.
class Iron_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Iron_View>("Iron_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    using Creases = std::array<Sprite*, 2>;

    static constexpr int Cloth_Count = 5;

    bool init() override;
    void Create_Board();
    void Create_Basket();
    void Crumple(Sprite& Cloth, const Creases& Its_Creases) const;

    void Point_At_Basket();
    void Point_From_Iron_To_Cloth();
    void Progress_Entry_Exit(bool In) { Progress.Set_In(In); }

    void Click_Common_Action(Sprite& Item, double Scale, const std::string& Picture, Vec2 Position);
    void Take_Cloth();
    void Take_Iron();
    void Lay_Cloth();
    void Stroke();
    void Cloth_Done();
    void Next_Cloth();
    void Tool_End();
    void View_Done() { Frame.Finish_Level(); }

    std::string Cloth_Picture() const { return Numbered("IV_Basket_Use_Cloth_%d.png", Cloth_Number); }
    // Clothes count from 1 and the array from 0: cloth 5 is Basket_Clothes[4]. The index is
    // unchecked, so Cloth_Number must stay within 1 and Cloth_Count.
    Sprite& Basket_Cloth() const { return *Basket_Clothes[Cloth_Number - 1]; }
    bool Cloth_Is_On_Board() const { return Board_Cloth->visible(); }

    Scene_Frame Frame{*this};
    // Built from Frame, so it must stay declared below it: members are constructed in the order of
    // declaration.
    Drag_Proxy Proxy{Frame};
    Progress_Bar Progress;
    Tool_Sound Sound;
    Hand_Indication* IV_Hand = nullptr;
    Setting_Panel* IV_Stn = nullptr;

    Sprite* Background = nullptr;
    Sprite* Board_Cloth = nullptr;
    Sprite* Iron = nullptr;
    Creases Board_Creases{};
    Creases Carried_Creases{};
    std::array<Sprite*, Cloth_Count> Basket_Clothes{};

    int Cloth_Number = 1;
};

} // namespace tindrel
