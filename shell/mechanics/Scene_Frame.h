// What every level scene has: its hand and HUD, its touches, the banner squeeze, input locks and the ways to end.
#pragma once

#include "engine/scene.h"
#include "shell/effects/Hand_Indication.h"
#include "shell/hud/Setting_Panel.h"

#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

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

    // A child's fingertip on the screen, in design units, and what it covers round the touch: for a tool held a
    // little away from the finger, what passes under the finger counts too.
    static constexpr double Finger_Breadth = 50;
    Rect Fingertip_Area() const { return Rect::around(Touch_Pos(), {Finger_Breadth, Finger_Breadth}); }

    // The one rule for a touch on the hand. A child touches the hand's fingertip and finger as often as the thing
    // that it points at, and lands a little beside them: so a touch on its pointing finger, or within half a
    // fingertip of it, counts while the hand is drawn with its fingertip at Tip. A hand that is hidden, faded or
    // already gone far on its way counts for nothing.
    bool Is_On_Hand_At(Vec2 Tip) const { return Is_On_Hand_Between(Tip, Tip); }
    // The same for a hand that swings to and fro, anywhere on its swing.
    bool Is_On_Hand_Between(Vec2 From, Vec2 To) const;
    // The rule beside it, for letting go where the hand's way ends: as near as a child aims, 20 units short of it or
    // beyond, and a little up the hand's finger.
    bool Is_At_Way_End(Vec2 End) const { return Touches(Rect::around(End, {80, 80})); }

    // The finger is on the thing, or on the hand that points at it from Hint. The hand counts only while the thing
    // is shown and lies at Hint: not while it is hidden, still off the screen or on its way in.
    bool Touches(const Node& Thing, Vec2 Hint) const { return Touches(Thing) || Is_On_Hand_Pointing_At(Thing, Hint); }
    bool Touches(const Rect& Zone, Vec2 Hint) const;
    bool Is_On_Hand_Pointing_At(const Node& Thing, Vec2 Hint) const;

    // It is visible and at rest.
    static bool Is_Ready(const Node& Thing) { return Thing.visible() && !Thing.busy(); }
    // The finger is on it, and it is ready.
    bool Can_Take(const Node& Thing) const { return Touches(Thing) && Is_Ready(Thing); }
    bool Can_Take(const Node& Thing, Vec2 Hint) const { return Touches(Thing, Hint) && Is_Ready(Thing); }
    // As Can_Take, for a tool that is white when it is its turn.
    bool Can_Take_Tool(const Node& Tool) const { return Can_Take(Tool) && Tool.colour() == white; }
    bool Can_Take_Tool(const Node& Tool, Vec2 Hint) const { return Can_Take(Tool, Hint) && Tool.colour() == white; }

    // One of several things that a touch may take, and where the hand points at it, if it does.
    struct Offer
    {
        const Node* Thing;
        std::optional<Vec2> Hint{};
    };
    // Which of them a touch takes, where boxes that are wider than their pictures lie over one another. What is drawn
    // under the finger wins: the hand's finger, which is drawn over all, takes what it points at; then the frontmost
    // thing whose picture is there; then what the hand points at, for a touch just beside its finger. Where only
    // margins hold the finger, the nearest middle wins. The order of the list decides nothing. None when nothing
    // holds the finger.
    std::optional<std::size_t> Choose_Among(std::span<const Offer> Offers) const;
    // The same over a range of things, of those for which May_Take holds; Node_Of finds each one's node. The hand may
    // point at one of them from Hint. Gives the range's end for none.
    struct Always
    {
        bool operator()(const auto&) const { return true; }
    };
    template <std::ranges::forward_range Things, class Test = Always, class Projection = std::identity>
    auto Choose(Things&& All, Test May_Take = {}, Projection Node_Of = {}, const Node* Pointed = nullptr,
                Vec2 Hint = {}) const
    {
        std::vector<Offer> Offers;
        std::vector<std::ranges::iterator_t<Things>> Places;
        for (auto Each = std::ranges::begin(All); Each != std::ranges::end(All); ++Each) {
            if (!May_Take(*Each))
                continue;
            const Node& Thing = As_Node(std::invoke(Node_Of, *Each));
            Offers.push_back({&Thing, &Thing == Pointed ? std::optional(Hint) : std::nullopt});
            Places.push_back(Each);
        }
        const std::optional<std::size_t> Chosen = Choose_Among(Offers);
        return Chosen ? Places[*Chosen] : std::ranges::end(All);
    }
    // Of the things that are ready, the one that a touch takes, or none.
    Sprite* Thing_To_Take(std::span<Sprite* const> Things, const Node* Pointed = nullptr, Vec2 Hint = {}) const;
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
    static const Node& As_Node(const Node& Thing) { return Thing; }
    static const Node& As_Node(const Node* Thing) { return *Thing; }

    Touch Finger;
};

// From now on a top banner squeezes the layer towards its bottom edge.
void Follow_Banner(Layer& Squeezed);

} // namespace tindrel
