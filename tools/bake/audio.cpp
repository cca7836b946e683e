#include "audio.h"

#include "files.h"
#include "process.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>

namespace bake {
namespace {

// The game's output rate: a resampler would smear the two ends of a loop.
constexpr int sample_rate = 44100;

constexpr double shared_level = -18; // dB, as the RMS of the loudest moment
constexpr double moment = 0.1;       // seconds
constexpr double highest_peak = -3;  // dB; decoding overshoots a little
constexpr double died_away = -55;    // dB below the peak

const std::string raw_format = "-t f32 -c 1 -r " + std::to_string(sample_rate);

double amplitude(double decibels)
{
    return std::pow(10, decibels / 20);
}

std::size_t sample_count(double seconds)
{
    if (seconds < 0 || seconds > 600)
        throw std::runtime_error("a time cannot be " + std::to_string(seconds) + " s");
    return std::size_t(std::lround(seconds * sample_rate));
}

float peak_of(const samples& sound)
{
    float peak = 0;
    for (const float each : sound)
        peak = std::max(peak, std::abs(each));
    if (peak < 1e-5f)
        throw std::runtime_error("the recipe, or a layer of it, is silent");
    return peak;
}

void scale(samples& sound, double factor)
{
    for (float& each : sound)
        each *= float(factor);
}

void append_words(std::vector<std::string>& command, const std::string& text)
{
    std::istringstream words(text);
    for (std::string word; words >> word;)
        command.push_back(word);
}

struct sox_file
{
    std::string format;
    std::string path;
};

/// Gives the contents of the output.
std::string sox(const sox_file& input, const sox_file& output, const std::string& effects)
{
    // -R makes the same noise every time.
    std::vector<std::string> command = {"sox", "-R", "-V1"};
    for (const sox_file& file : {input, output}) {
        append_words(command, file.format);
        command.push_back(file.path);
    }
    append_words(command, effects);
    run_program(command);
    return read_file(output.path);
}

samples sox_samples(const sox_file& input, const std::string& effects)
{
    const scratch_folder scratch;
    const std::string bytes = sox(input, {raw_format, scratch.file("out")}, effects);
    samples sound(bytes.size() / sizeof(float));
    if (!sound.empty())
        std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
    return sound;
}

sox_file store(const samples& sound, const scratch_folder& scratch)
{
    const std::string path = scratch.file("in");
    replace_file(path, {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)});
    return {raw_format, path};
}

} // namespace

samples synthesise(const std::string& effects)
{
    // Silence has no end, so a synth without a length would fill the disk.
    return sox_samples({"-c 1 -r " + std::to_string(sample_rate), "-n"}, effects + " trim 0 60");
}

samples speak(const std::string& words)
{
    const scratch_folder scratch;
    const std::string speech = scratch.file("speech.wav");
    run_program({"flite", "-voice", "slt", "-t", words, "-o", speech});
    return sox_samples({"", speech}, "gain -n -6 silence 1 0.005 0.2% reverse silence 1 0.005 0.2% reverse");
}

samples apply_effects(const samples& sound, const std::string& effects)
{
    // sox clips between effects, so they are given plenty of room.
    samples quiet = sound;
    scale(quiet, 0.1 / peak_of(sound));
    const scratch_folder scratch;
    return sox_samples(store(quiet, scratch), effects);
}

void mix_in(samples& mix, const samples& sound, double start, double decibels)
{
    const std::size_t first = sample_count(start);
    const auto gain = float(amplitude(decibels) / peak_of(sound));
    mix.resize(std::max(mix.size(), first + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i)
        mix[first + i] += gain * sound[i];
}

void wrap_round(samples& sound, double seconds)
{
    const std::size_t length = std::max<std::size_t>(1, sample_count(seconds));
    for (std::size_t i = length; i < sound.size(); ++i)
        sound[i % length] += sound[i];
    sound.resize(length);
}

void trim_tail(samples& sound)
{
    const double floor = peak_of(sound) * amplitude(died_away);
    while (std::abs(sound.back()) < floor)
        sound.pop_back();
}

void soften_ends(samples& sound, double seconds_in, double seconds_out)
{
    const auto fade_from = [&](auto end, double seconds) {
        const std::size_t length = std::min(sample_count(seconds), sound.size());
        for (std::size_t i = 0; i < length; ++i, ++end)
            *end *= float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(length)));
    };
    fade_from(sound.begin(), seconds_in);
    fade_from(sound.rbegin(), seconds_out);
}

void level(samples& sound, double decibels)
{
    const std::size_t window = sample_count(moment);
    double energy = 0, most_energy = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += double(sound[i]) * sound[i];
        if (i >= window)
            energy -= double(sound[i - window]) * sound[i - window];
        most_energy = std::max(most_energy, energy);
    }
    const double most_gain = amplitude(highest_peak) / peak_of(sound);
    scale(sound, std::min(most_gain, amplitude(shared_level + decibels) / std::sqrt(most_energy / double(window))));
}

std::string encode(const samples& sound, const std::string& name)
{
    const bool is_mp3 = name.ends_with(".mp3");
    if (!is_mp3 && !name.ends_with(".ogg"))
        throw std::runtime_error("a sound is an .mp3 or an .ogg");
    // Only at a variable bit rate (a negative -C) does an MP3 get the header that tells a decoder how much padding
    // to drop. Without it every loop would have a gap.
    const scratch_folder scratch;
    return sox(store(sound, scratch), {is_mp3 ? "-t mp3 -C -5.5" : "-t ogg -C 3", scratch.file("out")}, "");
}

} // namespace bake
