#include "tests/support/play.h"

namespace tindrel {
namespace {

// Takes the iron where the hand starts, watches the hand swing over the cloth, and does the same.
void Iron(Child& Kid)
{
    const auto Way = Kid.Watch_Hand();
    if (!Way)
        return;
    Kid.Down(Kid.On_Hand(Way->first));
    const auto One_End = Kid.Hand();
    Kid.Wait(1);
    if (const auto Other_End = Kid.Hand(); One_End && Other_End)
        Kid.Rub({*One_End, *Other_End}, [&] { return !Kid.See("IV_Iron_Use.png"); });
    Kid.Up();
}

void Move(Child& Kid)
{
    if (Kid.See("IV_Basket_Use_Cloth_*"))
        Iron(Kid);
    else
        Carry_What_The_Hand_Taps(Kid);
}

const Enrolled Ironing({.Scene = "Iron_View", .Level = 8, .Move = Move});

} // namespace
} // namespace tindrel
