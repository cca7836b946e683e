/*
 * Turns a list of quads into SDL calls. paint() keeps the order of the list and collects
 * neighbours that share a texture in `vertices_` and `indices_`, which flush() hands over as one
 * batch. With the software renderer each quad is drawn at once and the two buffers stay empty.
 * save() runs the same paint() on an enlarged texture, then shrinks the result into a PNG.
 */
#include "engine/sdl/painter.h"

#include "engine/sdl/software.h"

#include <SDL_image.h>
#include <algorithm>
#include <utility>

namespace tindrel::sdl {
namespace {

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

// `renderer_` is declared first, so `textures_` and is_software() see the renderer after its move,
// and the textures are released before it.
Painter::Painter(Renderer renderer) : renderer_(std::move(renderer)), software_(is_software(renderer_.get()))
{
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // The colour that SDL_RenderClear() fills with in paint().
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
}

void Painter::paint(const DrawList& list, Size pixels)
{
    // Flips the y axis, which points up in the design and down in pixels. With a design 1000 high
    // on 500 pixels, y = 0 lands on 500 and y = 1000 on 0.
    const Transform to_pixels{
        pixels.width / list.design.width, 0, 0, -pixels.height / list.design.height, {0, pixels.height}};
    textures_.load(list);
    SDL_RenderClear(renderer());
    SDL_Texture* batch = nullptr;
    for (const Quad& whole : list.quads) {
        const auto quad = on_patch(whole);
        if (!quad)
            continue;
        SDL_Texture* texture = texture_of(*quad);
        // Textures A, A, B, A make three batches, not two, since regrouping them would change what
        // covers what.
        if (texture != batch)
            flush(std::exchange(batch, texture));
        if (software_)
            draw_in_software(renderer(), texture, *quad, to_pixels);
        else
            add(*quad, to_pixels);
    }
    flush(batch);
}

void Painter::add(const Quad& quad, const Transform& to_pixels)
{
    // Runs before the corners are added, so the size is the index of the first one. The second
    // quad of a batch gets 4, 5, 6, 4, 6, 7.
    for (const int corner : two_triangles)
        indices_.push_back(static_cast<int>(vertices_.size()) + corner);

    const Rect& part = quad.part;
    const std::array<Vec2, 4> texels{part.origin(), Vec2{part.right(), part.y}, Vec2{part.right(), part.top()},
                                     Vec2{part.x, part.top()}};
    // A quad without a picture divides by 1 instead of reading a size.
    const Size whole = quad.picture ? quad.picture->size : Size{1, 1};
    // The texels must be in the same order as `quad.corners`. Their y counts from the bottom and
    // SDL's from the top, so y = 25 in a picture 100 high becomes 0.75.
    for (std::size_t corner = 0; corner < texels.size(); ++corner) {
        // SDL refuses a whole batch for one position outside the picture.
        const Vec2 share{std::clamp(texels[corner].x / whole.width, 0.0, 1.0),
                         std::clamp(1 - texels[corner].y / whole.height, 0.0, 1.0)};
        vertices_.push_back(vertex(quad, to_pixels(quad.corners[corner]), share));
    }
}

void Painter::flush(SDL_Texture* texture)
{
    if (vertices_.empty())
        return;
    SDL_RenderGeometry(renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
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
    // Done even if reading failed, and before `target` is destroyed on return.
    SDL_SetRenderTarget(renderer(), nullptr);
    return read && SDL_SoftStretchLinear(large.get(), nullptr, shot.get(), nullptr) == 0 &&
           IMG_SavePNG(shot.get(), path.c_str()) == 0;
}

} // namespace tindrel::sdl
