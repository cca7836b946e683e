/*
 * Rewards the child with a random voice, a vibration or a burst of particles. The two kinds of
 * burst differ in who ends them: the system from Particle removes itself, while the one from
 * Particle_Use stays in its parent and is returned to the caller.
 */
#include "shell/effects/praise.h"

#include "engine/runtime.h"
#include "shell/mechanics/props.h"
#include "shell/platform/BridgeClass.h"

namespace tindrel {
namespace {

constexpr std::array Voices{"Appriciation_Well_Done.mp3", "Appriciation_Superb.mp3", "Appriciation_perfect.mp3",
                            "Appriciation_good_job.mp3", "Appriciation_fantastic.mp3"};

struct Burst
{
    const char* File;
    const char* Sound;
    // Time added to the system's own duration before it is removed, so that its last particles are
    // not cut off.
    Seconds Lingers;
};

constexpr Burst Small_Burst{"Tool_Complete_2.plist", "tool_particle.mp3", 2};
constexpr Burst Big_Burst{"fallingstar.plist", "View_Done_Particle.mp3", 1};

} // namespace

void Appriciation()
{
    // Draws from 1 to 5 and takes 1 off for the index, so a voice added to the array joins the
    // draw.
    audio().play(Voices[chance().between(1, Voices.size()) - 1]);
}

void Buzz()
{
    BridgeClass::Vibrate(30);
}

EffectId Play_One_Of(const std::string& Format, int Count)
{
    return audio().play(Numbered(Format, chance().between(1, Count)));
}

void Particle(Node& Parent, Vec2 Position, Seconds Delay, bool Big, int Z)
{
    const Burst& Kind = Big ? Big_Burst : Small_Burst;
    Particles* const System = Add_Particles(Parent, Kind.File, Position, Z);
    // A small burst with a duration of 1 second is removed 1 + 2 = 3 seconds after it starts.
    System->run(wait(Delay), call([System] { System->restart(); }), sound(Kind.Sound),
                wait(System->duration() + Kind.Lingers), remove_self());
}

Particles* Particle_Use(Node& Parent, const std::string& File, Seconds Delay, Vec2 Position, int Z, int Sound_Kind)
{
    Particles* const System = Add_Particles(Parent, File, Position, Z);
    System->set_grouped(true);
    System->run(wait(Delay), call([System, Sound_Kind] {
                    System->restart();
                    // 1 plays the small burst's sound and 2 the cheer; any other value leaves the
                    // burst silent.
                    if (Sound_Kind == 1 || Sound_Kind == 2)
                        audio().play(Sound_Kind == 1 ? Small_Burst.Sound : "cheer sound.ogg");
                }));
    return System;
}

} // namespace tindrel
