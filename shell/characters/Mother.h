// The mother's skeleton: her outfit, her idles and her happy voice.
#pragma once

#include "shell/characters/character.h"
#include "shell/globals.h"

namespace tindrel::Mother {

// A kind of thing to wear: its key in the store, and the format of its slots.
struct Garment
{
    const char* Key;
    const char* Slot;
};

inline constexpr int Choices = 5;
inline constexpr std::array<Garment, 4> Garments{
    {{"Top_Value", "Top_%d_1"}, {"Pant_Value", "pant_%d_2"}, {"Shoes_Value", "Shoes_%d"}, {"Bag_Value", "Bag_%d"}}};

// What an idle puts an end to before it begins.
enum class Before_Idle
{
    Nothing,
    Clear_Tracks,
    Stop_Actions,
};

Skeleton* Add(Node& Parent, Vec2 Position, double Scale = Item_Scale);
// In the order of Garments; 0 is none.
void Wear(Skeleton& Mom, const std::array<int, 4>& Outfit);
// Puts on the stored outfit.
void Enter_All_Slot_Maintain(Skeleton& Mom);
// Plays one idle after another, from now on or after a delay, in place of any that was planned.
void Random_Animation(Skeleton& Mom, Before_Idle First = Before_Idle::Nothing);
void Plan_Random_Animation(Skeleton& Mom, Seconds Delay, Before_Idle First = Before_Idle::Nothing);
void Stop_Idling(Skeleton& Mom);
void Sound_Happy();

} // namespace tindrel::Mother
