#include "shell/mechanics/Scene_Frame.h"

#include "engine/runtime.h"
#include "shell/effects/praise.h"
#include "shell/globals.h"
#include "shell/platform/BridgeClass.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tindrel {

void Scene_Frame::Open(const Setup& With, Hand_Indication*& Scene_Hand, Setting_Panel*& Scene_Panel)
{
    Direction = With.Direction.value_or(Direction);
    IS_Print = With.IS_Print;
    Scene_Hand = Hand = Stage.add<Hand_Indication>(With.Hand_Z);
    Scene_Panel = Panel = Stage.add<Setting_Panel>(With.Panel_Z);
}

void Scene_Frame::Start(Callback Began, Callback Moved, Callback Ended)
{
    const auto Noting = [this](Callback Handler) {
        return [this, Handler](const Touch& Now) {
            Finger = Now;
            if (Handler)
                Handler();
            return false;
        };
    };
    Stage.on_touch({Noting(Began), Noting(Moved), Noting(Ended)});
    Follow_Banner(Stage);
}

namespace {

// How far the hand's fingertip may be from the point that it shows, for the finger to be on the hand that points
// there: a sliding hand leaves the thing at once, so this is its first few frames.
constexpr double Pointing_Slack = 30;
// How far round its finger a touch counts as one on the hand.
constexpr double Finger_Margin = Scene_Frame::Finger_Breadth / 2;
// How far from a thing the hand's fingertip may point at it: some hands point at its top from a little above.
constexpr double Hint_Reach = 50;

// The design space with the margins that a wider or taller screen adds.
Rect On_Screen()
{
    return {-Max_Gap_WIDTH, -Max_Gap_HEIGHT, Design_Size.width + 2 * Max_Gap_WIDTH,
            Design_Size.height + 2 * Max_Gap_HEIGHT};
}

} // namespace

bool Scene_Frame::Is_On_Hand_Between(Vec2 From, Vec2 To) const
{
    if (!Hand)
        return false;
    const std::optional<Vec2> Tip = Hand->Drawn_Tip();
    return Tip && distance_to_segment(*Tip, From, To) <= Pointing_Slack &&
           Hand->Distance_From_Finger(Finger.point) <= Finger_Margin;
}

bool Scene_Frame::Is_On_Hand_Pointing_At(const Node& Thing, Vec2 Hint) const
{
    const Rect Box = Thing.box_in(Stage);
    return Thing.shown() && Box.meets(On_Screen()) && Box.distance_to(Hint) <= Hint_Reach && Is_On_Hand_At(Hint);
}

bool Scene_Frame::Touches(const Rect& Zone, Vec2 Hint) const
{
    return Touches(Zone) || (Zone.distance_to(Hint) <= Hint_Reach && Is_On_Hand_At(Hint));
}

std::optional<std::size_t> Scene_Frame::Choose_Among(std::span<const Offer> Offers) const
{
    // Best first: on the hand's finger itself, which is drawn over everything; on a thing's picture; a little beside
    // the hand's finger; in a thing's margin.
    enum Reach
    {
        Margin,
        Beside_Hand,
        Drawn,
        On_Hand,
    };
    const auto Reach_Of = [this](const Offer& Each) -> std::optional<Reach> {
        std::optional<Reach> Best;
        if (Each.Hint && Is_On_Hand_Pointing_At(*Each.Thing, *Each.Hint))
            Best = Hand->Distance_From_Finger(Finger.point) == 0 ? On_Hand : Beside_Hand;
        if (Each.Thing->is_drawn_under(Finger.point))
            return std::max(Best.value_or(Drawn), Drawn);
        if (Each.Thing->is_under(Finger.point))
            return std::max(Best.value_or(Margin), Margin);
        return Best;
    };
    std::vector<std::optional<Reach>> Reaches;
    std::ranges::transform(Offers, std::back_inserter(Reaches), Reach_Of);
    const auto Best = std::ranges::max_element(Reaches);
    if (Best == Reaches.end() || !*Best)
        return std::nullopt;

    std::vector<std::size_t> Held;
    for (std::size_t Each = 0; Each < Offers.size(); ++Each)
        if (Reaches[Each] == *Best)
            Held.push_back(Each);
    if (**Best == Drawn) {
        // The last of them in drawing order is in front.
        std::size_t Front = Held.back();
        Stage.visit([&](Node& Visited) {
            for (const std::size_t Each : Held)
                if (Offers[Each].Thing == &Visited)
                    Front = Each;
        });
        return Front;
    }
    return *std::ranges::min_element(Held, {}, [&](std::size_t Each) {
        return (Offers[Each].Thing->screen_box().middle() - Finger.point).length();
    });
}

Sprite* Scene_Frame::Thing_To_Take(std::span<Sprite* const> Things, const Node* Pointed, Vec2 Hint) const
{
    const auto Taken = Choose(
        Things, [](const Sprite* Each) { return Is_Ready(*Each); }, std::identity{}, Pointed, Hint);
    return Taken == Things.end() ? nullptr : *Taken;
}

void Scene_Frame::Drag_Within(Node& Thing, const Rect& Range) const
{
    const Vec2 Goal = Thing.position() + Touch_Delta();
    Thing.set_position({std::clamp(Goal.x, Range.x, Range.right()), std::clamp(Goal.y, Range.y, Range.top())});
}

void Scene_Frame::Accept_Tap()
{
    Hand->HideHand();
    audio().play("Tap_Button.mp3");
}

void Scene_Frame::Praise(Vec2 Place, Seconds Burst_Delay, int Burst_Z)
{
    Appriciation();
    Particle(Stage, Place, Burst_Delay, false, Burst_Z);
}

void Scene_Frame::Lock_Input(Seconds Time)
{
    Stage.scene().lock_input(Time, [this] { Touch_Enable(); });
}

void Scene_Frame::Touch_Enable()
{
    Stage.scene().set_input(true);
}

void Scene_Frame::Celebrate(Seconds Delay, int Z)
{
    Particle(Stage, Screen_Middle, Delay, true, Z);
}

void Scene_Frame::Finish_Level(Seconds Burst_Delay)
{
    Celebrate(Burst_Delay);
    Panel->Open_Complete_Popup_Call();
}

// An exit popup that was left open would keep the next scene deaf, or be dead itself after a pop.
bool Scene_Frame::Make_Way()
{
    if (Panel->Is_Leaving())
        return false;
    Panel->Dismiss_Exit_Popup();
    return true;
}

void Scene_Frame::Hand_Over_After(Seconds Delay, SceneMaker Next, Seconds Fade)
{
    Stage.run(wait(Delay), call([this, Next, Fade] {
                  if (Make_Way())
                      director().replace(Next, Fade);
              }));
}

void Scene_Frame::Push(SceneMaker Sub_Scene)
{
    if (Make_Way())
        director().push(std::move(Sub_Scene), 1);
}

void Scene_Frame::Return_To_Hub(int Burst_Z)
{
    Celebrate(0.2, Burst_Z);
    Stage.schedule("return to the hub", 1.3, [this] {
        if (Make_Way())
            director().pop();
    });
}

void Follow_Banner(Layer& Squeezed)
{
    Squeezed.set_anchor({0.5, 0});
    Squeezed.on_update([&Squeezed](Seconds) { Squeezed.set_scale({1, BridgeClass::scaleMyView()}); });
}

} // namespace tindrel
