// The yardstick for a frame: the same quads drawn with nothing but SDL, in the game's own window.
#pragma once

#include "engine/sdl/painter.h"

namespace tindrel {

class Bare_Frame final
{
public:
    // Works everything out beforehand, so that Draw() is only SDL's time.
    Bare_Frame(const DrawList& List, Size Pixels);

    void Draw() const;

private:
    struct Batch
    {
        SDL_Texture* Texture;
        std::vector<SDL_Vertex> Vertices{};
    };

    std::vector<Batch> Batches;
};

} // namespace tindrel
