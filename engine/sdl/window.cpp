/*
 * Shows the game in an SDL window and turns SDL's input into the engine's own events.
 * `open_window` sets SDL's hints, then builds an `SdlWindow`, whose constructor starts video,
 * makes the window and its renderer, and hands the renderer to the painter; a failure on the way
 * throws. From then on `draw` paints a list and presents it, while `poll` takes events off SDL's
 * queue and passes them through `translate`. Mouse and touch both end in `to_design`, so callers
 * see design units with y counted up from the bottom.
 */
#include "engine/sdl/window.h"

#include "engine/runtime.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/pixels.h"

#include <algorithm>
#include <filesystem>
#include <malloc.h>
#include <stdexcept>

namespace tindrel {
namespace {

using WindowHandle = sdl::Handle<SDL_Window, SDL_DestroyWindow>;

// Stands in the event's finger field for the mouse, where a touch has SDL's own finger id.
constexpr std::int64_t mouse_finger = -1;
// Leaves room for the window's frame.
constexpr double share_of_display = 0.9;

[[noreturn]] void fail(const std::string& reason)
{
    throw std::runtime_error("cannot open a window: " + reason);
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool has_display()
{
    // The name is null until video has started, so the constructor checks `video_` before it calls
    // this.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint sees the environment variable too, so somebody who names a driver on purpose may
    // have even one that shows nothing.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

Size fit_display(Size design)
{
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return design;
    // The tighter side decides. A design of 1920 by 1080 in a usable 1280 by 700 gives min(0.667,
    // 0.648) * 0.9 = 0.583, so a window of 1120 by 630.
    const double scale = share_of_display * std::min(room.w / design.width, room.h / design.height);
    return {std::round(design.width * scale), std::round(design.height * scale)};
}

// SDL keeps these as global state and reads them when a GL window or context is made, so they must
// be set before the window is.
void ask_for(const SurfaceFormat& format)
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

// May give a null handle, which the constructor turns into the exception.
WindowHandle create_window(const WindowOptions& options)
{
    const Size size = options.pixels ? *options.pixels : fit_display(options.design);
    const auto create = [&](Uint32 flags) {
        return WindowHandle(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             static_cast<int>(size.width), static_cast<int>(size.height),
                                             flags | SDL_WINDOW_ALLOW_HIGHDPI));
    };
    ask_for(options.format);
    if (WindowHandle window = create(SDL_WINDOW_OPENGL))
        return window;
    // The attributes outlast the failed try. Unless reset, they would also bind a GL context that
    // the renderer makes for the plain window.
    SDL_GL_ResetAttributes();
    return create(0);
}

class SdlWindow final : public Window
{
public:
    explicit SdlWindow(const WindowOptions& options) : design_(options.design)
    {
        if (!video_)
            fail(SDL_GetError());
        if (!has_display())
            fail("there is no display");
        window_ = create_window(options);
        const Uint32 flags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        // Without a window no renderer is tried, so SDL's error is still the one from the window,
        // and one check below serves both failures.
        sdl::Renderer renderer(window_ ? SDL_CreateRenderer(window_.get(), -1, flags) : nullptr);
        if (!renderer)
            fail(SDL_GetError());
        painter_.emplace(std::move(renderer));
        // Or holding a key down would open an input method's panel.
        SDL_StopTextInput();
    }

    // Counts the renderer's pixels, which on a high-density display are more than the window's own
    // units that `mouse` divides by.
    Size pixel_size() const override
    {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(painter_->renderer(), &width, &height);
        return {static_cast<double>(width), static_cast<double>(height)};
    }

    PicturePtr load_picture(const std::string& path) override
    {
        // Keeps its own copy of the path, so that it does not depend on the caller's string when
        // it runs.
        const auto report = [path] { assets().report_missing(std::filesystem::path(path).filename()); };
        return sdl::picture_of_file(path, sdl::stated_size(path), report);
    }

    PicturePtr render_text(const std::string& text, const std::string& font_path, const TextStyle& style) override
    {
        return lettering_.picture_of(text, font_path, style);
    }

    void draw(const DrawList& list) override
    {
        painter_->paint(list, pixel_size());
        // With vsync this may block until the display is ready for the next frame, which holds the
        // caller to the display's pace.
        SDL_RenderPresent(painter_->renderer());
    }

    bool save(const DrawList& list, Size pixels, const std::string& path) override
    {
        return painter_->save(list, pixels, path);
    }

    std::optional<WindowEvent> poll() override
    {
        // Events that mean nothing here are passed over within the loop, so an empty result means
        // that the queue is empty, not that the last event was ignored.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (const auto ours = translate(event))
                return ours;
        }
        return std::nullopt;
    }

    // With null SDL leaves the event on the queue for `poll`. It may be one that `translate`
    // drops, so a caller can wake and still get nothing.
    void wait() override { SDL_WaitEvent(nullptr); }

private:
    std::optional<WindowEvent> translate(const SDL_Event& event) const
    {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return click(WindowEvent::touch_down, event.button);
        case SDL_MOUSEBUTTONUP:
            return click(WindowEvent::touch_up, event.button);
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, since a finger that does not touch
            // has no position.
            if (event.motion.state & SDL_BUTTON_LMASK)
                return mouse(WindowEvent::touch_move, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN:
            return finger(WindowEvent::touch_down, event.tfinger);
        case SDL_FINGERMOTION:
            return finger(WindowEvent::touch_move, event.tfinger);
        case SDL_FINGERUP:
            return finger(WindowEvent::touch_up, event.tfinger);
        // Only the release is reported, so the repeats of a held key never reach the game.
        case SDL_KEYUP: {
            const bool back = event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK;
            return WindowEvent{.kind = WindowEvent::key_released, .key = back ? Key::back : Key::other};
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                return WindowEvent{WindowEvent::minimised};
            // A minimised window can come back straight to its maximised state, so either one
            // counts. Maximising a window that was in sight gives this event too.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                return WindowEvent{WindowEvent::restored};
            break;
        case SDL_QUIT:
            return WindowEvent{WindowEvent::closed};
        }
        return std::nullopt;
    }

    std::optional<WindowEvent> click(WindowEvent::Kind kind, const SDL_MouseButtonEvent& event) const
    {
        return event.button == SDL_BUTTON_LEFT ? std::optional(mouse(kind, event.x, event.y)) : std::nullopt;
    }

    WindowEvent mouse(WindowEvent::Kind kind, double x, double y) const
    {
        // In the same units as the mouse's position. They start at 1 so that the division below
        // holds even if SDL leaves them untouched.
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window_.get(), &width, &height);
        return {kind, mouse_finger, to_design(x / width, y / height)};
    }

    // A touchpad reports fingers too, but it already moves the mouse.
    std::optional<WindowEvent> finger(WindowEvent::Kind kind, const SDL_TouchFingerEvent& event) const
    {
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
        if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
            return std::nullopt;
        // SDL already gives a finger's place as a share of the window, so there is no size to
        // divide by.
        return WindowEvent{kind, event.fingerId, to_design(event.x, event.y)};
    }

    // A mouse can drag beyond the window's edge, where no finger could go.
    Vec2 to_design(double across, double down) const
    {
        // SDL counts down from the top and the design up from the bottom, hence the 1 minus. With
        // a design of 1600 by 1200, a quarter across and a quarter down gives (400, 900).
        return {std::clamp(across, 0.0, 1.0) * design_.width, (1 - std::clamp(down, 0.0, 1.0)) * design_.height};
    }

    Size design_;
    // The order of these members matters. They are destroyed from the last to the first, so the
    // renderer inside the painter goes before its window, and the window before video shuts down.
    // That also holds for the window when the constructor throws halfway.
    sdl::Subsystem video_{SDL_INIT_VIDEO};
    WindowHandle window_;
    std::optional<sdl::Painter> painter_;
    sdl::Lettering lettering_;
};

} // namespace

std::unique_ptr<Window> open_window(const WindowOptions& options)
{
    // Left to itself, the allocator would soon keep the memory of every picture that has been freed.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    // Neither fingers nor the mouse may pose as the other, or each touch would come twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also counts as a touch, and is not swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // On X11 SDL would otherwise ask the compositor to step aside for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Comes after the hints, because SDL reads some of them while the window is being made.
    return std::make_unique<SdlWindow>(options);
}

std::optional<std::string> user_data_folder(const std::string& app)
{
    // The caller owns the buffer SDL returns, so the handle frees it once the string has its copy.
    const sdl::Handle<char, SDL_free> folder(SDL_GetPrefPath("", app.c_str()));
    return folder ? std::optional<std::string>(folder.get()) : std::nullopt;
}

} // namespace tindrel
