// The feeding chair, put together from four pieces in a fixed order.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

class BF_Chair_Jigsaw final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<BF_Chair_Jigsaw>("BF_Chair_Jigsaw"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    struct Piece
    {
        Sprite* Thumb;
        Sprite* On_Board;
    };

    bool init() override;
    void Enter_Effect();
    void Click_Common_Action(const Piece& Taken);
    void Fit(const Piece& Fitted);
    void Put_Back(const Piece& Missed);
    void View_Done() { Frame.Return_To_Hub(); }

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Hand_Indication* BF_CJ_Hand = nullptr;
    Setting_Panel* BF_CJ_Stn = nullptr;

    Sprite* Board = nullptr;
    std::vector<Piece> Pieces;
    // The one that is due, counted from 0.
    std::size_t Current_Piece = 0;
};

} // namespace tindrel
