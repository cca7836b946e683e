/*
 * Finds, reads, checks and writes files for the bake, and turns failures to read, parse or write
 * contents into a file_error that names the file. JSON is read through the plain reader and
 * checked for repeated keys while it is parsed. Writing goes through a hidden draft, which the
 * listing passes over because of its leading dot.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace bake {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<fs::path> list_files(const fs::path& folder, std::string_view suffix)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(suffix) && !name.starts_with('.'))
            files.push_back(entry.path());
    }
    // A directory is walked in no particular order; sorting makes runs alike.
    std::ranges::sort(files);
    return files;
}

std::string read_file(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw file_error(file, "cannot be read");
    std::ostringstream contents;
    contents << in.rdbuf();
    return std::move(contents).str();
}

json read_json(const fs::path& file)
{
    // Left to itself the parser keeps the last of two equal keys, and says nothing.
    std::vector<std::set<std::string>> open_objects;
    // There is one set of keys for each object still open, so a key may come again in a nested
    // object but not in its own.
    const auto refuse_repeats = [&](int, json::parse_event_t event, json& value) {
        if (event == json::parse_event_t::object_start)
            open_objects.emplace_back();
        else if (event == json::parse_event_t::object_end)
            open_objects.pop_back();
        else if (event == json::parse_event_t::key && !open_objects.back().insert(value.get<std::string>()).second)
            throw file_error(file, value.get<std::string>() + " is given twice");
        return true;
    };
    try {
        json document = json::parse(read_file(file), refuse_repeats, true, /*ignore_comments=*/true);
        if (!document.is_object())
            throw file_error(file, "is not a JSON object");
        return document;
    } catch (const json::exception& error) {
        throw file_error(file, error.what());
    }
}

void replace_file(const fs::path& file, std::string_view contents)
{
    // The draft lies in the same folder so that the rename stays within one file system and swaps
    // the file in one step. The process number keeps parallel runs apart.
    const fs::path draft = file.parent_path() / ("." + file.filename().string() + "." + std::to_string(getpid()));
    std::ofstream out(draft, std::ios::binary);
    out << contents;
    // Closing flushes the last of the data, so a full disk may show only after it.
    out.close();
    if (!out) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw file_error(file, "cannot be written");
    }
    fs::rename(draft, file);
}

std::string digest(std::string_view contents)
{
    return std::to_string(std::hash<std::string_view>{}(contents));
}

} // namespace bake
