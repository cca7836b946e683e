#include "tests/support/play.h"

namespace tindrel {
namespace {

std::optional<Seen> Marked_Button(const Child& Kid)
{
    const auto Mark = Kid.See("NRDC_Exclamatory.png");
    for (const Seen& Button : Kid.See_All("NDV_Thumb_*"))
        if (Mark && Button.Opacity == 255 && Button.Box.contains(Mark->At))
            return Button;
    return std::nullopt;
}

// Takes a thing that still has its mark, and brings it to where its dark shape blinks.
void Move(Child& Kid)
{
    const auto Button = Marked_Button(Kid);
    if (!Button)
        return;
    Kid.Down(Button->Middle());
    Kid.Wait(0.3);
    for (const Seen& Shape : Kid.See_All("NDV_Thumb_*"))
        if (Shape.Tint != white)
            Kid.Slide_To(Shape.At, 0.6);
    Kid.Up();
    Kid.Wait(0.5);
}

const Enrolled Dressup({.Scene = "New_Dressup_View", .Level = 14, .Move = Move});

} // namespace
} // namespace tindrel
