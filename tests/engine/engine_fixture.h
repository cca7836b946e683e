// A running engine with one empty scene, on devices that only remember what they were asked.
#pragma once

#include "engine/runtime.h"
#include "engine/sprite.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace tindrel::engine_test {

using Lines = std::vector<std::string>;

// Drawn only within a rectangle of its pixels, when it is given one.
struct FakePicture final : Picture
{
    std::optional<Rect> drawn;

    bool is_drawn_at(Vec2 pixel) const override { return !drawn || drawn->contains(pixel); }
};

// Its pictures are text files that hold a width and a height, and may go on with the rectangle that is drawn.
struct FakeCanvas final : Canvas
{
    Size pixel_size() const override { return {640, 1136}; }

    PicturePtr load_picture(const std::string& path) override
    {
        auto picture = std::make_shared<FakePicture>();
        std::ifstream file(path);
        // A file that is absent or does not start with two numbers counts as a picture that cannot
        // be loaded.
        if (!(file >> picture->size.width >> picture->size.height))
            return nullptr;
        // With fewer than four further numbers the rectangle stays unset, and the picture counts
        // as drawn everywhere.
        if (Rect part; file >> part.x >> part.y >> part.width >> part.height)
            picture->drawn = part;
        return picture;
    }

    PicturePtr render_text(const std::string&, const std::string& font_path, const TextStyle&) override
    {
        // Text takes its size from the font's file, whatever it says, so a test sets the size of a
        // label by writing a file under the font's name.
        return load_picture(font_path);
    }

    void draw(const DrawList&) override {}
    bool save(const DrawList&, Size, const std::string&) override { return true; }
};

struct FakeSound final : SoundDevice
{
    bool play_effect(EffectId id, const std::string& path, bool) override
    {
        // Fails for an id that is already in the set, as an id may stand for one playback only.
        return preload(path) && playing.insert(id).second;
    }

    void stop_effect(EffectId id) override { playing.erase(id); }
    void stop_all_effects() override { playing.clear(); }

    std::set<EffectId> playing;
};

struct Reports final : Observer
{
    void on_log(const std::string& line) override { log.push_back(line); }
    void on_missing(const std::string& file) override { missing.push_back(file); }

    Lines log, missing;
};

// Gives a test its own folder, fake devices and a running engine, and takes them down again
// afterwards.
class Fixture : public testing::Test
{
protected:
    Fixture()
    {
        // Replaces the six X at the end of the name in place, so from here on folder names a
        // directory that exists and is new.
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot make " + folder);
        // The sizes that the tests count on: the box is 100 by 50 and the dot 10 by 10. The sound
        // only has to exist.
        write("Box.png", "100 50");
        write("Dot.png", "10 10");
        write("Hum.mp3", "hum");
        restart();
    }

    ~Fixture() override
    {
        // The engine goes first, while its folder and the fakes are still there.
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    void restart()
    {
        // Ends the former engine, if there is one, and starts another on the same folder and
        // fakes. What the fakes and the notes hold is kept.
        runtime.emplace(Host{.asset_folder = folder, .view = &canvas, .sound = &speaker, .observer = &reports});
        director().set_design_size({640, 1136});
        director().run(empty_scene("first"));
        // A frame of no length puts the first scene in place without any time passing, so scene()
        // can be used from the start.
        director().frame(0);
    }

    std::string path(const std::string& file) const { return folder + '/' + file; }

    void write(const std::string& file, const std::string& content) const
    {
        // Some file systems wait for the disk when a file is truncated and written again.
        std::filesystem::remove(path(file));
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete when the engine reads it.
        std::ofstream(path(file), std::ios::binary) << content;
    }

    static SceneMaker empty_scene(const std::string& name)
    {
        // The maker keeps a copy of the name, because the director may call it long after this has
        // returned.
        return [=] { return std::make_unique<Scene>(name); };
    }

    // Whichever scene is running at the time of the call, so after a change it has to be asked for
    // again.
    static Scene& scene() { return *director().running_scene(); }
    static const std::vector<Quad>& quads() { return director().draw_list().quads; }
    static void frame() { director().frame(1.0 / 60); }

    // Splits the time into frames, the last one shorter if need be: 0.1 in frames of 0.037 gives
    // 0.037, 0.037 and 0.026. The frame time must be above zero, or the loop does not end, and at
    // most 0.1, as the director cuts longer frames.
    static void pass(Seconds time, Seconds frame_time = 1.0 / 60)
    {
        // The small bound keeps rounding errors from adding one more, almost empty frame.
        for (; time > 1e-9; time -= frame_time)
            director().frame(std::min(time, frame_time));
    }

    static void tap(Vec2 point)
    {
        director().touch_down(1, point);
        director().touch_up(1, point);
        // Takes a sixtieth of a second, which a test with exact times has to count.
        frame();
    }

    static Sprite* add_box(Node& parent, Vec2 position = {}, int z = 0)
    {
        Sprite* const box = parent.add<Sprite>(z, "Box.png");
        box->set_position(position);
        return box;
    }

    Callback note(const std::string& line)
    {
        // Holds the fixture and a copy of the line, so it can run at any later time within the
        // test.
        return [=, this] { notes.push_back(line); };
    }

    // Notes "<name> began", "<name> moved" and "<name> ended".
    Node* listen(Node& node, const std::string& name)
    {
        node.on_touch({.began =
                           [=, this](const Touch&) {
                               notes.push_back(name + " began");
                               return false;
                           },
                       .moved = [=, this](const Touch&) { notes.push_back(name + " moved"); },
                       .ended = [=, this](const Touch&) { notes.push_back(name + " ended"); }});
        return &node;
    }

    // What was noted since the last time this was asked.
    Lines noted() { return std::exchange(notes, {}); }

    std::string folder = testing::TempDir() + "tindrel-engine-XXXXXX";
    FakeCanvas canvas;
    FakeSound speaker;
    Reports reports;
    Lines notes;
    // Declared last, so it is destroyed before the fakes that its host points to.
    std::optional<Runtime> runtime;
};

inline testing::AssertionResult is_at(Vec2 point, Vec2 expected)
{
    // Allows for rounding in the sums of many frames; the bound is on the distance, not on the
    // single coordinates.
    if ((point - expected).length() < 1e-6)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << point.x << ", " << point.y;
}

inline testing::AssertionResult covers(const Rect& box, const Rect& expected)
{
    // The size is compared as if it were a point, and so gets the same tolerance as the origin.
    if (is_at(box.origin(), expected.origin()) && is_at({box.width, box.height}, {expected.width, expected.height}))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it covers " << box.x << ", " << box.y << ", " << box.width << " x "
                                       << box.height;
}

inline Vec2 middle(const Quad& quad)
{
    // Corners 0 and 2 lie opposite each other, so their average is the middle of a turned box as
    // well.
    return (quad.corners[0] + quad.corners[2]) * 0.5;
}

} // namespace tindrel::engine_test
