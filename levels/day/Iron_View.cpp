/*
 * Has the clothes from a basket ironed one at a time: each is dragged to the board, rubbed with
 * the iron until its creases have faded, and slid away for the next. The same Proxy carries the
 * cloth and the iron, and whether a cloth is on the board decides which of them can be taken.
 * Next_Cloth starts each round and schedules View_Done once Cloth_Number has passed Cloth_Count.
 */
#include "levels/day/Iron_View.h"

namespace tindrel {
namespace {

constexpr Vec2 Cloth_Place{429.23, 662.72};
constexpr Vec2 Cloth_Way_Out{500, 0};
constexpr Rub_Sound Iron_Sound{"iron.mp3", 3.12};

Rect Hit_Box(const Node& Thing)
{
    const Vec2 Middle = Thing.box().middle();
    return {Middle.x - 30, Middle.y - 30, 80, 80};
}

} // namespace

// The build

bool Iron_View::init()
{
    Sub_Lvl = 1;
    Frame.Open({.Direction = 1, .IS_Print = false, .Hand_Z = 3, .Panel_Z = 3}, IV_Hand, IV_Stn);
    Background = Add_Background(*this, "Iron_View.jpg");
    Create_Board();
    Create_Basket();
    Iron = Add_Prop(*this, "IV_Iron_Thumb.png", {494.93, 889.7});
    Progress.Create(*this, Progress_Bar::On_The_Left);
    Proxy.Create();
    for (Sprite*& Crease : Carried_Creases)
        Crease = Add_Part(*Proxy, "", {}, {.Hidden = true});
    Next_Cloth();
    Frame.Start(*this);
    return true;
}

void Iron_View::Create_Board()
{
    Sprite& Board = *Add_Prop(*this, "IV_Cloth_Stand.png", {Level_Gap_Width() + 382.29, 657.6});
    Add_Prop(Board, "IV_Iron_Stand.png", {640, 678.08}, {.Z = -1});
    Board_Cloth = Add_Prop(*this, "", Cloth_Place, {.Hidden = true});
    for (Sprite*& Crease : Board_Creases)
        Crease = Add_Part(*Board_Cloth, "");
}

void Iron_View::Create_Basket()
{
    Sprite& Basket = *Add_Prop(*this, "IV_Basket.png", {329.39, 300.9});
    for (int Number = Cloth_Count; Number >= 1; --Number)
        Basket_Clothes[Number - 1] = Add_Part(Basket, Numbered("IV_Basket_Cloth_%d.png", Number));
}

// Needs the cloth's picture to be set already, since the creases are centred by its size. For
// cloth 2 the first overlay is IV_Cloth_Crease_2_1.png.
void Iron_View::Crumple(Sprite& Cloth, const Creases& Its_Creases) const
{
    for (int Overlay = 1; Sprite * Crease : Its_Creases) {
        Crease->set_picture(Numbered(Numbered("IV_Cloth_Crease_%d_%d.png", Cloth_Number), Overlay++));
        Crease->set_position(Cloth.size().middle());
        Crease->set_opacity(255);
        Crease->set_visible(true);
    }
}

// The hints

void Iron_View::Point_At_Basket()
{
    IV_Hand->Tap({295, 315}, 0.1, From_Above);
}

void Iron_View::Point_From_Iron_To_Cloth()
{
    IV_Hand->Lead({494, 898}, {399, 666}, 0.3, From_Above);
}

// Touches

void Iron_View::onTouchesBegan()
{
    // The count is checked before Basket_Cloth is asked for, as the basket holds none after the
    // last number. Board_Cloth is busy while it slides out and comes back.
    if (PopupOpen || Proxy.Busy() || Board_Cloth->busy() || Progress.Is_Growing() || Cloth_Number > Cloth_Count)
        return;
    if (!Cloth_Is_On_Board() && Frame.Touches(Basket_Cloth()))
        Take_Cloth();
    else if (Cloth_Is_On_Board() && Frame.Touches(*Iron))
        Take_Iron();
}

void Iron_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow(Above_Finger);
    if (!Cloth_Is_On_Board() && Hit_Box(*Proxy).meets(Hit_Box(*Board_Cloth)))
        Lay_Cloth();
    else if (Cloth_Is_On_Board() && !Progress.Is_Growing() && Hit_Box(*Proxy).meets(Board_Cloth->box()))
        Stroke();
}

void Iron_View::onTouchesEnded()
{
    if (Proxy.Held())
        Tool_End();
}

// One cloth

void Iron_View::Click_Common_Action(Sprite& Item, double Scale, const std::string& Picture, Vec2 Position)
{
    // After a miss it may still be waiting to show again in its place.
    Item.stop_actions();
    Proxy.Pick_Up(Item, Picture, {.Scale = Scale, .At = Position});
    if (Cloth_Is_On_Board())
        IV_Hand->Swing({350.72, 670.4}, {539.31, 685.76}, 0);
    else
        IV_Hand->Tap(Cloth_Place, 0, From_Above);
}

void Iron_View::Take_Cloth()
{
    Click_Common_Action(Basket_Cloth(), Item_Scale, Cloth_Picture(), Frame.Touch_Pos());
    Crumple(*Proxy, Carried_Creases);
}

void Iron_View::Take_Iron()
{
    Progress_Entry_Exit(true);
    Click_Common_Action(*Iron, Item_Scale - 0.3, "IV_Iron_Use.png", Frame.Touch_Pos());
    // The Proxy still has the creases of the cloth it carried before, and they would show on the
    // iron.
    for (Sprite* Crease : Carried_Creases)
        Crease->set_visible(false);
}

void Iron_View::Lay_Cloth()
{
    Proxy.Put_Away();
    // Next_Cloth has dressed this sprite already, so showing it is enough. The bar is reset here
    // and not in Take_Iron, so an iron put down halfway goes on from the same progress.
    Board_Cloth->set_visible(true);
    Frame.Praise(Cloth_Place, 0.1, 2);
    Progress.Reset();
    Point_From_Iron_To_Cloth();
}

void Iron_View::Stroke()
{
    IV_Hand->HideHand();
    Sound.Rub(*Background, Iron_Sound);
    // Opacity falls from 255 in steps of 15 and is exactly 0 after 17 strokes, when the bar has
    // gained 17 times 5.88, or 99.96. Another step must also divide 255, or the test for 0 would
    // miss.
    for (Sprite* Crease : Board_Creases)
        Crease->set_opacity(Crease->opacity() - 15);
    Progress.Rub(5.88, 0.2);
    if (Board_Creases.front()->opacity() == 0)
        Cloth_Done();
}

void Iron_View::Cloth_Done()
{
    Sound.Stop();
    Progress_Entry_Exit(false);
    Proxy.Put_Away();
    Iron->set_visible(true);
    Frame.Praise(Cloth_Place, 0.1, 2);
    // Raised before the slide, so that Next_Cloth finds the new number. The sprite comes back to
    // its place hidden and is given its next picture there.
    ++Cloth_Number;
    Board_Cloth->run(wait(1), move_by(0.5, Cloth_Way_Out), hide(), move_by(0.5, -Cloth_Way_Out),
                     call([this] { Next_Cloth(); }));
}

void Iron_View::Next_Cloth()
{
    if (Cloth_Number > Cloth_Count)
        return schedule(1, &Iron_View::View_Done);
    Point_At_Basket();
    Board_Cloth->set_picture(Cloth_Picture());
    Crumple(*Board_Cloth, Board_Creases);
}

void Iron_View::Tool_End()
{
    IV_Hand->HideHand();
    Background->stop_actions();
    Sound.Stop();
    if (Cloth_Is_On_Board()) {
        Progress_Entry_Exit(false);
        Proxy.Send_Back(*Iron, {.Then = [this] { Point_From_Iron_To_Cloth(); }});
    } else {
        Proxy.Send_Back(Basket_Cloth(), {.Then = [this] { Point_At_Basket(); }, .Shows_After = 0.52});
    }
}

} // namespace tindrel
