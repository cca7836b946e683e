#include "shell/mechanics/Scene_Frame.h"

#include "engine/runtime.h"
#include "shell/effects/praise.h"
#include "shell/globals.h"
#include "shell/platform/BridgeClass.h"

#include <algorithm>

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

bool Scene_Frame::Touches_Under_Hand(const Node& Thing) const
{
    // The hand's pointing finger, at its usual half size, and a little more.
    constexpr double Finger_Length = 45;
    Rect Reach = Thing.box_in(Stage);
    Reach.height += Finger_Length;
    return Touches(Reach);
}

Sprite* Scene_Frame::First_To_Take(std::span<Sprite* const> Things) const
{
    const auto Found = std::ranges::find_if(Things, [this](const Sprite* Each) { return Can_Take(*Each); });
    return Found == Things.end() ? nullptr : *Found;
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
