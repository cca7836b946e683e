/*
 * Dresses the mother and keeps her idling. Random_Animation plays a random idle and, through
 * Plan_Random_Animation, plans its own next call for the time that set_animation returned. The
 * chain goes on until Stop_Idling takes the planned call away.
 */
#include "shell/characters/Mother.h"

#include "engine/runtime.h"
#include "shell/effects/praise.h"

namespace tindrel::Mother {
namespace {

constexpr std::array Idles{"idle_Normal", "idle_Normal_Left", "idle_happy", "idle_Happy_Left"};
// Counted from 1, like Drawn, so it means "idle_Happy_Left". Reordering Idles changes which idle
// has the voice.
constexpr int Laughing_Idle = 4;
constexpr std::string_view Next_Idle = "next idle";

} // namespace

Skeleton* Add(Node& Parent, Vec2 Position, double Scale)
{
    return Add_Character(Parent, "Mom_Dressup", Position, Scale);
}

void Wear(Skeleton& Mom, const std::array<int, 4>& Outfit)
{
    for (std::size_t Kind = 0; Kind < Garments.size(); ++Kind)
        Choose_Slot(Mom, Garments[Kind].Slot, Choices, Outfit[Kind]);
}

void Enter_All_Slot_Maintain(Skeleton& Mom)
{
    for (const Garment& Each : Garments)
        Choose_Slot(Mom, Each.Slot, Choices, store().number(Each.Key));
}

void Random_Animation(Skeleton& Mom, Before_Idle First)
{
    if (First == Before_Idle::Clear_Tracks)
        Mom.clear_tracks();
    if (First == Before_Idle::Stop_Actions)
        Mom.stop_actions();

    const int Drawn = chance().between(1, Idles.size());
    // `First` is passed along, so what it ends is ended again before every later idle in the
    // chain.
    Plan_Random_Animation(Mom, Mom.set_animation(0, Idles[Drawn - 1], false), First);
    if (Drawn == Laughing_Idle)
        Sound_Happy();
}

void Plan_Random_Animation(Skeleton& Mom, Seconds Delay, Before_Idle First)
{
    Mom.schedule(Next_Idle, Delay, [&Mom, First] { Random_Animation(Mom, First); });
}

void Stop_Idling(Skeleton& Mom)
{
    // The idle under way plays on; it just has no successor.
    Mom.unschedule(Next_Idle);
}

void Sound_Happy()
{
    Play_One_Of("Women_Happy_Sfx_%d.mp3", 3);
}

} // namespace tindrel::Mother
