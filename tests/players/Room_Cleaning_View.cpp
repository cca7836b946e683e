#include "tests/support/play.h"
#include "tests/support/sorting.h"

namespace tindrel {
namespace {

// The HUD is hidden for as long as a tool is in use.
bool Hands_Are_Empty(const Child& Kid)
{
    return Kid.See("Settings.png").has_value();
}

void Vacuum(Child& Kid)
{
    Rect Floor = Kid.See("RCV_Dirt.png").value().Box;
    const Vec2 Nozzle = Kid.See("RCV_Vaccum_Cleaner.png")->Box.origin() + Vec2{25, 25} - Kid.Finger();
    Floor.x -= Nozzle.x;
    Floor.y -= Nozzle.y;
    Kid.Scrub(
        Floor, [&] { return Hands_Are_Empty(Kid); }, 30, 60);
}

// Rubs the first such mess away, with the part of the tool that is so far from the finger.
void Wipe(Child& Kid, std::string_view File, Vec2 Reach)
{
    const auto Mess = Kid.See(File);
    if (!Mess)
        return;
    const Vec2 Middle = Mess->At - Reach;
    Kid.Rub({Middle - Vec2{30, 0}, Middle + Vec2{30, 0}}, [&] { return !Kid.See(Mess->File); });
}

void Move(Child& Kid)
{
    if (Kid.See("RCV_Toy_Basket_Up.png"))
        return Sort_One_Thing(Kid);

    for (const std::string_view File : {"RCV_Vaccum_Cleaner.png", "RCV_Broom.png", "RCV_Towel.png"}) {
        const auto Tool = Kid.See(File);
        if (!Tool)
            continue;
        Kid.Down(Tool->At);
        if (Hands_Are_Empty(Kid))
            return Kid.Up();
        if (File == "RCV_Broom.png")
            Wipe(Kid, "RCV_Web_*", {0, Kid.See(File)->Box.height - 40});
        else if (File == "RCV_Towel.png")
            Wipe(Kid, "RCV_Bedsheet_Crease.png", {0, 50});
        else
            Vacuum(Kid);
        return Kid.Up();
    }
    if (const auto Crooked = Kid.Hand())
        Kid.Tap(*Crooked);
}

const Enrolled Room({.Scene = "Room_Cleaning_View", .Level = 5, .Move = Move});

} // namespace
} // namespace tindrel
