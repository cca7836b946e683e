// Copies installed fonts under the names that the game asks for.
#include "files.h"
#include "job.h"

#include <nlohmann/json.hpp>

namespace bake {

void plan_fonts(const std::filesystem::path& sources, plan& jobs)
{
    const std::filesystem::path file = sources / "fonts.json";
    if (!exists(file))
        return;
    const nlohmann::json fonts = read_json(file);
    for (const auto& [name, installed] : fonts.items()) {
        if (!installed.is_string())
            throw file_error(file, name + " needs the path of a font");
        // An absolute path replaces the sources folder when joined to it, so both installed fonts
        // and ones beside the sources can be named.
        const std::string font = read_file(sources / installed.get<std::string>());
        // The job keeps its own copy, so it writes the very bytes that were digested.
        jobs.push_back({file, {name}, digest(font), [font] { return std::vector{font}; }});
    }
}

} // namespace bake
