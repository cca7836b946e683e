// Slides a bar, a plate or a panel on and off the screen. It goes to the state that is wanted, from wherever it is,
// so a second call cannot send it the wrong way.
#pragma once

#include "engine/node.h"

namespace tindrel {

enum class Glide
{
    Even,
    Back_In,  // draws back before it sets off
    Back_Out, // overshoots and settles
};

// One direction of a slide.
struct Slide
{
    Glide Motion;
    const char* Sound; // or null
    Seconds Time = 0.5;
};

inline constexpr Slide Usual_Slide_In{Glide::Back_Out, "PanelIn.mp3"};
inline constexpr Slide Usual_Slide_Out{Glide::Back_In, "PanelOut.mp3"};
inline constexpr Slide Tool_Slide_Out{Glide::Back_In, "Tool_Exit.mp3"};

class Slider final
{
public:
    // The thing stands at its parked place; `Way_In` takes it from there to its place on the screen.
    void Attach(Node& Parked, Vec2 Way_In);

    bool Is_In() const { return In; }
    // These do nothing when it is there, or on its way there, already. They end the thing's other actions.
    void Slide_In(const Slide& How = Usual_Slide_In, Callback Then = {}) { Go(true, How, std::move(Then)); }
    void Slide_Out(const Slide& How = Usual_Slide_Out, Callback Then = {}) { Go(false, How, std::move(Then)); }
    void Set_In(bool Wanted, const Slide& Way_Out = Usual_Slide_Out)
    {
        Go(Wanted, Wanted ? Usual_Slide_In : Way_Out, {});
    }

private:
    void Go(bool Wanted, const Slide& How, Callback Then);

    Node* Thing = nullptr;
    Vec2 Outside;
    Vec2 Inside;
    bool In = false;
};

} // namespace tindrel
