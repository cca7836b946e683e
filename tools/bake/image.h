// Pixels with straight alpha, and what the bake does to them between drawing and saving.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct pixel
{
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

/// Counted in pixels from the top left.
struct area
{
    int x = 0, y = 0, width = 0, height = 0;
};

class image final
{
public:
    /// A transparent image.
    image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    /// What is drawn, with a clear rim of one pixel where there is room, so that its edge stays smooth when
    /// scaled. One pixel if nothing is drawn.
    area drawn_area() const;
    image crop(const area& part) const;
    void paste(const image& other, int x, int y);

    /// Clear pixels beside the drawing take its colour: filtering mixes them in, and black would show as a fringe.
    std::string to_png() const;
    /// Laid on white.
    std::string to_jpeg() const;

private:
    pixel colour_around(int x, int y) const;

    int width_;
    int height_;
    std::vector<pixel> pixels_;
};

} // namespace bake
