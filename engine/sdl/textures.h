// Pictures as textures. A picture is decoded when it is first drawn, and may be dropped again when it is out of
// sight, so two scenes in a fade, or a hub under its sub-scene, take little more room than one.
#pragma once

#include "engine/devices.h"
#include "engine/sdl/handles.h"

#include <functional>
#include <optional>

namespace tindrel::sdl {

// Gives 32-bit pixels with alpha, or nothing. It may be called on any thread.
using PixelSource = std::function<Surface()>;

// The only kind of picture that can be drawn. `on_damage` is called if the source gives nothing.
PicturePtr make_picture(Size size, PixelSource source, std::function<void()> on_damage = {});

// Decodes several at a time, and hands each one's pixels to `take` on the caller's thread. Their clip rectangle is
// what is drawn of them.
void decode_all(std::vector<const Picture*> pictures, const std::function<void(const Picture&, Surface)>& take);

// What is kept of a picture: all but its empty margins. Pictures that are placed at one point share a canvas, so
// many are mostly margin.
struct Patch : Picture
{
    Texture texture;
    Vec2 origin; // of its bottom-left corner in the whole picture
    std::uint64_t last_drawn = 0;
    bool damaged = false;
};

class Textures final
{
public:
    explicit Textures(SDL_Renderer* renderer);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    // Gives a texture to each of the list's pictures.
    void load(const DrawList& list);

private:
    void make_room(double bytes);
    void upload(SDL_Surface& pixels, const std::shared_ptr<Patch>& patch);

    SDL_Renderer* renderer_;
    std::vector<std::shared_ptr<Patch>> loaded_;
    std::uint64_t frame_ = 0;
};

// The same quad with the patch for its picture, and cut down to it. Nothing if nothing of it would show.
std::optional<Quad> on_patch(const Quad& quad);

// Of a quad that is on its patch.
inline SDL_Texture* texture_of(const Quad& quad)
{
    return quad.picture ? static_cast<const Patch*>(quad.picture)->texture.get() : nullptr;
}

} // namespace tindrel::sdl
