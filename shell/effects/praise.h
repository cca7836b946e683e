// The child's rewards: a word of praise and bursts of particles.
#pragma once

#include "engine/particles.h"

namespace tindrel {

// One of five voices.
void Appriciation();
// The short vibration of a thing that lands or clicks.
void Buzz();
// One of the sounds that the format makes with 1..Count.
EffectId Play_One_Of(const std::string& Format, int Count);

// A burst with its sound, which removes itself: sparkles when small, falling stars when big.
void Particle(Node& Parent, Vec2 Position, Seconds Delay, bool Big, int Z);
// Starts a particle file after the delay, and keeps it. Sound kind 1 sparkles, 2 cheers, any other is silent.
Particles* Particle_Use(Node& Parent, const std::string& File, Seconds Delay, Vec2 Position, int Z, int Sound_Kind);

} // namespace tindrel
