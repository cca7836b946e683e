/*
 * Lays out one of five boards at random, lets its bubbles be popped by tap or slide, turns it over
 * for a second round, and then goes on to a board not used before. One set of sprites is made in
 * init, and CallNextShape dresses it anew for every board. A touch goes through Pop_Under_Finger
 * to Pop, whose running Pop_Count decides when Side_Done turns the board or ends it. Side_Done
 * switches input off, so Turn_Over and CallNextShape each have to enable touches again.
 */
#include "levels/day/PopIt_Game.h"

#include <algorithm>
#include <span>

namespace tindrel {
namespace {

// Colour_Group is the last number in the names of the bubble's two pictures.
struct Bubble_Entry
{
    Vec2 Place; // in the board's picture
    int Colour_Group;
};

constexpr Bubble_Entry Bee[]{
    {{444.59, 696.58}, 1}, {{552.96, 694.88}, 1}, {{393.39, 580.77}, 2}, {{499.2, 583.33}, 2},  {{605.01, 583.33}, 2},
    {{392.53, 462.4}, 3},  {{497.49, 462.4}, 3},  {{606.72, 461.55}, 3}, {{331.09, 337.22}, 4}, {{443.73, 337.22}, 4},
    {{555.52, 337.22}, 4}, {{667.13, 333.99}, 4}, {{333.65, 203.52}, 5}, {{444.59, 203.52}, 5}, {{554.67, 203.52}, 5},
    {{669.98, 200.58}, 5}, {{443.73, 86.86}, 6},  {{555.52, 84.3}, 6},   {{86.19, 472.62}, 7},  {{197.97, 441.11}, 7},
    {{166.4, 260.58}, 7},  {{800.82, 444.69}, 7}, {{911.75, 478.76}, 7}, {{836.38, 263.03}, 7}};

constexpr Bubble_Entry Ice_Lolly[]{
    {{231.37, 992.87}, 1}, {{369.32, 992.87}, 1}, {{117.59, 815.46}, 2}, {{252.7, 815.46}, 2}, {{394.92, 815.46}, 2},
    {{534.3, 815.46}, 2},  {{117.59, 642.3}, 3},  {{252.7, 642.3}, 3},   {{394.92, 642.3}, 3}, {{534.3, 642.3}, 3},
    {{117.59, 464.89}, 4}, {{252.7, 464.89}, 4},  {{394.92, 464.89}, 4}, {{534.3, 464.89}, 4}, {{117.59, 281.81}, 5},
    {{252.7, 281.81}, 5},  {{394.92, 281.81}, 5}, {{534.3, 281.81}, 5},  {{323.81, 104.39}, 6}};

constexpr Bubble_Entry Strawberry[]{
    {{203.99, 814.59}, 1}, {{319.19, 814.59}, 1}, {{428.7, 814.59}, 1},  {{542.48, 814.59}, 1}, {{656.25, 814.59}, 1},
    {{90.21, 630.08}, 2},  {{206.83, 630.08}, 2}, {{319.19, 630.08}, 2}, {{427.28, 630.08}, 2}, {{545.32, 630.08}, 2},
    {{657.68, 630.08}, 2}, {{777.14, 630.08}, 2}, {{105.32, 445.57}, 3}, {{212.99, 445.57}, 3}, {{322.19, 445.57}, 3},
    {{433.12, 445.57}, 3}, {{543.9, 445.57}, 3},  {{655.1, 445.57}, 3},  {{765.72, 445.57}, 3}, {{206.83, 265.32}, 4},
    {{319.19, 265.32}, 4}, {{428.7, 265.32}, 4},  {{545.32, 265.32}, 4}, {{654.83, 265.32}, 4}, {{320.61, 107.78}, 5},
    {{428.7, 107.78}, 5},  {{543.9, 107.78}, 5}};

constexpr Bubble_Entry Butterfly[]{
    {{118.13, 605.86}, 1}, {{223.38, 605.86}, 1}, {{829.24, 605.86}, 1}, {{933.06, 605.86}, 1}, {{190.67, 476.71}, 2},
    {{295.91, 478.13}, 2}, {{406.84, 478.13}, 2}, {{648.62, 478.13}, 2}, {{755.29, 476.71}, 2}, {{864.8, 476.71}, 2},
    {{263.2, 346.13}, 3},  {{362.75, 347.55}, 3}, {{466.58, 346.13}, 3}, {{591.73, 346.13}, 3}, {{695.55, 347.55}, 3},
    {{795.11, 347.55}, 3}, {{240.44, 216.98}, 4}, {{345.69, 218.4}, 4},  {{450.93, 216.98}, 4}, {{603.11, 218.4}, 4},
    {{708.35, 218.4}, 4},  {{812.18, 218.4}, 4},  {{381.24, 96.34}, 5},  {{672.8, 96.34}, 5}};

constexpr Bubble_Entry Frog[]{
    {{182.44, 863.74}, 1}, {{298.64, 863.74}, 1}, {{414.84, 863.74}, 1}, {{528.2, 862.32}, 1},  {{644.4, 865.16}, 1},
    {{184.44, 730.33}, 2}, {{299.64, 730.33}, 2}, {{414.84, 730.33}, 2}, {{527.2, 730.33}, 2},  {{642.4, 730.33}, 2},
    {{240.18, 595.5}, 3},  {{354.95, 596.92}, 3}, {{466.89, 596.92}, 3}, {{582.67, 595.5}, 3},  {{184.87, 447.89}, 4},
    {{298.22, 449.31}, 4}, {{414.84, 447.89}, 4}, {{528.62, 447.89}, 4}, {{642.4, 449.31}, 4},  {{183.02, 287.51}, 5},
    {{299.64, 288.93}, 5}, {{413.42, 287.51}, 5}, {{527.2, 288.93}, 5},  {{643.82, 288.93}, 5}, {{185.87, 131.39}, 6},
    {{298.22, 132.81}, 6}, {{414.84, 132.81}, 6}, {{527.2, 132.81}, 6},  {{643.82, 134.23}, 6}};

// Shapes are numbered from 1 in this order, which must match the numbers in the picture names: Bee
// is 1 and Frog is 5. No table may have more than Most_Bubbles entries. Frog just fills it with
// 29; a further entry would get no sprite, yet the side would still wait for its pop.
constexpr std::span<const Bubble_Entry> Shapes[]{Bee, Ice_Lolly, Strawberry, Butterfly, Frog};
constexpr int Shape_Count = std::size(Shapes);

constexpr Vec2 Board_Place{315, 478};
constexpr Vec2 Burst_Place{320, 478};
constexpr int Taps_To_Praise = 5;
constexpr int Slides_To_Praise = 15;

std::span<const Bubble_Entry> Bubbles_Of(int Shape)
{
    return Shapes[Shape - 1];
}

} // namespace

bool PopIt_Game::init()
{
    Frame.Open({.Direction = 2, .IS_Print = true, .Hand_Z = 1, .Panel_Z = 1}, POPITV_Hand, POPITV_Stn);
    Add_Background(*this, "PopIt_Bg.png");
    Board = Add_Prop(*this, "", Board_Place);
    // Braces evaluate from left to right, so each dimple is added before its dome.
    for (Bubble& Each : Bubbles)
        Each = {Add_Part(*Board, "", Far_Away), Add_Part(*Board, "", Far_Away)};
    CallNextShape();
    Frame.Start(*this);
    return true;
}

// The boards

void PopIt_Game::CallNextShape()
{
    // Draws again until the shape is a new one. This ends only while some shape is still unused,
    // which Level_Complete checks before it schedules another call.
    do
        Shape = chance().between(1, Shape_Count);
    while (std::ranges::count(Used_Shapes, Shape) > 0);
    Used_Shapes.push_back(Shape);

    Pop_Count = 0;
    Board->set_picture(Numbered("PIG_Shape_%d.png", Shape));
    // Also undoes the mirroring that Turn_Over left on the board before.
    Board->set_scale(Item_Scale);
    Board->set_rotation(0);
    Pop_SetPos();
    Raise_Bubbles();
    Frame.Touch_Enable();
}

void PopIt_Game::Pop_SetPos()
{
    const auto Entries = Bubbles_Of(Shape);
    // Places one sprite, or parks it at Far_Away if this board has fewer bubbles. The inner
    // Numbered fills in the shape and the outer one the group: shape 3 and group 2 give
    // "PIG_Shape3_Back_2.png".
    const auto Lay = [&](Sprite& Piece, const char* Format, std::size_t Index) {
        const bool On_Board = Index < Entries.size();
        Piece.set_position(On_Board ? Entries[Index].Place : Far_Away);
        if (On_Board)
            Piece.set_picture(Numbered(Numbered(Format, Shape), Entries[Index].Colour_Group));
    };
    for (std::size_t Index = 0; Index < Bubbles.size(); ++Index) {
        Lay(*Bubbles[Index].Dimple, "PIG_Shape%d_Back_%d.png", Index);
        Lay(*Bubbles[Index].Dome, "PIG_Shape%d_Pop_%d.png", Index);
    }
}

void PopIt_Game::Raise_Bubbles()
{
    // The spare domes are raised as well, but Pop_SetPos has parked them at Far_Away.
    for (const Bubble& Each : Bubbles)
        Each.Dome->set_visible(true);
}

void PopIt_Game::Turn_Over()
{
    // Scaling the width from plus to minus mirrors the board, and its bubbles with it as they are
    // its parts. They are raised only once the flip is over, and touches come back 0.2 seconds
    // later.
    Board->run(scale_to(0.5, {-Item_Scale, Item_Scale}), call([this] { Raise_Bubbles(); }), wait(0.2),
               call([this] { Frame.Touch_Enable(); }));
}

void PopIt_Game::Level_Complete()
{
    Add_Particles(*this, "explosion23.plist", Screen_Middle, 200)->restart();
    audio().play("cheer_star.mp3");
    // CallNextShape has already listed the board just finished, so the fifth board makes the sizes
    // equal and leads to the celebration.
    if (std::ssize(Used_Shapes) < Shape_Count)
        return schedule(0.54, &PopIt_Game::CallNextShape);
    Frame.Celebrate();
    POPITV_Stn->Level_Complete_Call();
}

// Popping

void PopIt_Game::Pop_Under_Finger(Stroke How)
{
    if (PopupOpen)
        return;
    // Pop_Count stands for the bubbles popped only if no dome is chosen twice on one side; a
    // second pop of the same dome would end the side early.
    const auto Under = Frame.Choose(
        Bubbles, [](const Bubble& Each) { return Scene_Frame::Is_Ready(*Each.Dome); }, &Bubble::Dome);
    if (Under != Bubbles.end())
        Pop(*Under->Dome, How);
}

void PopIt_Game::Pop(Sprite& Dome, Stroke How)
{
    // Counted first, because the tests below include this pop.
    ++Pop_Count;
    Board->run(rotate_to(0.05, -3), rotate_to(0.05, 0));
    Play_One_Of("Popit_Tap_SFX_%d.mp3", 4);
    POPITV_Hand->HideHand();
    Dome.set_visible(false);
    BridgeClass::Vibrate(35);
    // Taps and slides share one count, and the last pop's kind picks the divisor: pop 10 is
    // praised if tapped but not if slid, pop 15 either way.
    if (Pop_Count % (How == Stroke::Tap ? Taps_To_Praise : Slides_To_Praise) == 0)
        Appriciation();
    // On the bee, with 24 bubbles, this holds at pops 24 and 48, the ends of its two sides.
    if (Pop_Count % std::ssize(Bubbles_Of(Shape)) == 0)
        Side_Done(How);
    Tool_Done_Particle(Dome.position_in(*this));
}

void PopIt_Game::Side_Done(Stroke How)
{
    Particle(*this, Burst_Place, 0.2, false, 2);
    scene().set_input(false);
    // The count is not reset between sides, so more pops than bubbles means that the second side
    // is done: 48 is above 24, while the first side stops at 24 exactly.
    if (Pop_Count > std::ssize(Bubbles_Of(Shape)))
        return schedule(0.52, &PopIt_Game::Level_Complete);
    // The bee's pop 24 is no multiple of 15, so Pop has not praised this slide already.
    if (Shape == 1 && How == Stroke::Slide)
        Appriciation();
    Turn_Over();
}

void PopIt_Game::Tool_Done_Particle(Vec2 Position)
{
    Add_Prop(*this, "PopitSmash.png", Position, {.Scale = 0.3})->run(fade_out(0.1), remove_self());
}

} // namespace tindrel
