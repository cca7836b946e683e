// The folder of asset files, and the cache of the pictures that were loaded from it.
#pragma once

#include "engine/devices.h"

#include <map>
#include <optional>
#include <set>

namespace tindrel {

class Assets final
{
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    std::string path(const std::string& file) const { return folder_ + '/' + file; }
    // These give nothing for a file that is missing or damaged, and report it.
    PicturePtr picture(const std::string& file);
    std::optional<std::string> text(const std::string& file);
    // Pictures in use stay with their users.
    void empty_texture_cache() { pictures_.clear(); }
    // Logs each name once.
    void report_missing(const std::string& file);

private:
    std::string folder_;
    std::map<std::string, PicturePtr> pictures_;
    std::set<std::string> missing_;
};

// The whole of a file, if it can be read.
std::optional<std::string> read_file(const std::string& path);

} // namespace tindrel
