#include "tests/support/play.h"

namespace tindrel {
namespace {

// Where the finger has to pass: the tools work a little above it.
constexpr Rect Girl{190, 510, 250, 280};
constexpr Vec2 Tub{300, 480};

// The table does not show which toys have had their turn, so she plays with them all.
void Play_With_Toys(Child& Kid)
{
    for (const char Number : std::string("123456")) {
        const auto Toy = Kid.See(std::string("BBV_Toys_Thumb_") + Number + ".png");
        if (!Toy || Level_Is_Over(Kid))
            continue;
        Kid.Drag(Toy->At, Kid.Spot(Tub));
        Kid.Wait(2.5);
    }
}

void Move(Child& Kid)
{
    if (const auto Hand = Kid.Hand())
        return Kid.Tap(Kid.On_Hand(*Hand));
    if (Kid.See("BBV_Table.png")) {
        Kid.Wait(1);
        return Play_With_Toys(Kid);
    }
    const auto Tool = Kid.See(Kid.See("BBV_Soap_Use.png") ? "BBV_Soap_Thumb.png" : "BBV_Towel_Thumb.png");
    if (!Tool || !(Kid.See("BBV_Soap_Use.png") || Kid.See("BBV_Towel_Use.png")))
        return;

    Kid.Down(Tool->At);
    const Vec2 Corner = Kid.Spot(Girl.origin());
    Kid.Scrub({Corner.x, Corner.y, Girl.width, Girl.height}, [&] { return Kid.Holds_Nothing(); });
    Kid.Up();
}

const Enrolled Bath({.Scene = "Baby_Bath_View", .Level = 12, .Move = Move});

} // namespace
} // namespace tindrel
