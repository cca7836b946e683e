// Sound effects and music, by file name.
#pragma once

#include "engine/devices.h"

#include <map>

namespace tindrel {

class Audio final
{
public:
    explicit Audio(SoundDevice& device) : device_(device) {}

    void preload(const std::string& file);
    // An id names one playback for good; 0 names none.
    EffectId play(const std::string& file) { return start(file, false); }
    // A loop ends at the latest when its scene gives way to another.
    EffectId loop(const std::string& file) { return loops_allowed_ ? start(file, true) : 0; }
    void stop(EffectId id);
    void stop_all_effects();
    void set_effects_volume(double volume);
    void play_music(const std::string& file, bool loop);
    void set_music_volume(double volume);

    double effects_volume() const { return effects_volume_; }
    double music_volume() const { return music_volume_; }
    const std::map<EffectId, std::string>& loops() const { return loops_; }

private:
    friend class Director;

    EffectId start(const std::string& file, bool loop);
    void stop_loops();
    void allow_loops(bool allowed) { loops_allowed_ = allowed; }

    SoundDevice& device_;
    std::map<EffectId, std::string> loops_;
    EffectId last_id_ = 0;
    double effects_volume_ = 1;
    double music_volume_ = 1;
    bool loops_allowed_ = true;
};

} // namespace tindrel
