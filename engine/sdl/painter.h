// Draws a list of quads with an SDL renderer, be it a window's or one that draws in memory.
#pragma once

#include "engine/sdl/textures.h"

namespace tindrel::sdl {

// Of a quad's four corners.
inline constexpr std::array<int, 6> two_triangles{0, 1, 2, 0, 2, 3};

inline SDL_FPoint to_point(Vec2 point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

inline SDL_Vertex vertex(const Quad& quad, Vec2 pixel, Vec2 share_of_picture)
{
    return {to_point(pixel), {quad.colour.r, quad.colour.g, quad.colour.b, quad.opacity}, to_point(share_of_picture)};
}

class Painter final
{
public:
    explicit Painter(Renderer renderer);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // Stretches the design space over that many pixels of the renderer's target.
    void paint(const DrawList& list, Size pixels);
    bool save(const DrawList& list, Size pixels, const std::string& path);

private:
    void add(const Quad& quad, const Transform& to_pixels);
    void flush(SDL_Texture* texture);

    Renderer renderer_;
    Textures textures_{renderer_.get()};
    bool software_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace tindrel::sdl
