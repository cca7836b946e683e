// Owners for SDL's objects. Only the sources in this folder include it.
#pragma once

#include <SDL.h>
#include <memory>

namespace tindrel::sdl {

template <auto release>
struct Releaser
{
    void operator()(auto* object) const { release(object); }
};

template <class Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem final
{
public:
    explicit Subsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flag_); }

    explicit operator bool() const { return flag_ != 0; }

private:
    Uint32 flag_;
};

} // namespace tindrel::sdl
