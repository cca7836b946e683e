// A number in the digits of an instrument's display, which counts upwards.
#pragma once

#include "engine/sprite.h"

namespace tindrel {

class Readout final
{
public:
    void Create(Node& Instrument, Vec2 Position, int First, Colour Ink);
    void Count_Up() { Digits->set_text(std::to_string(++Value)); }
    void Set_Shown(bool Shown) { Digits->set_visible(Shown); }

private:
    Label* Digits = nullptr;
    int Value = 0;
};

} // namespace tindrel
