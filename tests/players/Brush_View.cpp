/*
 * Plays the tooth-brushing scene of level 10. Towel and brush need rubbing until the bubble or the
 * brush's sound is gone, so Move handles them itself and copies the hand for the rest.
 */
#include "tests/support/play.h"

#include <algorithm>

namespace tindrel {
namespace {

// The hand swings to and fro for the brush. None comes back for a brush that was put down.
std::vector<Vec2> Brush_Stroke(Child& Kid, Vec2 Brush)
{
    std::vector<Vec2> Swing;
    // Samples the hand on each frame for up to two seconds; the leftmost and rightmost points then
    // serve as the ends of the stroke.
    for (const Seconds End = Kid.Time() + 2; Kid.Time() < End && Kid.Hand(); Kid.Frame())
        Swing.push_back(*Kid.Hand());
    // With no hand to follow, the stroke runs from the brush to 140 units left of it.
    if (Swing.empty())
        return {Brush, Brush - Vec2{140, 0}};
    const auto [Left, Right] = std::ranges::minmax(Swing, {}, &Vec2::x);
    return {Left, Right};
}

void Move(Child& Kid)
{
    if (Kid.See("RCV_Towel.png")) {
        const auto Way = Kid.Watch_Hand();
        if (!Way)
            return;
        Kid.Down(Kid.On_Hand(Way->first));
        Kid.Rub(
            {Way->second, Way->first}, [&] { return !Kid.See("BV_Mouth_Bubble.png"); }, 10);
        Kid.Up();
    } else if (const auto Brush = Kid.See("BV_Brush_Use.png")) {
        const auto Stroke = Brush_Stroke(Kid, Brush->At);
        Kid.Down(Kid.On_Hand(Stroke.front()));
        Kid.Rub(
            Stroke, [&] { return !Kid.Hears_Loop("brush.mp3"); }, 6);
        Kid.Up();
    } else {
        Copy_The_Hand(Kid);
    }
}

const Enrolled Teeth({.Scene = "Brush_View", .Level = 10, .Move = Move});

} // namespace
} // namespace tindrel
