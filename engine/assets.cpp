/*
 * Reads pictures and texts from the asset folder, and keeps the outcome of each picture load by
 * file name.
 */
#include "engine/assets.h"

#include "engine/runtime.h"

#include <fstream>
#include <sstream>

namespace tindrel {

PicturePtr Assets::picture(const std::string& file)
{
    // The entry goes in before the load, so a failure stays as a null picture and is not tried
    // again until the cache is emptied.
    const auto [entry, is_new] = pictures_.try_emplace(file);
    if (is_new)
        entry->second = view().load_picture(path(file));
    if (!entry->second)
        report_missing(file);
    return entry->second;
}

std::optional<std::string> Assets::text(const std::string& file)
{
    auto content = read_file(path(file));
    if (!content)
        report_missing(file);
    return content;
}

void Assets::report_missing(const std::string& file)
{
    if (!missing_.insert(file).second)
        return;
    log_line("missing or damaged asset: " + file);
    observer().on_missing(file);
}

std::optional<std::string> read_file(const std::string& path)
{
    const std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    // Inserting an empty buffer sets the fail bit, so an empty file gives nothing too.
    if (!file || !(content << file.rdbuf()))
        return std::nullopt;
    return content.str();
}

} // namespace tindrel
