// A picture's pixels, for tests that look at what was drawn.
#pragma once

#include "engine/sdl/pixels.h"

#include <stdexcept>

namespace tindrel {

class Screenshot final
{
public:
    explicit Screenshot(const std::string& Path) : Pixels(sdl::decode_picture(Path))
    {
        if (!Pixels)
            throw std::runtime_error("no picture in " + Path);
    }

    int Width() const { return Pixels->w; }
    int Height() const { return Pixels->h; }
    // As 0xRRGGBB, counted from the top left.
    std::uint32_t At(int X, int Y) const
    {
        const auto* Bytes = static_cast<const std::uint8_t*>(Pixels->pixels) + Y * Pixels->pitch + X * 4;
        return Bytes[0] << 16 | Bytes[1] << 8 | Bytes[2];
    }
    // 0 where nothing was drawn, 255 where it covers what lies behind.
    int Alpha(int X, int Y) const
    {
        return static_cast<const std::uint8_t*>(Pixels->pixels)[Y * Pixels->pitch + X * 4 + 3];
    }

private:
    sdl::Surface Pixels;
};

} // namespace tindrel
