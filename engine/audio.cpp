/*
 * Passes sounds to the device by full path, tells the observer, reports files that fail, and keeps
 * a list of the loops so that they can be stopped together.
 */
#include "engine/audio.h"

#include "engine/runtime.h"

namespace tindrel {

void Audio::preload(const std::string& file)
{
    if (!device_.preload(assets().path(file)))
        assets().report_missing(file);
}

EffectId Audio::start(const std::string& file, bool loop)
{
    // Counts up before use, so the first id is 1 and 0 stays free for "no playback".
    const EffectId id = ++last_id_;
    observer().on_effect(file, loop);
    if (!device_.play_effect(id, assets().path(file), loop))
        assets().report_missing(file);
    // Listed even when the device failed, until it is stopped.
    if (loop)
        loops_[id] = file;
    return id;
}

void Audio::stop(EffectId id)
{
    if (id == 0)
        return;
    loops_.erase(id);
    device_.stop_effect(id);
}

void Audio::stop_loops()
{
    // stop() erases the entry, so the next one is always at the front.
    while (!loops_.empty())
        stop(loops_.begin()->first);
}

void Audio::stop_all_effects()
{
    loops_.clear();
    device_.stop_all_effects();
}

void Audio::set_effects_volume(double volume)
{
    effects_volume_ = volume;
    device_.set_effects_volume(volume);
}

void Audio::play_music(const std::string& file, bool loop)
{
    observer().on_music(file, loop);
    if (!device_.play_music(assets().path(file), loop))
        assets().report_missing(file);
}

void Audio::set_music_volume(double volume)
{
    music_volume_ = volume;
    device_.set_music_volume(volume);
}

} // namespace tindrel
