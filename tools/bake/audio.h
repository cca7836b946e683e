// Mono sound in memory: made and encoded by sox and flite, mixed and levelled here.
#pragma once

#include <string>
#include <vector>

namespace bake {

using samples = std::vector<float>;

/// What a chain of sox effects, starting with `synth`, makes of silence.
samples synthesise(const std::string& effects);
/// Words in flite's voice, without the silence around them.
samples speak(const std::string& words);
/// A sound after a chain of sox effects.
samples apply_effects(const samples& sound, const std::string& effects);

/// Adds `sound` to `mix` from `start` seconds on, with its peak at `decibels`.
void mix_in(samples& mix, const samples& sound, double start, double decibels);
/// Makes a sound exactly `seconds` long; what goes beyond is heard over its start, as it would be when repeating.
void wrap_round(samples& sound, double seconds);
/// Drops the end of a sound that has died away.
void trim_tail(samples& sound);
void soften_ends(samples& sound, double seconds_in, double seconds_out);
/// Brings the loudest moment to the level that all sounds share, moved by `decibels`, as far as the peak allows.
void level(samples& sound, double decibels);

/// The contents of a file in the format that the ending of `name` says: .mp3 or .ogg.
std::string encode(const samples& sound, const std::string& name);

} // namespace bake
