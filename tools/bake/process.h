// Running other programs, and a folder for the files that pass between them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Runs a program from the search path, with no shell between. If it fails, throws the first line of its complaint.
void run_program(const std::vector<std::string>& command);

/// A new folder that is removed, with all in it, when this goes.
class scratch_folder final
{
public:
    scratch_folder();
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    std::string file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace bake
