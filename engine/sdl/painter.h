// Draws a list of quads with an SDL renderer, be it a window's or one that draws in memory.
#pragma once

#include "engine/devices.h"
#include "engine/sdl/handles.h"

namespace tindrel::sdl {

// What every picture is that a painter is asked to draw.
struct TexturedPicture : Picture
{
    // Null if its pixels cannot be had; it is then left out.
    virtual SDL_Texture* texture() const = 0;
};

class Painter final
{
public:
    explicit Painter(Renderer renderer);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The texture must not outlive the painter.
    Texture upload(SDL_Surface* pixels) const;
    // Stretches the design space over that many pixels of the renderer's target.
    void paint(const DrawList& list, Size pixels);
    bool save(const DrawList& list, Size pixels, const std::string& path);

private:
    void add(const Quad& quad, Size design, Size pixels);
    void flush(SDL_Texture* texture);
    void draw_in_software(SDL_Texture* texture, const SDL_Vertex* corners) const;

    Renderer renderer_;
    bool software_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace tindrel::sdl
