// What a host gives the engine: something to draw on, something to sound, and ears for what the game reports.
#pragma once

#include "engine/geometry.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tindrel {

// A canvas keeps its pixels in a class of its own, derived from this one.
struct Picture
{
    virtual ~Picture() = default;
    // Whether the pixel at that point, counted from the bottom-left corner, is more than faintly drawn. A canvas that
    // cannot tell takes the whole picture as drawn.
    virtual bool is_drawn_at(Vec2 /*pixel*/) const { return true; }
    Size size;
};

using PicturePtr = std::shared_ptr<const Picture>;

struct Quad
{
    const Picture* picture = nullptr; // none for plain colour
    std::array<Vec2, 4> corners;      // design units: bottom left, bottom right, top right, top left of `part`
    Rect part;                        // of the picture, in pixels from its bottom-left corner
    Colour colour;
    std::uint8_t opacity = 255;
};

// One frame, back to front, over black.
struct DrawList
{
    Size design;
    std::vector<Quad> quads;

    void add(const Picture* picture, const Rect& part, const Rect& box, const Transform& to_screen, Colour colour,
             int opacity);
};

struct TextStyle
{
    std::string font;
    int size = 20;
    int outline = 0; // black, around white letters
    bool bold = false;
};

// The bits of each buffer that the game would like its view to have.
struct SurfaceFormat
{
    int red, green, blue, alpha, depth, stencil, samples;
};

// The view. The design space is stretched over all of it.
class Canvas
{
public:
    virtual ~Canvas() = default;

    virtual Size pixel_size() const = 0;
    // Both give nothing when the file is missing or damaged.
    virtual PicturePtr load_picture(const std::string& path) = 0;
    virtual PicturePtr render_text(const std::string& text, const std::string& font_path, const TextStyle& style) = 0;
    virtual void draw(const DrawList& list) = 0;
    // Draws into an off-screen texture of that many pixels, and saves it as a PNG.
    virtual bool save(const DrawList& list, Size pixels, const std::string& path) = 0;
};

using EffectId = unsigned;

// The base class is silence. Calls that take a path answer false when the file is missing or damaged.
class SoundDevice
{
public:
    virtual ~SoundDevice() = default;

    virtual bool preload(const std::string& path);
    virtual bool play_effect(EffectId, const std::string& path, bool /*loop*/) { return preload(path); }
    // Does nothing for an effect that has ended.
    virtual void stop_effect(EffectId) {}
    virtual void stop_all_effects() {}
    virtual void set_effects_volume(double) {}
    virtual bool play_music(const std::string& path, bool /*loop*/) { return preload(path); }
    virtual void set_music_volume(double) {}
};

// The base class sends nothing anywhere.
class Analytics
{
public:
    virtual ~Analytics() = default;

    // Creates the service's app from the host's activity and initialises analytics with it.
    virtual void start() {}
    virtual void set_current_screen(const std::string& /*name*/, const std::string& /*screen_class*/) {}
    virtual void log_event(const std::string& /*name*/) {}
};

// Hears what happens, for the driver and the tests. The base class writes the log to standard error.
class Observer
{
public:
    virtual ~Observer() = default;

    virtual void on_log(const std::string& line);
    virtual void on_scene(const std::string& /*name*/) {}
    virtual void on_effect(const std::string& /*file*/, bool /*loop*/) {}
    virtual void on_music(const std::string& /*file*/, bool /*loop*/) {}
    virtual void on_missing(const std::string& /*file*/) {}
};

} // namespace tindrel
