/*
 * Takes the chair part tinted white, if there is one, and slides it over each place that is not
 * yet white, without knowing which fits.
 */
#include "tests/support/play.h"

#include <algorithm>

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    const std::vector<Seen> Thumbs = Kid.See_All("BF_CJ_Chair_Thumb_*");
    const auto Offered = std::ranges::find(Thumbs, white, &Seen::Tint);
    if (Offered == Thumbs.end())
        return;
    Kid.Down(Offered->At);
    Kid.Wait(0.1);
    // The finger passes 50 units below each place.
    for (const Seen& Place : Kid.See_All("BF_CJ_Chair_Use_*"))
        if (Place.Tint != white)
            Kid.Slide_To(Place.At - Kid.Spot({0, 50}));
    Kid.Up();
}

const Enrolled Chair({.Scene = "BF_Chair_Jigsaw", .Level = 9, .Move = Move});

} // namespace
} // namespace tindrel
