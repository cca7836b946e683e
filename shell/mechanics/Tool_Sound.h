// The sound of the tool in use: a loop, or a rub sound that is not started again until it has had its time.
#pragma once

#include "engine/node.h"

namespace tindrel {

struct Rub_Sound
{
    const char* File;
    Seconds Throttle;
};

inline constexpr Rub_Sound Soap_Sound{"snd_Soap_Rub.mp3", 1.28};
inline constexpr Rub_Sound Towel_Sound{"Towel_RUB.mp3", 0.79};
inline constexpr Rub_Sound Cream_Sound{"apply_Cream.mp3", 1.06};

class Tool_Sound final
{
public:
    // Plays it unless the mark (the scene's background) runs an action, and keeps the mark busy for the throttle
    // time. Tells whether it played.
    bool Rub(Node& Mark, const Rub_Sound& Sound);
    // The same, but the sound before is stopped first.
    bool Rub_Afresh(Node& Mark, const Rub_Sound& Sound);
    void Play(const std::string& File);
    // Takes the place of the sound before, so that no loop is ever left without its id.
    void Loop(const std::string& File);
    void Stop();

private:
    EffectId Id = 0;
};

} // namespace tindrel
