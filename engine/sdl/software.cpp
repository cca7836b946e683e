#include "engine/sdl/software.h"

#include <algorithm>

namespace tindrel::sdl {
namespace {

// The renderer multiplies a triangle's area by its texel positions in 32 bits, so a larger one shows the wrong part
// of its picture.
constexpr double longest_tile = 250;

// The corners of a quad in the target's pixels, by those of its picture.
struct Placement
{
    Vec2 top_left;
    Vec2 across;
    Vec2 down;
};

// Its part of the picture, counted from the top left.
SDL_Rect texels_of(const Quad& quad)
{
    const auto whole = [](double texel) { return static_cast<int>(std::lround(texel)); };
    const int left = whole(quad.part.x);
    const int top = whole(quad.picture->size.height - quad.part.top());
    return {left, top, whole(quad.part.right()) - left, whole(quad.picture->size.height - quad.part.y) - top};
}

// Faster than triangles, and filtered.
void copy_upright(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad, const Placement& place)
{
    const SDL_Rect from = texels_of(quad);
    const SDL_FPoint first = to_point(place.top_left);
    const SDL_FPoint last = to_point(place.top_left + place.across + place.down);
    const SDL_FRect to{std::round(first.x), std::round(first.y), std::round(last.x) - std::round(first.x),
                       std::round(last.y) - std::round(first.y)};
    SDL_SetTextureColorMod(texture, quad.colour.r, quad.colour.g, quad.colour.b);
    SDL_SetTextureAlphaMod(texture, quad.opacity);
    SDL_RenderCopyF(renderer, texture, &from, &to);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// One at a time: given two that make a box, the renderer may copy the picture into it without turning it.
void draw_triangles(SDL_Renderer* renderer, SDL_Texture* texture, const std::array<SDL_Vertex, 4>& corners)
{
    for (const int first : {0, 3})
        SDL_RenderGeometry(renderer, texture, corners.data(), 4, two_triangles.data() + first, 3);
}

int tiles_along(Vec2 side, int texels)
{
    return static_cast<int>(std::min<double>(texels, std::ceil(side.length() / longest_tile)));
}

void draw_in_tiles(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad, const Placement& place)
{
    const SDL_Rect part = texels_of(quad);
    const int columns = tiles_along(place.across, part.w);
    const int rows = tiles_along(place.down, part.h);
    // The renderer cuts a position to a whole texel, and stops one short of a triangle's far side.
    const auto share = [](int texel, int far, double all) { return std::min((texel + far + 0.25) / all, 1.0); };

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto corner = [&](int right, int below) {
                const int x = part.w * (column + right) / columns;
                const int y = part.h * (row + below) / rows;
                const Size all = quad.picture->size;
                return vertex(quad,
                              place.top_left + place.across * (1.0 * x / part.w) + place.down * (1.0 * y / part.h),
                              {share(part.x + x, right, all.width), share(part.y + y, below, all.height)});
            };
            draw_triangles(renderer, texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
    }
}

} // namespace

void draw_in_software(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad, const Transform& to_pixels)
{
    const auto corner = [&](int index) { return to_pixels(quad.corners[index]); };
    const Placement place{corner(3), corner(2) - corner(3), corner(0) - corner(3)};
    if (!texture) {
        const auto plain = [&](int index) { return vertex(quad, corner(index), {}); };
        draw_triangles(renderer, nullptr, {plain(0), plain(1), plain(2), plain(3)});
    } else if (place.across.y == 0 && place.down.x == 0 && place.across.x > 0 && place.down.y > 0) {
        copy_upright(renderer, texture, quad, place);
    } else {
        draw_in_tiles(renderer, texture, quad, place);
    }
}

} // namespace tindrel::sdl
