// Measures the baked sounds as the game's own decoder hears them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The device is opened at this rate and the mixer converts what it loads to it, so sample counts
// below translate directly into seconds.
constexpr int sample_rate = 44100;

// The floor turns complete silence into -180 dB rather than minus infinity.
double decibels(double amplitude)
{
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

// The wave may swing further down than up, so both extremes count. The sound must not be empty,
// which decode() sees to.
double peak(const std::vector<double>& sound)
{
    const auto [lowest, highest] = std::ranges::minmax(sound);
    return decibels(std::max(-lowest, highest));
}

/// The RMS of the loudest tenth of a second.
double loudness(const std::vector<double>& sound)
{
    // A running sum over 4410 samples: each step adds the newest square and takes off the one that
    // leaves the window. A sound shorter than the window is still divided by its full length, and
    // so counts as quieter.
    constexpr std::size_t window = sample_rate / 10;
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i] - (i < window ? 0 : sound[i - window] * sound[i - window]);
        most = std::max(most, energy);
    }
    return decibels(std::sqrt(most / window));
}

/// Between two samples of a repeating sound; those before 0 are the end of the turn before.
double sharpest_bend(const std::vector<double>& sound, long first, long last)
{
    // Adding the length before the remainder makes -1 the last sample. The second difference below
    // is 0 on a straight line, and 2 for the samples 0, 1, 0.
    const auto at = [&](long i) { return sound.at((i + std::ssize(sound)) % std::ssize(sound)); };
    double sharpest = 0;
    for (long i = first; i <= last; ++i)
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    return sharpest;
}

class BakedSounds : public testing::Test
{
protected:
    void SetUp() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // With no changes allowed, the mixer works in mono 16-bit samples whatever the device
        // prefers. decode() relies on that when it reads the chunk as Sint16.
        ASSERT_EQ(Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 1, 512, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::vector<double> decode(const fs::path& name)
    {
        const fs::path file = TINDREL_ASSETS / name;
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!chunk || chunk->alen == 0)
            throw std::runtime_error(file.string() + ": " + Mix_GetError());
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        std::vector<double> sound(first, first + chunk->alen / sizeof *first);
        for (double& each : sound)
            each /= 32768;
        return sound;
    }
};

TEST_F(BakedSounds, NoneIsSilentClippingOrFarLouderThanTheRest)
{
    std::vector<std::pair<double, fs::path>> levels;
    for (const auto& entry : fs::directory_iterator(TINDREL_ASSETS)) {
        const fs::path name = entry.path().filename();
        if (name.extension() != ".mp3" && name.extension() != ".ogg")
            continue;
        const auto sound = decode(name);
        EXPECT_LT(peak(sound), -1) << name;
        levels.emplace_back(loudness(sound), name);
    }
    ASSERT_FALSE(levels.empty());

    std::ranges::sort(levels);
    // The middle of the sorted levels, which a few very loud or quiet sounds hardly move.
    const double usual = levels[levels.size() / 2].first;
    for (const auto& [level, name] : levels) {
        EXPECT_GT(level, -32) << name;
        // The game turns the music right down, so it alone is baked louder.
        EXPECT_LT(level, usual + (name == "MainBgSound.mp3" ? 12 : 6)) << name;
    }
}

TEST_F(BakedSounds, LoopsJoinWithoutAGapOrAClick)
{
    const std::pair<const char*, double> loops[] = {
        {"MainBgSound.mp3", 32}, {"musicbox.mp3", 24}, {"blender.mp3", 1},
        {"Vaccume_Sfx.mp3", 2},  {"x-ray.mp3", 2},     {"Washing_machine_cycle.mp3", 1.6},
    };
    for (const auto& [name, seconds] : loops) {
        const auto sound = decode(name);
        // The length must match to the sample: 1.6 seconds are 70560 of them.
        EXPECT_EQ(long(sound.size()), std::lround(seconds * sample_rate)) << name << " keeps the encoder's padding";
        // A click is a sharper bend in the wave than any in the sound around it.
        EXPECT_LT(sharpest_bend(sound, -20, 20), sharpest_bend(sound, 100, 4000)) << name;
    }
}

} // namespace
