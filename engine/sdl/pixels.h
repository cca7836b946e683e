// Where a picture's pixels come from: a picture file, or a line of text in a font.
#pragma once

#include "engine/devices.h"
#include "engine/sdl/handles.h"

namespace tindrel::sdl {

// Both give 32-bit pixels with alpha, or nothing when the file is missing or damaged.
Surface decode_picture(const std::string& path);
Surface letter_text(const std::string& text, const std::string& font_path, const TextStyle& style);

inline Size size_of(const SDL_Surface& surface)
{
    return {static_cast<double>(surface.w), static_cast<double>(surface.h)};
}

} // namespace tindrel::sdl
