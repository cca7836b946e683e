#include "tests/support/play.h"

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    const Vec2 Stroke{70, 0};
    if (const auto Towel = Kid.See("RCV_Towel.png")) {
        const auto Foam = Kid.See("BV_Mouth_Bubble.png");
        if (!Foam || !Kid.Hand())
            return;
        Kid.Down(Towel->At);
        Kid.Rub(
            {Foam->At - Stroke, Foam->At + Stroke}, [&] { return !Kid.See(Foam->File); }, 6);
        Kid.Up();
    } else if (const auto Brush = Kid.See("BV_Brush_Use.png")) {
        // No hint comes back for a brush that was put down.
        Kid.Down(Brush->At);
        Kid.Rub(
            {Brush->At - Stroke, Brush->At + Stroke}, [&] { return !Kid.Hears_Loop("brush.mp3"); }, 6);
        Kid.Up();
    } else {
        Copy_The_Hand(Kid);
    }
}

const Enrolled Teeth({.Scene = "Brush_View", .Level = 10, .Move = Move});

} // namespace
} // namespace tindrel
