// What every level scene has: its hand and HUD, its touches, the banner squeeze, input locks and the ways to end.
#pragma once

#include "engine/scene.h"
#include "shell/effects/Hand_Indication.h"
#include "shell/hud/Setting_Panel.h"

#include <span>

namespace tindrel {

class Scene_Frame final
{
public:
    struct Setup
    {
        std::optional<int> Direction{}; // none keeps that of the scene before
        bool IS_Print = false;
        int Hand_Z = 0;
        int Panel_Z = 0;
    };

    explicit Scene_Frame(Layer& Owner) : Stage(Owner) {}

    // First in a build, for the HUD empties the texture cache. Gives the scene its own pair.
    void Open(const Setup& With, Hand_Indication*& Scene_Hand, Setting_Panel*& Scene_Panel);

    // Last in a build. Binds onTouchesBegan(), and onTouchesMoved() and onTouchesEnded() where the scene has them.
    template <class View>
    void Start(View& Owner)
    {
        Callback Moved, Ended;
        if constexpr (requires { Owner.onTouchesMoved(); })
            Moved = [&Owner] { Owner.onTouchesMoved(); };
        if constexpr (requires { Owner.onTouchesEnded(); })
            Ended = [&Owner] { Owner.onTouchesEnded(); };
        Start([&Owner] { Owner.onTouchesBegan(); }, Moved, Ended);
    }

    // The finger's last place, and its way since the event before, in the scene's own space.
    Vec2 Touch_Pos() const { return Stage.from_screen(Finger.point); }
    Vec2 Touch_Delta() const { return Touch_Pos() - Stage.from_screen(Finger.previous); }
    // The finger is in its box, whichever parent it has and whether or not it is shown.
    bool Touches(const Node& Thing) const { return Thing.is_under(Finger.point); }
    bool Touches(const Rect& Zone) const { return Zone.contains(Touch_Pos()); }
    // As Touches, with the box reaching up over the finger of a hand that points down at the top of the thing.
    bool Touches_Under_Hand(const Node& Thing) const;
    // The finger is on it, and it is visible and at rest.
    bool Can_Take(const Node& Thing) const { return Touches(Thing) && Thing.visible() && !Thing.busy(); }
    // As Can_Take, for a tool that is white when it is its turn.
    bool Can_Take_Tool(const Node& Tool) const { return Can_Take(Tool) && Tool.colour() == white; }
    // The first of them that can be taken, or none.
    Sprite* First_To_Take(std::span<Sprite* const> Things) const;
    // Moves the thing as far as the finger has just moved, but not out of the range.
    void Drag_Within(Node& Thing, const Rect& Range) const;

    // The answer to the right tap: the hand goes, with a click.
    void Accept_Tap();
    // The reward for a step: a word of praise, and sparkles at that place.
    void Praise(Vec2 Place, Seconds Burst_Delay, int Burst_Z);

    void Lock_Input(Seconds Time);
    void Touch_Enable();

    // The big burst in the middle of the screen that every ending begins with.
    void Celebrate(Seconds Delay = 0.2, int Z = 1);
    // The burst, and the level-complete popup 5 s later.
    void Finish_Level(Seconds Burst_Delay = 0.2);
    // The next three do nothing once the child has chosen to leave the level.
    void Hand_Over_After(Seconds Delay, SceneMaker Next, Seconds Fade = 1);
    void Push(SceneMaker Sub_Scene);
    // The burst, and the pop 1.3 s later.
    void Return_To_Hub(int Burst_Z = 1);

    Layer& Stage;
    Hand_Indication* Hand = nullptr;
    Setting_Panel* Panel = nullptr;

private:
    void Start(Callback Began, Callback Moved, Callback Ended);
    bool Make_Way();

    Touch Finger;
};

// From now on a top banner squeezes the layer towards its bottom edge.
void Follow_Banner(Layer& Squeezed);

} // namespace tindrel
