#include "engine/sdl/painter.h"

#include <SDL_image.h>
#include <algorithm>
#include <utility>

namespace tindrel::sdl {
namespace {

constexpr std::array<int, 6> two_triangles{0, 1, 2, 0, 2, 3};
// The software renderer puts corners on whole pixels and does not filter what is turned, so a screenshot is drawn
// this much larger and then shrunk.
constexpr int supersampling = 2;

bool is_software(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Surface blank(int width, int height)
{
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
}

} // namespace

Painter::Painter(Renderer renderer) : renderer_(std::move(renderer)), software_(is_software(renderer_.get()))
{
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
}

Texture Painter::upload(SDL_Surface* pixels) const
{
    Texture texture(pixels ? SDL_CreateTextureFromSurface(renderer(), pixels) : nullptr);
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

void Painter::paint(const DrawList& list, Size pixels)
{
    SDL_RenderClear(renderer());
    SDL_Texture* batch = nullptr;
    for (const Quad& quad : list.quads) {
        SDL_Texture* texture = quad.picture ? static_cast<const TexturedPicture*>(quad.picture)->texture() : nullptr;
        if (quad.picture && !texture)
            continue;
        if (texture != batch)
            flush(std::exchange(batch, texture));
        add(quad, list.design, pixels);
    }
    flush(batch);
}

void Painter::add(const Quad& quad, Size design, Size pixels)
{
    for (const int corner : two_triangles)
        indices_.push_back(static_cast<int>(vertices_.size()) + corner);

    const Rect& part = quad.part;
    const std::array<Vec2, 4> texels{part.origin(), Vec2{part.right(), part.y}, Vec2{part.right(), part.top()},
                                     Vec2{part.x, part.top()}};
    const Size whole = quad.picture ? quad.picture->size : Size{1, 1};
    // The software renderer cuts these to whole texels, where a rounding error would cost a row.
    const auto share = [](double texel, double all) {
        return static_cast<float>(std::clamp((texel + 0.002) / all, 0.0, 1.0));
    };
    for (std::size_t corner = 0; corner < texels.size(); ++corner) {
        const Vec2 place = quad.corners[corner];
        vertices_.push_back(
            {{static_cast<float>(place.x * pixels.width / design.width),
              static_cast<float>((design.height - place.y) * pixels.height / design.height)},
             {quad.colour.r, quad.colour.g, quad.colour.b, quad.opacity},
             {share(texels[corner].x, whole.width), share(whole.height - texels[corner].y, whole.height)}});
    }
}

void Painter::flush(SDL_Texture* texture)
{
    if (software_) {
        for (std::size_t first = 0; first < vertices_.size(); first += 4)
            draw_in_software(texture, &vertices_[first]);
    } else if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

// Given two triangles that make a box, the software renderer copies the picture upright into it, which is fast but
// wrong for a picture that is mirrored or turned by a right angle. Those go a triangle at a time.
void Painter::draw_in_software(SDL_Texture* texture, const SDL_Vertex* corners) const
{
    const SDL_FPoint origin = corners[0].position;
    const bool upright =
        origin.y == corners[1].position.y && origin.x < corners[1].position.x && origin.y > corners[3].position.y;
    const int at_once = upright ? 6 : 3;
    for (int first = 0; first < 6; first += at_once)
        SDL_RenderGeometry(renderer(), texture, corners, 4, two_triangles.data() + first, at_once);
}

bool Painter::save(const DrawList& list, Size pixels, const std::string& path)
{
    const Surface shot = blank(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const Surface large = shot ? blank(shot->w * supersampling, shot->h * supersampling) : nullptr;
    if (!large)
        return false;
    const Texture target(
        SDL_CreateTexture(renderer(), large->format->format, SDL_TEXTUREACCESS_TARGET, large->w, large->h));
    if (!target || SDL_SetRenderTarget(renderer(), target.get()) != 0)
        return false;
    paint(list, {static_cast<double>(large->w), static_cast<double>(large->h)});
    const bool read =
        SDL_RenderReadPixels(renderer(), nullptr, large->format->format, large->pixels, large->pitch) == 0;
    SDL_SetRenderTarget(renderer(), nullptr);
    return read && SDL_SoftStretchLinear(large.get(), nullptr, shot.get(), nullptr) == 0 &&
           IMG_SavePNG(shot.get(), path.c_str()) == 0;
}

} // namespace tindrel::sdl
