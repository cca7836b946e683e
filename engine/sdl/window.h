// A real window: a canvas on the display, and the source of the player's input.
#pragma once

#include "engine/node.h"

namespace tindrel {

struct WindowOptions
{
    std::string title{};
    Size design{};                // its aspect is the window's, unless a size is given
    std::optional<Size> pixels{}; // as large as fits the display, unless given
    SurfaceFormat format{8, 8, 8, 0, 0, 0, 0};
    bool vsync = true; // off for measuring how long a frame takes
};

struct WindowEvent
{
    enum Kind
    {
        touch_down,
        touch_move,
        touch_up,
        key_released,
        minimised,
        restored,
        closed,
    };

    Kind kind;
    std::int64_t finger = 0; // the mouse is one too
    Vec2 point{};            // in design units
    Key key = Key::other;
};

// Drawing on it shows the frame.
class Window : public Canvas
{
public:
    // The next thing that has happened, if there is one.
    virtual std::optional<WindowEvent> poll() = 0;
    // Sleeps until there may be one.
    virtual void wait() = 0;
};

// Throws std::runtime_error, with the reason, when there can be no window.
std::unique_ptr<Window> open_window(const WindowOptions& options);

// The user's data folder for an app, made if need be. It ends in a slash.
std::optional<std::string> user_data_folder(const std::string& app);

} // namespace tindrel
