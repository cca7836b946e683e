// Draws one quad with SDL's software renderer, which cannot be handed just any triangles.
#pragma once

#include "engine/sdl/painter.h"

namespace tindrel::sdl {

void draw_in_software(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad, const Transform& to_pixels);

} // namespace tindrel::sdl
