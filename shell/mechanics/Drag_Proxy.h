// The one sprite that stands in for whatever the child drags, while the real thing waits, hidden, in its place.
#pragma once

#include "shell/mechanics/Scene_Frame.h"
#include "shell/mechanics/props.h"

namespace tindrel {

// Where a held thing rides, so that the finger does not hide it.
inline constexpr Vec2 Above_Finger{0, 50};

// How a thing is held.
struct Grip
{
    double Scale = Item_Scale;
    Vec2 Anchor{0.5, 0.5};
    std::optional<Vec2> At{}; // the touch point unless given
    bool Hides_Item = true;
    bool Hides_Hud = true;
};

// How a thing goes back after a miss.
struct Way_Back
{
    Seconds Time = 0.2;
    bool Silent = false;
    std::optional<Vec2> To{}; // the item's place unless given
    Callback Then{};          // when the item shows again

    // From the release until the item shows; `Time` unless given.
    std::optional<Seconds> Shows_After{};
};

class Drag_Proxy final
{
public:
    explicit Drag_Proxy(Scene_Frame& Owner) : Frame(Owner) {}

    void Create(int Z = 0);
    Sprite* operator->() const { return Stand_In; }
    Sprite& operator*() const { return *Stand_In; }

    // The dragging flag.
    bool Held() const { return Is_Dragging; }
    // Held, or still on its way somewhere.
    bool Busy() const { return Is_Dragging || Stand_In->busy(); }

    // Hides the hand and the HUD's buttons, plays the tap, and shows the picture at the finger.
    void Pick_Up(Node& Item, const std::string& Picture, const Grip& How = {});
    // Takes up the picture where the proxy stands, in silence, and leaves the hand's hint running.
    void Hold(const std::string& Picture);
    void Follow(Vec2 Offset = {}) { Stand_In->set_position(Frame.Touch_Pos() + Offset); }
    bool Meets(const Rect& Zone) const { return Stand_In->box().meets(Zone); }
    bool Meets(const Node& Target) const { return Meets(Target.box_in(Frame.Stage)); }
    // The same, counting only a box of that size in the middle of each. The target is a child of the stage.
    bool Is_Over(const Node& Target, Size Box) const { return Core(*Stand_In, Box).meets(Core(Target, Box)); }

    // Each of these ends the drag and brings the HUD's buttons back.
    void Let_Go();
    void Put_Down_At(Vec2 Position);
    void Put_Away();
    void Send_Back(Node& Item, const Way_Back& How = {});

private:
    Scene_Frame& Frame;
    Sprite* Stand_In = nullptr;
    bool Is_Dragging = false;
};

} // namespace tindrel
