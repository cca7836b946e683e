/*
 * Adds the boy with his extras hidden and plays his moods on track 0. Upset and Happy play once
 * and then give way to the looping normal idle, while Crying loops until another animation is set.
 */
#include "shell/characters/Boy.h"

#include "shell/effects/praise.h"

namespace tindrel::Boy {
namespace {

constexpr std::array Extras{"diaper_1",       "diaper_2", "diaper_3",      "Socks_Left",
                            "Socks_Right",    "Nibler",   "Body_oil",      "Right_Hand_oil",
                            "Leftt_Hand_oil", "oil_face", "Right_Leg_oil", "Left_Leg_oil"};

} // namespace

Skeleton* Add(Node& Parent, Vec2 Position, double Scale, int Z)
{
    Skeleton* const Child = Add_Character(Parent, "Boy", Position, Scale, Z);
    for (const char* Slot : Extras)
        Child->set_slot_alpha(Slot, 0);
    Animation_Play(*Child, Calm);
    return Child;
}

EffectId Animation_Play(Skeleton& Child, int Code)
{
    if (Code == Crying) {
        Child.set_animation(0, "idle_Sad", true);
        return Play_One_Of("Girl_Idle_Sad_%d.mp3", 2);
    }
    if (Code == Upset || Code == Happy)
        Child.set_animation(0, Code == Upset ? "idle_Sad" : "idle_happy", false);
    // Calm, and a code from 5 on, sets nothing first, so the normal idle is queued behind whatever
    // the track already holds.
    Child.queue_animation(0, "idle_Normal", true);
    return Code == Happy ? Play_One_Of("Boy_Happy_%d.mp3", 3) : 0;
}

} // namespace tindrel::Boy
