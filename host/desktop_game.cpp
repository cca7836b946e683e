/*
 * Runs the game in a window until the director has quit. Play launches the app, then alternates
 * between a frame, or a wait while frames are stopped, and handling the window's events. Frame
 * gives the director the time since the last frame, draws its list and sleeps until the next one
 * is due. Window, speaker and Java side are set up before the engine and outlive it.
 */
#include "host/desktop_game.h"

#include "engine/runtime.h"
#include "engine/sdl/speaker.h"
#include "engine/sdl/window.h"
#include "host/desktop_java.h"
#include "shell/app.h"
#include "shell/globals.h"

#include <chrono>
#include <random>
#include <thread>

namespace tindrel {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<Seconds>;

class Narrator final : public Observer
{
    void on_scene(const std::string& Name) override { on_log("scene: " + Name); }
    void on_effect(const std::string& File, bool) override { on_log("effect: " + File); }
    void on_music(const std::string& File, bool) override { on_log("music: " + File); }
};

class Desktop_Game final
{
public:
    explicit Desktop_Game(const Desktop_Options& Options)
        : View(open_window({"Tindrel", Design_Size, Options.Window, App::Surface_Format()})), Sound(open_speaker()),
          Verbose(Options.Verbose)
    {
        const auto Data_Folder = user_data_folder("tindrel");
        if (!Data_Folder)
            log_line("cannot make the data folder: the settings will not be kept");
        // Set before the engine exists and the app launches, so that their calls to Java already
        // find an answer.
        set_java(&Java_Side);
        // The host holds plain pointers to the view, the sound and the log, which this object
        // owns.
        Engine.emplace(Host{.asset_folder = Options.Asset_Folder,
                            .writable_folder = Data_Folder.value_or("./"),
                            .store_file = Data_Folder ? *Data_Folder + "settings.json" : "",
                            .view = View.get(),
                            .sound = Sound.get(),
                            .observer = Options.Verbose ? &Verbose_Log : nullptr,
                            .seed = std::random_device()()});
    }

    ~Desktop_Game()
    {
        // The engine goes first, while the Java side, window and speaker that it was given still
        // exist.
        Engine.reset();
        set_java(nullptr);
    }

    void Play()
    {
        App::Launch();
        // Restarted here so that the time spent in Launch does not count as part of the first
        // frame.
        Last_Frame = Clock::now();
        Frame();
        if (Verbose)
            log_line("first frame shown");
        while (!director().has_quit()) {
            if (director().frames_stopped())
                View->wait();
            else
                Frame();
            // Takes every waiting event before the next frame, so a quit is noticed only once they
            // are handled.
            while (const auto Event = View->poll())
                Handle(*Event);
        }
    }

private:
    void Frame()
    {
        const auto Start = Clock::now();
        director().frame(Duration(Start - Last_Frame).count());
        Last_Frame = Start;
        View->draw(director().draw_list());

        // Counting from the last due time keeps the rate exact; a late frame is not made up for.
        const auto Interval = std::chrono::duration_cast<Clock::duration>(Duration(director().frame_interval()));
        // With a due time of 100 ms and an interval of 16.7, the next is 116.7; if it is already
        // 130, that stands and the sleep ends at once. Next_Frame starts at the clock's epoch, so
        // the first frame does not sleep either.
        Next_Frame = std::max(Next_Frame + Interval, Clock::now());
        std::this_thread::sleep_until(Next_Frame);
    }

    void Handle(const WindowEvent& Event)
    {
        switch (Event.kind) {
        case WindowEvent::touch_down:
            director().touch_down(Event.finger, Event.point);
            break;
        case WindowEvent::touch_move:
            director().touch_move(Event.finger, Event.point);
            break;
        case WindowEvent::touch_up:
            director().touch_up(Event.finger, Event.point);
            break;
        case WindowEvent::key_released:
            director().key_released(Event.key);
            break;
        case WindowEvent::minimised:
            App::Enter_Background();
            Sound->set_paused(true);
            break;
        case WindowEvent::restored:
            // Undoes the steps of minimising in reverse order.
            Sound->set_paused(false);
            App::Enter_Foreground();
            // Keeps the time spent minimised out of the next frame's length.
            Last_Frame = Clock::now();
            break;
        case WindowEvent::closed:
            director().quit();
            break;
        }
    }

    std::unique_ptr<Window> View;
    std::unique_ptr<Speaker> Sound;
    bool Verbose;
    Desktop_Java Java_Side;
    Narrator Verbose_Log;
    // Optional, so that it can be made after set_java and destroyed before the members above.
    std::optional<Runtime> Engine;
    Clock::time_point Last_Frame;
    Clock::time_point Next_Frame;
};

} // namespace

void Play_On_Desktop(const Desktop_Options& Options)
{
    // The temporary lives until Play returns or throws, and its destructor then shuts the engine
    // down.
    Desktop_Game(Options).Play();
}

} // namespace tindrel
