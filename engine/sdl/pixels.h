// Where a picture's pixels come from: a picture file, or a line of text in a font.
#pragma once

#include "engine/sdl/textures.h"

namespace tindrel::sdl {

// All of these give nothing when the file is missing or damaged.

// 32-bit pixels with alpha.
Surface decode_picture(const std::string& path);
// By decoding all of it.
std::optional<Size> checked_size(const std::string& path);
// Of a PNG only the header is read, so damage further on shows when it is drawn.
std::optional<Size> stated_size(const std::string& path);
PicturePtr picture_of_file(const std::string& path, std::optional<Size> size, std::function<void()> on_damage = {});

// Keeps its fonts open, with the letters that it has drawn.
class Lettering final
{
public:
    Lettering();
    ~Lettering();

    PicturePtr picture_of(const std::string& text, const std::string& font_path, const TextStyle& style);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

} // namespace tindrel::sdl
