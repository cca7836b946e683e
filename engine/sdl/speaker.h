// The computer's sound output.
#pragma once

#include "engine/devices.h"

namespace tindrel {

// The base class is silence.
class Speaker : public SoundDevice
{
public:
    // Holds the music and the effects where they are.
    virtual void set_paused(bool) {}
    virtual bool is_playing(EffectId) const { return false; }
};

// A silent one when there is no sound device. Only one may be open at a time.
std::unique_ptr<Speaker> open_speaker();

} // namespace tindrel
