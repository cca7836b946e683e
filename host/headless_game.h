// The real game with no window and no sound device, on a virtual clock: for the driver, the tests and the benchmark.
#pragma once

#include "engine/runtime.h"
#include "host/desktop_java.h"

namespace tindrel {

// Something that the game did or told the outside.
struct Game_Event
{
    enum Kind
    {
        Scene_Shown,
        Effect,
        Music,
        Java_Call,
        Analytics_Screen,
        Analytics_Event,
        Missing,
        Log,
    };

    Kind What;
    Seconds Time;
    std::string Name;
    bool Loop = false;
    std::vector<std::variant<int, std::string>> Arguments{};
};

struct Headless_Options
{
    std::string Asset_Folder{};
    std::string Scene{}; // in place of the loading screen; it must be one that Scene_Named knows
    std::optional<int> Level{};
    std::optional<int> Sub_Level{};
    std::optional<int> List_Place{};
    Desktop_Java::Answers Answers{};
    Size Window{640, 1136};
    std::uint32_t Seed = 1;
    std::string Settings{};
    std::function<void(const Game_Event&)> On_Event{};
    Canvas* View = nullptr;       // in place of an off-screen one
    SoundDevice* Sound = nullptr; // in place of silence
};

// Launches the game, and builds its first scene.
class Headless_Game final : private Observer, private Analytics
{
public:
    static constexpr Seconds Sixtieth = 1.0 / 60;

    explicit Headless_Game(const Headless_Options& Options);
    ~Headless_Game() override;

    void Frame(Seconds Length = Sixtieth);
    // Since the launch.
    Seconds Time() const { return Now; }
    Desktop_Java::Answers& Answers() { return Java_Side.Given; }

private:
    void Report(Game_Event::Kind What, const std::string& Name, bool Loop = false);
    void on_log(const std::string& Line) override { Report(Game_Event::Log, Line); }
    void on_scene(const std::string& Name) override { Report(Game_Event::Scene_Shown, Name); }
    void on_effect(const std::string& File, bool Loop) override { Report(Game_Event::Effect, File, Loop); }
    void on_music(const std::string& File, bool Loop) override { Report(Game_Event::Music, File, Loop); }
    void on_missing(const std::string& File) override { Report(Game_Event::Missing, File); }
    void log_event(const std::string& Name) override { Report(Game_Event::Analytics_Event, Name); }
    void set_current_screen(const std::string& Name, const std::string&) override;

    std::function<void(const Game_Event&)> On_Event;
    Seconds Now = 0;
    Desktop_Java Java_Side;
    std::unique_ptr<Canvas> Own_View;
    std::optional<Runtime> Engine;
};

} // namespace tindrel
