// The desktop program.
#include "host/desktop_game.h"
#include "host/options.h"

#include <CLI/CLI.hpp>
#include <iostream>

using namespace tindrel;

namespace {

// Prints the error and hands the status back, so that main can return it in one step.
int Fail(const std::exception& Error, int Status)
{
    std::cerr << "tindrel: " << Error.what() << '\n';
    return Status;
}

} // namespace

int main(int Count, char** Arguments)
{
    // The default is in place before parsing, so it stays when --assets is left out.
    Desktop_Options Options{.Asset_Folder = Default_Asset_Folder()};
    CLI::App Line("Tindrel, a care game for small children. Tap and drag with the mouse or a finger; Escape goes back.",
                  "tindrel");
    Line.add_option("--assets", Options.Asset_Folder,
                    "The folder of pictures and sounds; beside the program by default")
        ->type_name("DIR");
    Line.add_option_function<std::string>(
            "--window", [&](const std::string& Text) { Options.Window = Parse_Window_Size(Text); },
            "The window's size in pixels; to fit the display by default")
        ->type_name("WxH");
    Line.add_flag("--verbose", Options.Verbose, "Name each scene and sound on standard error");

    try {
        Line.parse(Count, Arguments);
        Require_Asset_Folder(Options.Asset_Folder);
    } catch (const CLI::Success& Help) {
        // Thrown for --help, which is no error: exit prints the text and returns 0. It must be
        // caught before std::exception, its base.
        return Line.exit(Help);
    } catch (const std::exception& Error) {
        return Fail(Error, Bad_Input);
    }

    // A separate block, so that a game that fails to run ends with a different status handling
    // from bad arguments.
    try {
        Play_On_Desktop(Options);
    } catch (const std::exception& Error) {
        return Fail(Error, EXIT_FAILURE);
    }
}
