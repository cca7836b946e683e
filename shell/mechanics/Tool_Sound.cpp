/*
 * Remembers the id of the last effect started, so that a loop can still be stopped, and uses the
 * mark's running wait as the timer between rubs.
 */
#include "shell/mechanics/Tool_Sound.h"

#include "engine/runtime.h"

namespace tindrel {

bool Tool_Sound::Rub(Node& Mark, const Rub_Sound& Sound)
{
    if (Mark.busy())
        return false;
    Mark.run(wait(Sound.Throttle));
    Play(Sound.File);
    return true;
}

bool Tool_Sound::Rub_Afresh(Node& Mark, const Rub_Sound& Sound)
{
    // A rub that will be refused must not cut off the sound still playing.
    if (!Mark.busy())
        Stop();
    return Rub(Mark, Sound);
}

void Tool_Sound::Play(const std::string& File)
{
    // A loop would play on without end once its id is overwritten; a sound that plays once may
    // ring out.
    if (audio().loops().contains(Id))
        Stop();
    Id = audio().play(File);
}

void Tool_Sound::Loop(const std::string& File)
{
    Stop();
    Id = audio().loop(File);
}

void Tool_Sound::Stop()
{
    audio().stop(Id);
    Id = 0;
}

} // namespace tindrel
