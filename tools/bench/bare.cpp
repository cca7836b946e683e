/*
 * Turns a draw list into triangles once, then replays them through SDL alone. The constructor
 * walks the quads in list order and starts a new batch at each change of texture, which keeps the
 * painting order. Draw() only reads those batches, and needs a window to be open already.
 */
#include "tools/bench/bare.h"

#include <algorithm>
#include <stdexcept>

namespace tindrel {
namespace {

SDL_Renderer* Window_Renderer()
{
    // SDL numbers its windows from 1, and may have made some for itself first.
    for (Uint32 Id = 1; Id < 16; ++Id)
        if (SDL_Window* Window = SDL_GetWindowFromID(Id))
            return SDL_GetRenderer(Window);
    throw std::logic_error("there is no window");
}

} // namespace

Bare_Frame::Bare_Frame(const DrawList& List, Size Pixels)
{
    constexpr std::array<Vec2, 4> Unit_Square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (const Quad& Whole : List.quads) {
        const auto Each = sdl::on_patch(Whole);
        if (!Each)
            continue;
        if (Batches.empty() || Batches.back().Texture != sdl::texture_of(*Each))
            Batches.push_back({sdl::texture_of(*Each)});
        const Size All = Each->picture ? Each->picture->size : Size{1, 1};
        for (const int Corner : sdl::two_triangles) {
            const Vec2 At = Each->corners[Corner];
            // Heights are flipped, as SDL counts from the top. A part at y 0, 50 high, in a
            // picture 200 high gives Up 0 and 0.25, so texture coordinates 1 and 0.75.
            const double Across = (Each->part.x + Unit_Square[Corner].x * Each->part.width) / All.width;
            const double Up = (Each->part.y + Unit_Square[Corner].y * Each->part.height) / All.height;
            Batches.back().Vertices.push_back(sdl::vertex(
                *Each, {At.x / List.design.width * Pixels.width, (1 - At.y / List.design.height) * Pixels.height},
                {std::clamp(Across, 0.0, 1.0), std::clamp(1 - Up, 0.0, 1.0)}));
        }
    }
}

void Bare_Frame::Draw() const
{
    // Found at the first call and kept for the life of the process, so the window must not change.
    static SDL_Renderer* const Renderer = Window_Renderer();
    SDL_RenderClear(Renderer);
    for (const auto& [Texture, Vertices] : Batches)
        SDL_RenderGeometry(Renderer, Texture, Vertices.data(), static_cast<int>(Vertices.size()), nullptr, 0);
    SDL_RenderPresent(Renderer);
}

} // namespace tindrel
