// The desktop program: its command line, and its real window under Xvfb with real mouse events.
#include "tests/host/programs.h"
#include "tests/host/screenshot.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <thread>

namespace tindrel {
namespace {

using namespace std::chrono_literals;

// A program that runs beside the test, and never outlives it.
class Background final
{
public:
    explicit Background(const std::string& Command) : Id(fork())
    {
        if (Id < 0)
            throw std::runtime_error("cannot start " + Command);
        if (Id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execl("/bin/sh", "sh", "-c", ("exec " + Command).c_str(), nullptr);
            _exit(127);
        }
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    ~Background() { Stop(); }

    // Asks it to end, and gives its wait status: 0 for a clean exit.
    int Stop()
    {
        int Status = -1;
        if (Id > 0 && kill(Id, SIGTERM) == 0)
            waitpid(Id, &Status, 0);
        Id = 0;
        return Status;
    }

private:
    pid_t Id;
};

// The limit is far beyond what a loaded machine needs; it only keeps a failure from hanging.
bool Eventually(const std::function<bool()>& Holds)
{
    const auto Limit = std::chrono::steady_clock::now() + 120s;
    while (!Holds()) {
        if (std::chrono::steady_clock::now() > Limit)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// Half the design size, which the window fills.
constexpr int Width = 320;
constexpr int Height = 568;
const std::string Dimensions = std::to_string(Width) + 'x' + std::to_string(Height);

class Desktop : public testing::Test
{
protected:
    void Launch(const std::string& Options = "")
    {
        Server.emplace("Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 " + Dimensions + "x24 -fbdir " +
                       Folder / "" + " >" + Folder / "display" + " 2>" + Folder / "server-log");
        ASSERT_TRUE(Eventually([&] { return Folder.Read("display").ends_with('\n'); })) << Folder.Read("server-log");
        On_Display = "env DISPLAY=:" + std::to_string(std::stoi(Folder.Read("display"))) + ' ';
        // The graphics driver is unloaded with memory that it never frees.
        Game.emplace(
            On_Display +
            "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME=" + Folder / "" + ' ' +
            Game_Program + "--verbose --window " + Dimensions + ' ' + Options + " 2>" + Folder / "log");
    }

    std::string Log() const { return Folder.Read("log"); }

    bool Logs(const std::string& Line) const
    {
        return Eventually([&] { return Logged(Line); });
    }

    bool Logged(const std::string& Line) const { return Log().find(Line + '\n') != std::string::npos; }

    void Xdotool(const std::string& Command) const
    {
        EXPECT_EQ(Run_Program(On_Display + "xdotool " + Command).Status, 0);
    }

    // The game drops input while it is locked, so this repeats it until it has its effect.
    bool Insist(const std::string& Command, const std::string& Line) const
    {
        return Eventually([&] { return Logged(Line) || (Xdotool(Command), false); });
    }

    static std::string Click(Vec2 Point)
    {
        return "mousemove " + std::to_string(static_cast<int>(Point.x / 2)) + ' ' +
               std::to_string(Height - static_cast<int>(Point.y / 2)) + " click 1";
    }

    // The share of the screen that has about the picture's colours. The server's file ends with its pixels.
    double Likeness(const Screenshot& Wanted) const
    {
        const std::string Screen = Folder.Read("Xvfb_screen0");
        const char* Pixel = Screen.data() + Screen.size() - Width * Height * 4;
        int Alike = 0;
        for (int Index = 0; Index < Width * Height; ++Index, Pixel += 4) {
            std::uint32_t Seen;
            std::memcpy(&Seen, Pixel, 4);
            const auto Near = [&, Colour = Wanted.At(Index % Width, Index / Width)](int Shift) {
                return std::abs(static_cast<int>(Seen >> Shift & 255) - static_cast<int>(Colour >> Shift & 255)) < 24;
            };
            Alike += Near(0) && Near(8) && Near(16);
        }
        return static_cast<double>(Alike) / (Width * Height);
    }

    Scratch_Folder Folder;
    std::string On_Display;
    std::optional<Background> Server;
    std::optional<Background> Game;
};

TEST_F(Desktop, RefusesBadInputInOneLine)
{
    const std::pair<const char*, const char*> Cases[]{
        {"--fullscreen", "--fullscreen"}, {"--assets /no/such", "/no/such"}, {"--assets", "--assets"},
        {"--window big", "big"},          {"--window 0x100", "0x100"},       {"--window 10x10x10", "10x10x10"}};
    for (const auto& [Option, Culprit] : Cases)
        Expect_Refusal(Run_Program(Game_Program + Option), 2, Culprit);

    const std::string No_Display = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 ";
    Expect_Refusal(Run_Program(No_Display + Game_Program), 1, "cannot open a window");
    const Outcome Help = Run_Program(No_Display + Game_Program + "--help");
    EXPECT_EQ(Help.Status, 0);
    EXPECT_NE(Help.Output.find("--assets"), std::string::npos);
}

TEST_F(Desktop, GoesOnWhenEveryFileIsDamaged)
{
    std::filesystem::create_directory(Folder / "assets");
    for (const auto& File : std::filesystem::directory_iterator(TINDREL_ASSETS))
        Folder.Write("assets/" + File.path().filename().string(), read_file(File.path()).value_or("").substr(0, 60));
    std::filesystem::create_directory(Folder / "tindrel");
    Folder.Write("tindrel/settings.json", R"({"First_Time": tr)");

    ASSERT_NO_FATAL_FAILURE(Launch("--assets " + Folder / "assets"));
    ASSERT_TRUE(Logs("effect: Button_Scale.mp3")) << Log();
    for (const std::string File : {"MA_BG.png", "MainBgSound.mp3", "Arial Bold.ttf", "PlayParticle.plist"})
        EXPECT_TRUE(Logged("missing or damaged asset: " + File)) << File;
    EXPECT_EQ(Game->Stop(), 0) << Log();
    EXPECT_EQ(nlohmann::json::parse(Folder.Read("tindrel/settings.json")).at("SoundOn"), true);
}

TEST_F(Desktop, TheMouseLeadsFromTheLaunchIntoTheSpa)
{
    constexpr Vec2 Play_Button{227, 338};
    // The list scrolls by itself before it settles. The driver shows what it then looks like, and where the spa is.
    const Outcome Rehearsal =
        Run_Program(Drive_Program + "--scene MainScreen --window " + Dimensions,
                    "wait 4\ndown 227 338\nup 227 338\nwait 9\ndump\nshot " + Folder / "list.png");
    const Screenshot Settled_List(Folder / "list.png");
    const auto Nodes = Rehearsal.Events("dump").at(0).at("nodes");
    const auto Spa =
        std::ranges::find_if(Nodes, [](auto& Node) { return Node.value("file", "") == "LS_Level_Thumb_4.png"; });
    ASSERT_NE(Spa, Nodes.end());
    const std::array<double, 4> Box = Spa->at("box");

    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(Logs("scene: MainScreen")) << Log();
    ASSERT_TRUE(Insist(Click(Play_Button), "effect: Sparkle.mp3")) << Log();
    ASSERT_TRUE(Logs("scene: LevelScreen")) << Log();

    // It looks much the same before it scrolls down, but not once the last card has popped in.
    std::string All_Cards = "scene: LevelScreen";
    for (int Card = 0; Card < 14; ++Card)
        All_Cards += "\neffect: Button_Scale.mp3";
    ASSERT_TRUE(Logs(All_Cards)) << Log();
    ASSERT_TRUE(Eventually([&] { return Likeness(Settled_List) > 0.85; })) << Likeness(Settled_List);
    ASSERT_TRUE(Insist(Click(Rect{Box[0], Box[1], Box[2], Box[3]}.middle()), All_Cards + "\neffect: Sparkle.mp3"))
        << Log();
    ASSERT_TRUE(Logs("scene: Mom_Spa_View")) << Log();

    EXPECT_TRUE(Insist("key Escape", "Key with keycode 6 released")) << Log();
    EXPECT_EQ(Game->Stop(), 0) << Log();
    EXPECT_EQ(Log().find("missing"), std::string::npos) << Log();
}

} // namespace
} // namespace tindrel
