// What the two loading screens share: the title, the bar with its labels, and the sounds to preload.
#pragma once

#include "engine/sprite.h"

namespace tindrel {

class Loading_Display final
{
public:
    void Create(Layer& Screen);
    // One percent more. True when the loading is over.
    bool Tick();

private:
    Bar* Fill = nullptr;
    Label* Loading_Label = nullptr;
    Label* Percent_Label = nullptr;
    int Ticks = 0;
};

void Preload_Sounds(bool With_Bath_And_Popit);

} // namespace tindrel
