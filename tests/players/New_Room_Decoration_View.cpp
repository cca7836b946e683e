#include "tests/support/play.h"

namespace tindrel {
namespace {

// Carries the tool along the hand's way, and then rubs wherever the hand wiggles. The finger still moves for a moment
// when the stains are gone, for that is what ends the step.
void Clean(Child& Kid)
{
    const auto Way = Kid.Watch_Hand();
    if (!Way)
        return;
    const Vec2 From = Kid.On_Hand(Way->first);
    Kid.Down(From);
    Kid.Slide_To(Kid.Let_Go_At(From, Kid.On_Hand(Way->second)));
    for (int Stains = 0; Stains < 3 && Kid.Hand(); ++Stains) {
        const Vec2 Stain = *Kid.Hand();
        const Vec2 On_It = Kid.On_Hand(Stain);
        const auto Hand_Has_Left = [&] { return !Kid.Hand() || (*Kid.Hand() - Stain).length() > 20; };
        Kid.Rub({On_It - Vec2{10, 0}, On_It + Vec2{10, 0}}, Hand_Has_Left, 8);
    }
    Kid.Slide_To(Kid.Finger() + Vec2{10, 0});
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
    if (Kid.See("NRDC_Blower.png") || Kid.See("NRDC_Towel.png"))
        return Clean(Kid);
    Copy_The_Hand(Kid);
}

const Enrolled Room({.Scene = "New_Room_Decoration_View", .Level = 13, .Move = Move});

} // namespace
} // namespace tindrel
