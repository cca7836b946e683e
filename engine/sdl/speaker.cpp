#include "engine/sdl/speaker.h"

#include "engine/sdl/handles.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <list>
#include <optional>

namespace tindrel {
namespace {

constexpr int sample_rate = 44100;
// Nothing is ever panned, and decoded sounds take half the room of stereo ones.
constexpr int mono = 1;
constexpr int buffer_samples = 1024;
constexpr int channel_count = 48;
// More than the effects of any one scene. One that has dropped out takes only milliseconds to decode again.
constexpr std::size_t cache_bytes = 2 << 20;

using Samples = std::shared_ptr<Mix_Chunk>;
using Stream = sdl::Handle<Mix_Music, Mix_FreeMusic>;

int mixer_volume(double share)
{
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * MIX_MAX_VOLUME));
}

struct Mixer
{
    sdl::Subsystem audio{SDL_INIT_AUDIO};
    const bool open = audio && Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, mono, buffer_samples, nullptr, 0) == 0;

    ~Mixer()
    {
        if (open)
            Mix_CloseAudio();
        Mix_Quit();
    }
};

// The effects that were used last, decoded.
class SampleCache final
{
public:
    // Nothing when the file is missing or damaged.
    Samples get(const std::string& path)
    {
        if (const auto found = std::ranges::find(entries_, path, &Entry::path); found != entries_.end()) {
            entries_.splice(entries_.begin(), entries_, found);
            return found->samples;
        }
        const Samples samples(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        if (!samples || samples->alen == 0)
            return nullptr;
        entries_.push_front({path, samples});
        for (bytes_ += samples->alen; bytes_ > cache_bytes && entries_.size() > 1; entries_.pop_back())
            bytes_ -= entries_.back().samples->alen;
        return samples;
    }

private:
    struct Entry
    {
        std::string path;
        Samples samples;
    };

    std::list<Entry> entries_; // the latest first
    std::size_t bytes_ = 0;
};

class MixerSpeaker final : public Speaker
{
public:
    explicit MixerSpeaker(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer))
    {
        Mix_AllocateChannels(channel_count);
    }

    // Only opens it: all the game's sounds at once would stall the loading screen, and not fit the cache.
    bool preload(const std::string& path) override { return Stream(Mix_LoadMUS(path.c_str())) != nullptr; }

    bool play_effect(EffectId id, const std::string& path, bool loop) override
    {
        const Samples samples = cache_.get(path);
        if (!samples)
            return false;
        const int channel = channel_to_use();
        Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
        playbacks_[channel] = {id, loop, samples};
        return true;
    }

    void stop_effect(EffectId id) override
    {
        if (const auto channel = channel_of(id))
            Mix_HaltChannel(*channel);
    }

    void stop_all_effects() override
    {
        Mix_HaltChannel(-1);
        playbacks_ = {};
    }

    void set_effects_volume(double volume) override { Mix_Volume(-1, mixer_volume(volume)); }

    bool play_music(const std::string& path, bool loop) override
    {
        music_.reset(Mix_LoadMUS(path.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
    }

    // The game keeps its music at a few hundredths, which taken as an amplitude would be lost on desktop speakers.
    void set_music_volume(double volume) override { Mix_VolumeMusic(mixer_volume(std::sqrt(std::max(volume, 0.0)))); }

    void set_paused(bool paused) override
    {
        if (paused) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }

    bool is_playing(EffectId id) const override { return channel_of(id).has_value(); }

private:
    // What a channel played last. It keeps the samples alive, whatever the cache does.
    struct Playback
    {
        EffectId id = 0;
        bool loop = false;
        Samples samples;
    };

    std::optional<int> channel_of(EffectId id) const
    {
        for (int channel = 0; channel < channel_count; ++channel) {
            if (playbacks_[channel].id == id && Mix_Playing(channel))
                return channel;
        }
        return std::nullopt;
    }

    // When all are busy the oldest effect gives way, and a loop last of all.
    int channel_to_use() const
    {
        if (const int idle = Mix_GroupAvailable(-1); idle >= 0)
            return idle;
        const auto worth = [](const Playback& playback) { return std::pair(playback.loop, playback.id); };
        return static_cast<int>(std::ranges::min_element(playbacks_, {}, worth) - playbacks_.begin());
    }

    std::unique_ptr<Mixer> mixer_;
    SampleCache cache_;
    std::array<Playback, channel_count> playbacks_;
    Stream music_;
};

} // namespace

std::unique_ptr<Speaker> open_speaker()
{
    auto mixer = std::make_unique<Mixer>();
    if (!mixer->open)
        return std::make_unique<Speaker>();
    return std::make_unique<MixerSpeaker>(std::move(mixer));
}

} // namespace tindrel
