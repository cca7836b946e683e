#include "tests/support/play.h"

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    const auto Pan = Kid.See("Soup_View_Pan_Back.png");
    const auto Spoon_Is_Out = [&] {
        const auto Spoon = Kid.See("Soup_Spoon.png");
        return !Pan || !Spoon || !Pan->Box.contains(Spoon->At);
    };
    if (!Spoon_Is_Out()) {
        Kid.Down(Pan->At);
        Kid.Rub({Pan->At, Pan->At - Vec2{150, 0}}, Spoon_Is_Out);
        return Kid.Up();
    }

    const auto Hand = Kid.Hand();
    if (!Hand)
        return;
    // The hand stops just short of the knob.
    for (const char* Picture : {"Soup_View_Off.png", "Soup_View_On.png"})
        if (const auto Knob = Kid.See(Picture); Knob && (Knob->At - *Hand).length() < 60)
            return Kid.Tap(Knob->At);
    Kid.Carry_To_Hand(*Hand);
}

const Enrolled Soup({.Scene = "Soup_View", .Level = 3, .Move = Move});

} // namespace
} // namespace tindrel
