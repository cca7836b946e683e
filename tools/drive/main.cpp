// The headless driver: runs the real game on a virtual clock, by commands from standard input.
#include "host/options.h"
#include "shell/level_table.h"
#include "tools/drive/commands.h"
#include "tools/drive/report.h"

#include <CLI/CLI.hpp>
#include <iostream>

using namespace tindrel;

namespace {

// Printed below the options by --help. A command added to Run_Command needs its line here as well.
constexpr const char* Command_Help = R"(Commands, one a line on standard input, in design units:
  wait SECONDS                  Run that many frames
  down X Y, move X Y, up X Y    Deliver the touch event, then run one frame
  back                          Release the back key, then run one frame
  shot FILE                     Write the screen as a PNG
  dump                          Print the running scene)";

std::pair<std::string, std::string> Split_Assignment(const std::string& Text)
{
    // Splits at the first sign only, so "a=b=c" gives "a" and "b=c". The value may be empty, but
    // the name may not.
    const auto Sign = Text.find('=');
    if (Sign == 0 || Sign == std::string::npos)
        throw std::invalid_argument("expected NAME=VALUE, not '" + Text + "'");
    return {Text.substr(0, Sign), Text.substr(Sign + 1)};
}

void Choose_Scene(Headless_Options& Options, const std::string& Name)
{
    // Checked while the options are still being read, so a wrong name is refused before any game
    // is built.
    if (!Scene_Named(Name))
        throw std::invalid_argument("there is no scene class '" + Name + "'");
    Options.Scene = Name;
}

void Set_Global(Headless_Options& Options, const std::string& Text)
{
    // Points into Options, so that one assignment serves all three names. The name is looked up
    // with contains() first, because at() would throw an error that says nothing of --set.
    const std::map<std::string, std::optional<int>*> Globals{{"Selected_Level", &Options.Level},
                                                             {"Sub_Selected_Level", &Options.Sub_Level},
                                                             {"Click_LVL", &Options.List_Place}};
    const auto [Name, Value] = Split_Assignment(Text);
    const auto Number = Parse_Number<int>(Value);
    if (!Globals.contains(Name) || !Number)
        throw std::invalid_argument("--set needs Selected_Level, Sub_Selected_Level or Click_LVL and a whole number, "
                                    "not '" +
                                    Text + "'");
    *Globals.at(Name) = Number;
}

void Set_Answer(Headless_Options& Options, const std::string& Text)
{
    const auto [Method, Answer] = Split_Assignment(Text);
    // When a method is given twice, the later answer replaces the earlier one.
    Options.Answers[Method] = Answer;
}

void Set_Window(Headless_Options& Options, const std::string& Text)
{
    Options.Window = Parse_Window_Size(Text);
}

void Set_Seed(Headless_Options& Options, const std::string& Text)
{
    const auto Seed = Parse_Number<std::uint32_t>(Text);
    if (!Seed)
        throw std::invalid_argument("--seed needs a whole number from 0 to 4294967295, not '" + Text + "'");
    Options.Seed = *Seed;
}

void Declare_Options(CLI::App& Line, Headless_Options& Options)
{
    // CLI11 runs the inner function on each text while it parses, after Add has returned. Apply is
    // therefore captured by value, while Options is captured by reference and must outlive the
    // parsing. What Apply throws ends up in the handlers of main.
    const auto Add = [&](const char* Name, const char* Shape, auto Apply, const char* Help) {
        return Line.add_option(Name)->description(Help)->type_name(Shape)->each(
            [&Options, Apply](const std::string& Text) { Apply(Options, Text); });
    };
    Add("--scene", "CLASS", Choose_Scene, "Start in this scene in place of the loading screen");
    // take_all lets the option be repeated, as in one --set for the level and another for the list
    // place. Without it CLI11 refuses a second value.
    Add("--set", "NAME=INT", Set_Global, "Set Selected_Level, Sub_Selected_Level or Click_LVL first")->take_all();
    Add("--answer", "METHOD[:ARGUMENT]=TEXT", Set_Answer, "What a Java method answers")->take_all();
    Add("--window", "WxH", Set_Window, "The window's size in pixels; 640x1136 by default");
    Add("--seed", "N", Set_Seed, "Seeds every random source and the wall clock; 1 by default");
    Line.add_option("--settings", Options.Settings, "The store's file; in memory by default")->type_name("FILE");
    Line.footer(Command_Help);
}

} // namespace

int main(int Count, char** Arguments)
{
    Headless_Options Options{.Asset_Folder = Default_Asset_Folder(), .On_Event = Report_Event};
    CLI::App Line("Runs Tindrel with no window and no sound, and prints what happens as JSON.", "tindrel-drive");
    Declare_Options(Line, Options);
    try {
        // Fills Options through the functions above, so it has to come before the folder check and
        // the game, which both read them.
        Line.parse(Count, Arguments);
        Require_Asset_Folder(Options.Asset_Folder);
        Headless_Game Game(Options);
        Run_Commands(Game, std::cin);
    } catch (const CLI::Success& Help) {
        return Line.exit(Help);
    } catch (const std::exception& Error) {
        std::cerr << "tindrel-drive: " << Error.what() << '\n';
        return Bad_Input;
    }
}
