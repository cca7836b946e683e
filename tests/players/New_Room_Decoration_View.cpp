#include "tests/support/play.h"

namespace tindrel {
namespace {

// With the finger still moving for a moment when the stains are gone, for that is what ends the step.
void Clean(Child& Kid, const Seen& Tool, const char* Stains)
{
    Kid.Down(Tool.Middle());
    if (!Kid.Hand() && Kid.See(Stains))
        return;
    while (const auto Stain = Kid.See(Stains)) {
        const Vec2 Middle = Stain->Middle() + (Tool.File == "NRDC_Blower.png" ? Vec2{90, 0} : Vec2{0, -60});
        if (!Kid.Rub(
                {Middle - Vec2{40, 0}, Middle + Vec2{40, 0}}, [&] { return !Kid.See(Stain->File); }, 8))
            return;
    }
    Kid.Slide_To(Kid.Finger() + Vec2{30, 0});
}

// Which one she likes depends on the moment.
void Decorate(Child& Kid, const std::vector<Seen>& Thumbs)
{
    if (const auto Done = Kid.See("NDV_Done.png"))
        Kid.Tap(Done->Middle());
    else
        Kid.Tap(Thumbs[std::lround(Kid.Time() * 7) % Thumbs.size()].Middle());
    Kid.Wait(0.8);
}

void Move(Child& Kid)
{
    if (const std::vector<Seen> Thumbs = Kid.See_All("NRDC_Thumbs_*"); !Thumbs.empty())
        return Decorate(Kid, Thumbs);
    if (!Kid.Hand())
        return;
    if (const auto Blower = Kid.See("NRDC_Blower.png"))
        return Clean(Kid, *Blower, "NRDC_Water.png");
    if (const auto Towel = Kid.See("NRDC_Towel.png"))
        return Clean(Kid, *Towel, "NRDC_Dirt_*");

    // The hand comes from above, and stops short of what it means.
    if (const auto Way = Kid.Watch_Hand())
        Kid.Drag(Way->first - Vec2{-10, 36}, Way->second - Vec2{0, 80});
}

const Enrolled Room({.Scene = "New_Room_Decoration_View", .Level = 13, .Move = Move});

} // namespace
} // namespace tindrel
