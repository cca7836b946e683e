/*
 * Holds a picture as rows of four-byte pixels, cuts and joins such pictures, and encodes them as
 * PNG or JPEG through gdk-pixbuf. Both encoders work on a changed copy and leave the picture
 * alone: PNG gets colour under its clear pixels, JPEG a white ground. The copying methods don't
 * check their bounds, so the caller must keep each part inside the picture.
 */
#include "image.h"

#include "glib_support.h"

#include <algorithm>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace bake {
namespace {

constexpr int largest_side = 8192;

std::string encode(const image& picture, const char* format, const char* option, const char* value)
{
    static_assert(sizeof(pixel) == 4);
    // The pixbuf borrows the pixels without copying or freeing them, so the picture must outlive
    // it.
    const owned<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(&picture.at(0, 0).red, GDK_COLORSPACE_RGB, true, 8,
                                                           picture.width(), picture.height(), picture.width() * 4,
                                                           nullptr, nullptr));
    char* bytes = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &bytes, &size, format, &error, option, value, nullptr))
        throw_error(error);
    const owned<char, g_free> keeper(bytes);
    return {bytes, size};
}

} // namespace

image::image(int width, int height) : width_(width), height_(height)
{
    // Checked before anything is allocated; the limit also keeps width times height within an int.
    if (std::min(width, height) < 1 || std::max(width, height) > largest_side)
        throw std::runtime_error("a picture cannot be " + std::to_string(width) + " x " + std::to_string(height));
    pixels_.resize(width * height);
}

area image::drawn_area() const
{
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y).alpha > 0) {
                // One clear pixel is kept on each side where the picture has room. A lone dot at
                // 5, 5 gives 4 to 7 both ways, an area of 3 x 3.
                left = std::min(left, x - 1);
                top = std::min(top, y - 1);
                right = std::max(right, x + 2);
                bottom = std::max(bottom, y + 2);
            }
    // Any drawn pixel sets this to at least 2, so 0 means an empty picture. It gets one pixel,
    // since an image can't have none.
    if (right == 0)
        return {0, 0, 1, 1};
    left = std::max(left, 0);
    top = std::max(top, 0);
    return {left, top, std::min(right, width_) - left, std::min(bottom, height_) - top};
}

image image::crop(const area& part) const
{
    image result(part.width, part.height);
    for (int y = 0; y < part.height; ++y)
        std::copy_n(&at(part.x, part.y + y), part.width, &result.at(0, y));
    return result;
}

void image::paste(const image& other, int x, int y)
{
    for (int row = 0; row < other.height_; ++row)
        std::copy_n(&other.at(0, row), other.width_, &at(x, y + row));
}

pixel image::colour_around(int x, int y) const
{
    // Bilinear filtering reaches one pixel; the second is for a picture that is shown much smaller.
    constexpr int reach = 2;
    int red = 0, green = 0, blue = 0, weight = 0;
    for (int row = std::max(y - reach, 0); row <= std::min(y + reach, height_ - 1); ++row)
        for (int column = std::max(x - reach, 0); column <= std::min(x + reach, width_ - 1); ++column) {
            // Weighting by alpha lets solid neighbours count most and clear ones not at all.
            const pixel& near = at(column, row);
            red += near.red * near.alpha;
            green += near.green * near.alpha;
            blue += near.blue * near.alpha;
            weight += near.alpha;
        }
    if (weight == 0)
        return {};
    return {std::uint8_t(red / weight), std::uint8_t(green / weight), std::uint8_t(blue / weight), 0};
}

std::string image::to_png() const
{
    // Colours are read from the untouched picture and written to the copy, so those just filled in
    // don't spread further.
    image bled = *this;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y).alpha == 0)
                bled.at(x, y) = colour_around(x, y);
    return encode(bled, "png", "compression", "4");
}

std::string image::to_jpeg() const
{
    image flat = *this;
    for (pixel& each : flat.pixels_) {
        // A clear pixel turns white and an opaque one keeps its colour; black at alpha 128 becomes
        // 127.
        const auto on_white = [&](int value) { return std::uint8_t(255 - (255 - value) * each.alpha / 255); };
        each = {on_white(each.red), on_white(each.green), on_white(each.blue), 255};
    }
    return encode(flat, "jpeg", "quality", "92");
}

} // namespace bake
