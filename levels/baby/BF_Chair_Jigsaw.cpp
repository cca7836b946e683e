/*
 * Runs a jigsaw whose pieces are fitted in a fixed order. Each piece is a pair of sprites: a thumb
 * to drag from and a hidden copy at its place on the board. Current_Piece is the index of the one
 * piece that can be taken. Letting go either fits it, which shows the copy and makes the next
 * thumb beckon, or sends it back.
 */
#include "levels/baby/BF_Chair_Jigsaw.h"

namespace tindrel {
namespace {

// Both are scene positions, because the sprites are added to the scene and not to the board.
struct Piece_Places
{
    Vec2 Thumb;
    Vec2 On_Board;
};

constexpr Piece_Places Places[]{{{541.01, 792.42}, {256, 574.82}},
                                {{540.16, 608.1}, {255.15, 719.04}},
                                {{538.45, 445.97}, {253.44, 532.16}},
                                {{538.45, 306.02}, {255.15, 550.08}}};

// The board starts at the middle minus this, 2000 to the right, and moving by it ends exactly in
// the middle.
constexpr Vec2 Board_Way_In{-2000, 0};
constexpr Seconds Pop_Time = 0.24;
constexpr Size Drop_Box{40, 40};

Action Beckon()
{
    return forever(Pulse(0.1));
}

} // namespace

bool BF_Chair_Jigsaw::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 3, .Panel_Z = 3}, BF_CJ_Hand, BF_CJ_Stn);
    Add_Background(*this, "SV_Bg.png");
    Board = Add_Prop(*this, "BF_CJ_Popup.png", Screen_Middle - Board_Way_In);
    Add_Part(*Board, "BF_CJ_Chair_Shadow.png", Vec2{383.15, 640.53});
    // Number starts at 1 to match the picture names, and goes up only after both names are built.
    for (int Number = 1; const auto& [Thumb, On_Board] : Places) {
        Pieces.push_back({Add_Prop(*this, Numbered("BF_CJ_Chair_Thumb_%d.png", Number), Thumb, {.Scale = 0}),
                          Add_Prop(*this, Numbered("BF_CJ_Chair_Use_%d.png", Number), On_Board, {.Hidden = true})});
        Pieces.back().Thumb->set_colour(Number++ == 1 ? white : Tool_Grey);
    }
    Proxy.Create();
    schedule(1, &BF_Chair_Jigsaw::Enter_Effect);
    Frame.Start(*this);
    return true;
}

void BF_Chair_Jigsaw::Enter_Effect()
{
    audio().play("PanelIn.mp3");
    Board->run(back_out(move_by(0.5, Board_Way_In)));
    for (int Number = 1; const Piece& Each : Pieces) {
        // The first thumb pops in at 0.5 + 0.24 = 0.74 s and the fourth at 1.46 s, all after the
        // board's slide of 0.5 s.
        const Action Appear = sequence(wait(0.5 + Number * Pop_Time), Pop_In(Pop_Time));
        Each.Thumb->run(Number++ == 1 ? sequence(Appear, wait(1), Beckon()) : Appear);
    }
}

void BF_Chair_Jigsaw::onTouchesBegan()
{
    // After the last piece Current_Piece equals the size until the scene ends, so the bound must
    // be tested before the index is used.
    if (!PopupOpen && !Proxy.Busy() && Current_Piece < Pieces.size() && Frame.Touches(*Pieces[Current_Piece].Thumb))
        Click_Common_Action(Pieces[Current_Piece]);
}

void BF_Chair_Jigsaw::onTouchesMoved()
{
    if (Proxy.Held())
        Proxy.Follow(Above_Finger);
}

void BF_Chair_Jigsaw::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    // Fit raises Current_Piece, but this reference keeps naming the old piece. It stays valid
    // because Pieces does not grow after init.
    const Piece& Held = Pieces[Current_Piece];
    if (Proxy.Is_Over(*Held.On_Board, Drop_Box))
        Fit(Held);
    else
        Put_Back(Held);
}

void BF_Chair_Jigsaw::Click_Common_Action(const Piece& Taken)
{
    Proxy.Pick_Up(*Taken.Thumb, Taken.On_Board->file());
    Start_Target_Blink(*Taken.On_Board);
}

void BF_Chair_Jigsaw::Fit(const Piece& Fitted)
{
    // Beckon never ends by itself. It has to stop before the scale is reset, or the pulse would go
    // on changing it.
    Fitted.Thumb->stop_actions();
    Fitted.Thumb->set_scale(Item_Scale);
    Fitted.Thumb->set_colour(Tool_Grey);
    Fitted.Thumb->set_visible(true);
    Stop_Target_Blink(*Fitted.On_Board);
    Fitted.On_Board->set_visible(true);

    Frame.Praise(Fitted.On_Board->position(), 0, 1);
    audio().play("Tool_Exit.mp3");
    Proxy.Put_Away();

    // With four pieces, the fourth fit raises the index from 3 to 4 and leaves here, before Pieces
    // is indexed past its end.
    if (++Current_Piece == Pieces.size())
        return schedule(1, &BF_Chair_Jigsaw::View_Done);
    Pieces[Current_Piece].Thumb->set_colour(white);
    Pieces[Current_Piece].Thumb->run(Beckon());
}

void BF_Chair_Jigsaw::Put_Back(const Piece& Missed)
{
    Proxy.Send_Back(*Missed.Thumb);
    Stop_Target_Blink(*Missed.On_Board);
}

} // namespace tindrel
