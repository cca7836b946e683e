// Bakes each symbol of a sheet whose id is a file name into that picture.
#include "files.h"
#include "job.h"
#include "sheet.h"

#include <memory>

namespace bake {

void plan_pictures(const std::filesystem::path& sources, plan& jobs)
{
    for (const auto& file : list_files(sources / "pictures", ".svg")) {
        // For "hero.skeleton.svg" the stem is "hero.skeleton", whose extension is ".skeleton";
        // plan_skeletons takes those sheets.
        if (file.stem().extension() == ".skeleton")
            continue;
        // Shared by the jobs of all its symbols, so the sheet is loaded once and lives until the
        // last of them goes.
        const auto drawings = std::make_shared<const sheet>(file);
        for (const symbol& each : drawings->symbols()) {
            const bool is_png = each.id.ends_with(".png");
            if (!is_png && !each.id.ends_with(".jpg"))
                continue;
            if (!each.box)
                throw file_error(file, each.id + " has no viewBox");
            const auto make = [drawings, each, is_png] {
                const image picture = drawings->draw(each);
                return std::vector{is_png ? picture.to_png() : picture.to_jpeg()};
            };
            // The stamp covers the whole sheet, so a change to one symbol bakes all its pictures
            // again.
            jobs.push_back({file, {each.id}, drawings->stamp(), make});
        }
    }
}

} // namespace bake
