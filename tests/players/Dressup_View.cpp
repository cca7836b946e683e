#include "tests/support/play.h"

#include "shell/characters/Mother.h"
#include "shell/mechanics/props.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr std::array Thumbs{"DV_Top_Thumb_%d.png", "DV_Pant_Thumb_%d.png", "DV_Shoes_Thumb_%d.png",
                            "DV_Bag_Thumb_%d.png"};

// The number after that of the one she wears.
int Something_New(const Child& Kid, const char* Slot)
{
    const auto Mom = Kid.See("Mom_Dressup.json");
    for (int Number = 1; Mom && Number < Mother::Choices; ++Number)
        if (std::ranges::count(Mom->Slots, Numbered(Slot, Number)) > 0)
            return Number + 1;
    return 1;
}

// The hand points at a first top. Nothing shows which kinds have been tried, so she changes the whole outfit and
// waits for the arrow.
void Move(Child& Kid)
{
    if (const auto Hand = Kid.Hand())
        return Kid.Tap(Kid.On_Hand(*Hand));
    for (std::size_t Kind = 0; Kind < Thumbs.size(); ++Kind) {
        if (const auto Thumb = Kid.See(Numbered(Thumbs[Kind], Something_New(Kid, Mother::Garments[Kind].Slot))))
            Kid.Tap(Thumb->At + Vec2{15, 0}); // its left is behind its neighbour
        Kid.Wait(0.6);
    }
}

const Enrolled Dress_Up({.Scene = "Dressup_View", .Level = 1, .Move = Move});

} // namespace
} // namespace tindrel
