// Listing, reading, digesting and safely replacing files.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace bake {

/// A fault that says in which file it lies.
class file_error final : public std::runtime_error
{
public:
    file_error(const std::filesystem::path& file, const std::string& fault)
        : std::runtime_error(file.string() + ": " + fault)
    {
    }
};

/// The files of a folder whose names end in `suffix`, sorted. A folder that isn't there has none.
std::vector<std::filesystem::path> list_files(const std::filesystem::path& folder, std::string_view suffix);

std::string read_file(const std::filesystem::path& file);

/// Reads a JSON object, which may hold comments but no key twice.
nlohmann::json read_json(const std::filesystem::path& file);

/// A reader sees the old contents or the new, never a part.
void replace_file(const std::filesystem::path& file, std::string_view contents);

std::string digest(std::string_view contents);

} // namespace bake
