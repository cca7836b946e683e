// Runs the built programs from a test, each with a folder of its own that is removed afterwards.
#pragma once

#include "engine/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace tindrel {

// Owns a new folder for as long as it lives; what a test needs from it must be read before it goes
// out of scope.
class Scratch_Folder final
{
public:
    Scratch_Folder()
    {
        // mkdtemp() replaces the X's inside Path itself, so Path holds the real name from here on.
        if (!mkdtemp(Path.data()))
            throw std::runtime_error("cannot make " + Path);
    }
    // A copy would remove the same folder a second time, while the other still uses it.
    Scratch_Folder(const Scratch_Folder&) = delete;
    Scratch_Folder& operator=(const Scratch_Folder&) = delete;
    ~Scratch_Folder() { std::filesystem::remove_all(Path); }

    std::string operator/(const std::string& File) const { return Path + '/' + File; }
    // A file that does not exist reads as empty, so a caller can poll for one that is yet to be
    // written.
    std::string Read(const std::string& File) const { return read_file(*this / File).value_or(""); }
    // Gives the file's path.
    std::string Write(const std::string& File, const std::string& Content) const
    {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned. It does not create folders.
        std::ofstream(*this / File, std::ios::binary) << Content;
        return *this / File;
    }

private:
    std::string Path = testing::TempDir() + "tindrel-test-XXXXXX";
};

struct Outcome
{
    // The exit code, or -1 if the shell did not exit normally.
    int Status;
    std::string Output;
    std::string Errors;

    // The driver's lines of that event, or all of them.
    std::vector<nlohmann::json> Events(const std::string& Kind = "") const
    {
        std::vector<nlohmann::json> Found;
        std::istringstream Lines(Output);
        for (std::string Line; std::getline(Lines, Line);) {
            // Each line must be JSON by itself; parse() throws on anything else.
            if (const auto Event = nlohmann::json::parse(Line); Kind.empty() || Event.at("event") == Kind)
                Found.push_back(Event);
        }
        return Found;
    }
};

// Both as a shell would read them.
inline const std::string Game_Program = "'" TINDREL_BUILD "/tindrel' ";
inline const std::string Drive_Program = "'" TINDREL_BUILD "/tindrel-drive' ";

inline Outcome Run_Program(const std::string& Command, const std::string& Input = "")
{
    const Scratch_Folder Folder;
    const int Status = std::system(
        (Command + " <" + Folder.Write("in", Input) + " >" + Folder / "out" + " 2>" + Folder / "errors").c_str());
    // The outputs are read into the result before Folder is destroyed and takes the files with it.
    return {WIFEXITED(Status) ? WEXITSTATUS(Status) : -1, Folder.Read("out"), Folder.Read("errors")};
}

inline void Expect_Refusal(const Outcome& Result, int Status, const std::string& Culprit)
{
    EXPECT_EQ(Result.Status, Status) << Culprit;
    // One newline means one line of complaint, with no usage text or trace after it.
    EXPECT_EQ(std::ranges::count(Result.Errors, '\n'), 1) << Result.Errors;
    EXPECT_NE(Result.Errors.find(Culprit), std::string::npos) << Result.Errors;
}

} // namespace tindrel
