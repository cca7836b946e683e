#include "tests/support/play.h"

namespace tindrel {
namespace {

// Long enough for the hand to trace its four points once.
constexpr Seconds Hands_Round = 2.2;

// Where her finger goes along the way that the hand shows for the tool that is held: the points of its trace, or
// the one point that it taps.
std::vector<Vec2> Watch_The_Way(Child& Kid)
{
    std::vector<Vec2> Way;
    for (const Seconds End = Kid.Time() + Hands_Round; Kid.Time() < End; Kid.Frame())
        if (const auto Hand = Kid.Hand(); Hand && (Way.empty() || (Kid.On_Hand(*Hand) - Way.back()).length() >= 1))
            Way.push_back(Kid.On_Hand(*Hand));
    return Way;
}

// Of the stray hairs the hand points at one; the others she finds on the face.
std::vector<Vec2> Hairs_Left(const Child& Kid)
{
    std::vector<Vec2> Hairs;
    for (const Seen& Hair : Kid.See_All("MSV_Eyebrow_hair.png"))
        Hairs.push_back(Hair.At);
    return Hairs;
}

// She takes the tool where the hand taps, and her finger goes along the way that the hand then shows.
void Move(Child& Kid)
{
    const auto Hand_Is_Empty = [&] { return Kid.Holds_Nothing(); };
    const auto Offered = Kid.Hand();
    if (!Offered)
        return;
    Kid.Down(Kid.On_Hand(*Offered));
    if (Hand_Is_Empty())
        return Kid.Up();

    const std::vector<Vec2> Way = Watch_The_Way(Kid);
    if (Way.size() == 1) {
        Kid.Slide_To(Kid.Let_Go_At(Kid.Finger(), Way.front()));
        if (Kid.See("MSV_Plucker*") && !Hand_Is_Empty()) {
            Kid.Wait(0.5);
            if (const std::vector<Vec2> Hairs = Hairs_Left(Kid); !Hairs.empty())
                Kid.Rub(Hairs, Hand_Is_Empty);
        }
    } else if (!Way.empty()) {
        Kid.Rub(Way, Hand_Is_Empty);
    }
    Kid.Up();
}

const Enrolled Spa({.Scene = "Mom_Spa_View", .Level = 4, .Move = Move});

} // namespace
} // namespace tindrel
