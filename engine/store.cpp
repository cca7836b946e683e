/*
 * Loads flags and whole numbers from a JSON file into memory, and writes them all back on flush.
 * Changes in between are lost unless flush is called.
 */
#include "engine/store.h"

#include "engine/runtime.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace tindrel {
namespace {

bool write_through(const std::string& path, const std::string& content)
{
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "wb"));
    // fflush hands the buffer to the system and fsync pushes it to the disk, so the draft is
    // complete before it is renamed.
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

Store::Store(std::string path) : path_(std::move(path))
{
    // With exceptions off, bad JSON gives a discarded value, which is not an object.
    const auto content = nlohmann::json::parse(read_file(path_).value_or(""), nullptr, false);
    if (!content.is_object())
        return;
    for (const auto& [key, value] : content.items()) {
        // Other kinds are skipped, as are integers too large for an int: those change in get<int>
        // and no longer equal the double.
        if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (value.is_number_integer() && value.get<double>() == value.get<int>())
            values_[key] = value.get<int>();
    }
}

void Store::flush() const
{
    if (path_.empty())
        return;
    auto content = nlohmann::json::object();
    for (const auto& entry : values_)
        std::visit([&](auto value) { content[entry.first] = value; }, entry.second);

    const std::string draft = path_ + ".new";
    if (!write_through(draft, content.dump(1) + '\n') || std::rename(draft.c_str(), path_.c_str()) != 0) {
        std::remove(draft.c_str());
        log_line("cannot write the settings to " + path_);
    }
}

} // namespace tindrel
