/*
 * Adds the baby girl's skeleton and, in a separate call, hides the slots named in two tables. Add
 * hides nothing itself, so a scene that wants her without these things calls
 * Enter_All_Slot_Maintain afterwards.
 */
#include "shell/characters/Baby_Girl.h"

namespace tindrel::Baby_Girl {
namespace {

// A format and how many slots it makes: "Toy_%d" with 7 covers Toy_1 to Toy_7.
constexpr std::pair<const char*, int> Slot_Families[]{{"Pacifier_%d", 5}, {"Bow_%d", 5},     {"Nepkin_%d", 5},
                                                      {"Toy_%d", 7},      {"Googles_%d", 8}, {"L_Socks_%d", 10},
                                                      {"R_Socks_%d", 10}};

constexpr std::array Single_Slots{"Dry_hair",       "L_Blink_2",      "R_Blink_2",   "L_Hand_Cloth_2", "R_Hand_Cloth_2",
                                  "L_Hand_Cloth_4", "R_Hand_Cloth_4", "Bubble_Tool", "Fish",           "Bath_Cloth",
                                  "Water_Tube",     "Cloth_1_Back",   "Cloth_1_Top", "Cloth_2",        "Cloth_3",
                                  "Cloth_4",        "Cloth_5"};

} // namespace

Skeleton* Add(Node& Parent, Vec2 Position, double Scale, int Z)
{
    return Add_Character(Parent, "Baby_Girl", Position, Scale, Z);
}

void Enter_All_Slot_Maintain(Skeleton& Girl)
{
    // Numbers start at 1, so a choice of 0 matches none and the whole family goes to alpha 0.
    for (const auto& [Format, Count] : Slot_Families)
        Choose_Slot(Girl, Format, Count, 0);
    for (const char* Slot : Single_Slots)
        Girl.set_slot_alpha(Slot, 0);
}

} // namespace tindrel::Baby_Girl
