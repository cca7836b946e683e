/*
 * Carries out a script of commands on the running game, strictly in order. Each line is split into
 * a name and the rest, the command acts on the director or prints a report, and then the game runs
 * the frames it is worth. Every command that succeeds ends with a "done" line, while a bad one
 * stops the reading with an exception that quotes it.
 */
#include "tools/drive/commands.h"

#include "host/options.h"
#include "tools/drive/report.h"

#include <sstream>

namespace tindrel {
namespace {

constexpr std::int64_t The_Finger = 0;
constexpr const char* Blanks = " \t\r";

// Gives exactly that many, or throws.
std::vector<double> Numbers_In(const std::string& Text, std::size_t Count)
{
    std::vector<double> Numbers;
    std::istringstream Words(Text);
    for (std::string Word; Words >> Word;) {
        const auto Number = Parse_Number<double>(Word);
        if (!Number)
            throw std::invalid_argument("not a number");
        Numbers.push_back(*Number);
    }
    if (Numbers.size() != Count)
        throw std::invalid_argument("wrong number of arguments");
    return Numbers;
}

Vec2 Point_In(const std::string& Text)
{
    const auto Numbers = Numbers_In(Text, 2);
    return {Numbers[0], Numbers[1]};
}

void Run_Frames(Headless_Game& Game, double Count)
{
    // A quit is reported right after the frame that brought it. Commands that follow run no
    // frames, so it is not reported twice.
    for (; Count > 0 && !director().has_quit(); --Count) {
        Game.Frame();
        if (director().has_quit())
            Report_Quit(Game.Time());
    }
}

void Run_Command(Headless_Game& Game, const std::string& Name, const std::string& Rest)
{
    double Frames = 1;
    if (Name == "wait") {
        const Seconds Time = Numbers_In(Rest, 1).front();
        if (Time < 0)
            throw std::invalid_argument("time cannot run backwards");
        // Rounded to whole frames: at sixty a second, 0.5 gives 30, and 0.001 gives 0.06 and so
        // none.
        Frames = std::round(Time / Headless_Game::Sixtieth);
    } else if (Name == "down") {
        director().touch_down(The_Finger, Point_In(Rest));
    } else if (Name == "move") {
        director().touch_move(The_Finger, Point_In(Rest));
    } else if (Name == "up") {
        director().touch_up(The_Finger, Point_In(Rest));
    } else if (Name == "back") {
        // Asking for no numbers makes anything after the name an error.
        Numbers_In(Rest, 0);
        director().key_released(Key::back);
    } else if (Name == "shot") {
        if (Rest.empty() || !director().save_screen(view().pixel_size(), Rest))
            throw std::invalid_argument("cannot write the picture");
        Frames = 0;
    } else if (Name == "dump") {
        Numbers_In(Rest, 0);
        Report_Dump(Game.Time());
        Frames = 0;
    } else {
        throw std::invalid_argument("unknown command");
    }
    Run_Frames(Game, Frames);
}

} // namespace

void Run_Commands(Headless_Game& Game, std::istream& Input)
{
    for (std::string Line; std::getline(Input, Line);) {
        // For a line of blanks npos + 1 is 0, so all of it is erased, and it is skipped without a
        // "done".
        Line.erase(Line.find_last_not_of(Blanks) + 1);
        std::istringstream Words(Line);
        std::string Name;
        std::string Rest;
        if (!(Words >> Name))
            continue;
        // Taken whole, so a file name may contain spaces.
        std::getline(Words >> std::ws, Rest);
        try {
            Run_Command(Game, Name, Rest);
        } catch (const std::invalid_argument& Error) {
            throw std::invalid_argument(Error.what() + (": " + Line));
        }
        Report_Done(Game.Time());
    }
}

} // namespace tindrel
