/*
 * Runs the game on a clock that moves only when Frame is called, and passes what the game does to
 * On_Event, stamped with that clock. The constructor launches the app, applies the chosen level
 * and scene, and runs one frame of no length.
 */
#include "host/headless_game.h"

#include "engine/sdl/offscreen.h"
#include "shell/app.h"
#include "shell/globals.h"
#include "shell/level_table.h"

#include <filesystem>

namespace tindrel {

Headless_Game::Headless_Game(const Headless_Options& Options)
    : On_Event(Options.On_Event), Own_View(Options.View ? nullptr : make_offscreen_canvas(Options.Window))
{
    for (const auto& [Method, Answer] : Options.Answers)
        Java_Side.Given[Method] = Answer;
    Java_Side.On_Tell = [this](const JavaCall& Call) {
        if (On_Event)
            On_Event({Game_Event::Java_Call, Now, Call.method, false, Call.arguments});
    };
    set_java(&Java_Side);

    // Globals outlive this object, so they are reset before the launch for a game that follows
    // another in the same process.
    Reset_Globals();
    // The wall clock starts at the seed and adds whole virtual seconds: seed 1 at time 2.5 reads
    // 3.
    Engine.emplace(Host{.asset_folder = Options.Asset_Folder,
                        .writable_folder = std::filesystem::temp_directory_path() / "",
                        .store_file = Options.Settings,
                        .view = Options.View ? Options.View : Own_View.get(),
                        .sound = Options.Sound,
                        .analytics = this,
                        .observer = this,
                        .seed = Options.Seed,
                        .wall_clock = [this, Start = Options.Seed] { return Start + static_cast<std::int64_t>(Now); }});
    App::Launch();

    // Set after the launch, and before the scene that may read them is made.
    Selected_Level = Options.Level.value_or(Selected_Level);
    Sub_Selected_Level = Options.Sub_Level.value_or(Sub_Selected_Level);
    Click_LVL = Options.List_Place.value_or(Click_LVL);
    if (!Options.Scene.empty())
        director().run(Scene_Named(Options.Scene));
    director().frame(0);
}

Headless_Game::~Headless_Game()
{
    Engine.reset();
    set_java(nullptr);
}

void Headless_Game::Frame(Seconds Length)
{
    // Moved on first, so events within a frame carry the time of its end.
    Now += Length;
    director().frame(Length);
}

void Headless_Game::Report(Game_Event::Kind What, const std::string& Name, bool Loop)
{
    if (On_Event)
        On_Event({What, Now, Name, Loop});
}

void Headless_Game::set_current_screen(const std::string& Name, const std::string&)
{
    Report(Game_Event::Analytics_Screen, Name);
}

} // namespace tindrel
