// The benchmark: the players play all levels, and it prints what that costs beside what it may cost.
#include "engine/sdl/speaker.h"
#include "engine/sdl/window.h"
#include "shell/app.h"
#include "shell/globals.h"
#include "tests/support/play.h"
#include "tools/bench/bare.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tindrel {
namespace {

using Clock = std::chrono::steady_clock;

// The row on heap growth says "third" in its text, so it must change along with this number.
constexpr int Rounds = 3;
// Every frame is updated and listed, but rasterising them all would take as long as playing does.
constexpr int Draw_Every = 60;
constexpr double MiB = 1 << 20;

Seconds Since(Clock::time_point Start)
{
    return std::chrono::duration<Seconds>(Clock::now() - Start).count();
}

Seconds Time_Of(const Callback& Work)
{
    const auto Start = Clock::now();
    Work();
    return Since(Start);
}

// A line of the kernel's account of this process.
double Status_MiB(std::string_view Field)
{
    // Goes word by word, so the field is given with its colon, as in "VmHWM:". The number after it
    // is in kibibytes: 51200 returns 50.
    std::ifstream Status("/proc/self/status");
    for (std::string Word; Status >> Word;)
        if (double Kibibytes = 0; Word == Field && Status >> Kibibytes)
            return Kibibytes / 1024;
    throw std::runtime_error("cannot read this process's memory");
}

// A measure equal to its limit is still "ok". "SHORT" is only printed and throws nothing, so it
// leaves the exit status alone.
void Row(const char* What, double Measured, double Limit, const char* Unit, const std::string& Remark = {})
{
    std::printf("%-52s %8.2f %8.2f %-4s %-6s %s\n", What, Measured, Limit, Unit, Measured <= Limit ? "ok" : "SHORT",
                Remark.c_str());
}

std::unique_ptr<Window> Open_Window()
{
    // With vsync on, showing a frame could wait for the display, and that wait would end up in the
    // times.
    return open_window({.title = "Tindrel",
                        .design = Design_Size,
                        .pixels = Design_Size,
                        .format = App::Surface_Format(),
                        .vsync = false});
}

// Passes everything on to the window, and notes the pictures that the game asks for.
struct Watched_Canvas final : Canvas
{
    explicit Watched_Canvas(Canvas& Behind) : Real(Behind) {}

    Size pixel_size() const override { return Real.pixel_size(); }
    // emplace_back returns the entry just stored, so the game gets the very picture that the list
    // notes.
    PicturePtr load_picture(const std::string& Path) override { return Asked.emplace_back(Real.load_picture(Path)); }
    PicturePtr render_text(const std::string& Text, const std::string& Font, const TextStyle& Style) override
    {
        return Real.render_text(Text, Font, Style);
    }
    void draw(const DrawList& List) override { Real.draw(List); }
    bool save(const DrawList& List, Size Pixels, const std::string& Path) override
    {
        return Real.save(List, Pixels, Path);
    }

    // Only borrowed: the canvas behind must outlive this one.
    Canvas& Real;
    std::vector<PicturePtr> Asked;
};

// The game decodes a picture when it is first shown, but a scene's hidden ones count here too.
Seconds Time_To_Decode(const std::vector<PicturePtr>& Pictures)
{
    std::vector<const Picture*> All;
    for (const PicturePtr& Each : Pictures)
        All.push_back(Each.get());
    // The callback does nothing with the surfaces, so making textures from them is not part of
    // this time.
    return Time_Of([&] { sdl::decode_all(All, [](const Picture&, sdl::Surface) {}); });
}

// Calls `After` with each frame's number and the time of its update and draw list.
void Play_In_Window(Window& View, Canvas& Seen_By_Game, const std::function<void(int, Seconds, const DrawList&)>& After,
                    const std::function<void(Child&)>& Play)
{
    // Declared before Kid, which holds a bare pointer to it, so that it is destroyed after Kid.
    const auto Sound = open_speaker();
    Child Kid({.View = &Seen_By_Game, .Sound = Sound.get()});
    Clock::time_point Start;
    int Number = 0;
    Kid.Before_Frame = [&] { Start = Clock::now(); };
    Kid.After_Frame = [&] {
        // The list is fetched before the clock is read, so the time passed on covers both the
        // update and the list.
        const DrawList& List = director().draw_list();
        After(++Number, Since(Start), List);
        // Emptied after each frame, so that what gathers here cannot grow through the whole play
        // and weigh on the memory rows.
        Kid.Events.clear();
        while (View.poll()) {
        }
    };
    Launch_To_List(Kid);
    Play(Kid);
}

void Measure_Frames()
{
    const auto View = Open_Window();
    Watched_Canvas Watched(*View);
    std::map<std::string, std::vector<Seconds>> Updates;
    std::pair<Seconds, std::string> Heaviest;
    std::string Scene_Before;
    Seconds Ours = 0;
    Seconds Bare = 0;
    // The first frame of a scene counts only towards Heaviest. The later ones are samples for the
    // percentile, and one in Draw_Every of the frame numbers is also drawn, unless it falls on a
    // change of scene.
    const auto Note = [&](int Number, Seconds Update, const DrawList& List) {
        const std::string& Scene = director().running_scene()->name();
        // Taken on every frame, so that at a change of scene it holds just the pictures asked for
        // since the frame before.
        const auto Asked = std::exchange(Watched.Asked, {});
        if (std::exchange(Scene_Before, Scene) != Scene) {
            // Pairs compare by time first, so the largest time brings its scene's name along.
            Heaviest = std::max(Heaviest, {Update + Time_To_Decode(Asked), Scene});
            return;
        }
        Updates[Scene].push_back(Update);
        if (Number % Draw_Every != 0)
            return;
        // Once for nothing, so that both find the textures made and the caches warm.
        View->draw(List);
        const Bare_Frame Same(List, View->pixel_size());
        // The update is added on this side only, so a whole frame is set against bare drawing: 2
        // ms of update and 8 ms of drawing against 8 ms gives 1.25.
        Ours += Update + Time_Of([&] { View->draw(List); });
        Bare += Time_Of([&] { Same.Draw(); });
    };
    Play_In_Window(*View, Watched, Note, Play_All_Levels);

    std::pair<Seconds, std::string> Worst;
    for (auto& [Scene, Times] : Updates) {
        std::ranges::sort(Times);
        // Whole-number division keeps the index inside the list: 250 times give 247, and a single
        // one gives 0. A scene gets its entry together with its first time, so no list is empty.
        Worst = std::max(Worst, {Times[Times.size() * 99 / 100], Scene});
    }
    Row("update and draw list, 99th percentile, worst scene", Worst.first * 1000, 0.5, "ms", Worst.second);
    Row("a whole frame against bare SDL", Ours / Bare, 1.15, "x");
    Row("building the heaviest scene, its pictures decoded", Heaviest.first * 1000, 100, "ms", Heaviest.second);
}

void Measure_Memory()
{
    const auto View = Open_Window();
    for (int Frame = 0; Frame < 10; ++Frame)
        View->draw({.design = Design_Size, .quads = {}});
    // VmHWM is the highest resident size so far and does not fall again. Read after a few empty
    // frames, it leaves the window's own cost out of the later difference.
    const double Empty = Status_MiB("VmHWM:");

    double Peak = 0;
    std::string Peak_Scene;
    std::pair<Seconds, std::string> Longest;
    std::set<const Picture*> Before;
    // Only a frame with a picture that the last one had not can take more memory.
    const auto Draw = [&](int, Seconds, const DrawList& List) {
        std::set<const Picture*> Shown;
        for (const Quad& Each : List.quads)
            Shown.insert(Each.picture);
        // Before is replaced even when the drawing is skipped, so each frame is compared with the
        // one just before it. Going from pictures {a, b} to {a} skips, and going back to {a, b}
        // draws again.
        if (std::ranges::includes(std::exchange(Before, Shown), Shown))
            return;
        Longest = std::max(Longest, {Time_Of([&] { View->draw(List); }), director().running_scene()->name()});
        // exchange returns the old peak, so the scene's name changes only when the mark has risen.
        if (const double Now = Status_MiB("VmHWM:"); std::exchange(Peak, Now) < Now)
            Peak_Scene = director().running_scene()->name();
    };
    std::vector<double> Held;
    Play_In_Window(*View, *View, Draw, [&](Child& Kid) {
        for (int Round = 0; Round < Rounds; ++Round) {
            Play_All_Levels(Kid);
            // Each round's heap is read at the same point, after the same wait and with the
            // effects stopped, so that like is compared with like.
            Kid.Wait(3);
            audio().stop_all_effects();
            const auto Heap = mallinfo2();
            // Large blocks are mapped on their own and counted in hblkhd, so uordblks alone would
            // miss them.
            Held.push_back(static_cast<double>(Heap.uordblks + Heap.hblkhd) / MiB);
        }
    });
    Row("peak memory over an empty window", Peak - Empty, 60, "MiB", Peak_Scene);
    // What the sound cache happens to hold varies by less than that.
    Row("growth of the heap from the first round to the third", Held.back() - Held.front(), 0.5, "MiB");
    std::printf("%-52s %8.2f %8s %-4s %-6s %s\n", "longest frame, making textures of what comes in view",
                Longest.first * 1000, "-", "ms", "", Longest.second.c_str());
}

// Of the real program, with settings of its own.
Seconds Time_To_First_Frame()
{
    // The link leads to the running benchmark, and the game is expected beside it in the same
    // folder.
    const auto Program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tindrel");
    // Set before the fork, so that the game inherits it.
    setenv("XDG_DATA_HOME", (Program.parent_path() / "bench-data").c_str(), 1);
    std::array<int, 2> Pipe{};
    if (pipe(Pipe.data()) != 0)
        throw std::runtime_error("cannot make a pipe");

    // Started before the fork, so that creating the process and loading the program count too.
    const auto Start = Clock::now();
    const pid_t Game = fork();
    if (Game < 0)
        throw std::runtime_error("cannot start the game");
    if (Game == 0) {
        dup2(Pipe[1], STDERR_FILENO);
        execl(Program.c_str(), "tindrel", "--verbose", nullptr);
        // Reached only if execl fails. _exit skips the exit handlers and the output buffers copied
        // from the parent.
        _exit(EXIT_FAILURE);
    }
    // While this copy of the writing end stayed open, read would never report the end, and a game
    // that died early would leave the loop waiting for ever.
    close(Pipe[1]);
    std::string Said;
    // Reads one letter at a time so as to stop the clock on the last letter of the phrase, with no
    // wait for more output.
    for (char Letter = 0; !Said.ends_with("first frame shown"); Said += Letter)
        if (read(Pipe[0], &Letter, 1) != 1)
            throw std::runtime_error("the game showed no frame: " + Said);
    const Seconds Taken = Since(Start);
    kill(Game, SIGKILL);
    // Collects the killed game, so that it is gone before the next start is timed.
    waitpid(Game, nullptr, 0);
    close(Pipe[0]);
    return Taken;
}

void Measure_Launch()
{
    std::array<Seconds, 5> Times{};
    // Calls the function once for each place. After the sort the middle one is at index 2, so a
    // single slow start does not move the result.
    std::ranges::generate(Times, Time_To_First_Frame);
    std::ranges::sort(Times);
    Row("launch to first frame, median of five", Times[2], 0.5, "s");
}

void Measure_Headless()
{
    Seconds Played = 0;
    const Seconds Taken = Time_Of([&] {
        Child Kid({});
        Launch_To_List(Kid);
        Play_All_Levels(Kid);
        // Read in here because Kid is gone when the timed work ends. Its destruction is therefore
        // timed as well.
        Played = Kid.Time();
    });
    Row("all fourteen levels, headless", Taken, 10, "s", "for " + std::to_string(std::lround(Played)) + " s of play");
}

// Each in a process of its own, so that none finds another's memory or caches.
bool Run_Apart(void (*Measure)())
{
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    if (fork() == 0) {
        try {
            Measure();
        } catch (const std::exception& Error) {
            std::cerr << "tindrel-bench: " << Error.what() << '\n';
            std::exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);
    }
    int Status = 0;
    // Status is 0 only for a normal exit with success, so a crash counts as failure too. If fork
    // failed there is no child, wait returns -1, and the answer is false.
    return ::wait(&Status) > 0 && Status == 0;
}

} // namespace
} // namespace tindrel

int main()
{
    using namespace tindrel;
    std::printf("%-52s %8s %8s\n", "", "measured", "limit");
    // all_of stops at the first measurement that fails, and those after it do not run.
    const bool Ran =
        std::ranges::all_of(std::array{Measure_Frames, Measure_Launch, Measure_Memory, Measure_Headless}, Run_Apart);
    return Ran ? EXIT_SUCCESS : EXIT_FAILURE;
}
