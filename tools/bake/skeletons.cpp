// Copies skeletons, and packs the symbols of their sheets into atlases.
#include "files.h"
#include "job.h"
#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

namespace bake {
namespace {

/// Clear pixels between pictures, so that filtering one never picks up the colour that bleeds from the next.
constexpr int gap = 4;

struct piece
{
    std::string name;
    // Where the crop lay on the canvas, in pixels. The place on the page is unknown until pack()
    // sets it.
    area on_canvas;
    image pixels;
    int page_x = 0, page_y = 0;
};

/// Places the pieces in rows, tallest first, on a page that is about square.
image pack(std::vector<piece>& pieces)
{
    // Reorders the caller's pieces. Being stable, it keeps the sheet's order among equal heights,
    // so the same sheet gives the same page.
    std::ranges::stable_sort(pieces, std::greater{}, [](const piece& each) { return each.pixels.height(); });
    double surface = 0;
    int width = 0;
    for (const piece& each : pieces) {
        surface += double(each.pixels.width() + gap) * (each.pixels.height() + gap);
        width = std::max(width, each.pixels.width() + gap);
    }
    // Never narrower than the widest piece, so each fits in a row. Four pieces of 21 by 21 take 25
    // by 25 with their gaps: the root of 2500 is 50, the width 57, and they lie two to a row.
    width = std::max(width, int(std::sqrt(surface) * 1.15));

    int x = 0, y = 0, height = 0;
    for (piece& each : pieces) {
        if (x + each.pixels.width() + gap > width) {
            x = 0;
            // The first piece of a row is its tallest, so the height so far is where the next row
            // can start.
            y = height;
        }
        // Half a gap on each side adds up to a whole one between neighbours.
        each.page_x = x + gap / 2;
        each.page_y = y + gap / 2;
        x += each.pixels.width() + gap;
        height = std::max(height, y + each.pixels.height() + gap);
    }

    image page(width, height);
    for (const piece& each : pieces)
        page.paste(each.pixels, each.page_x, each.page_y);
    return page;
}

/// Gives the atlas and its page.
std::vector<std::string> make_atlas(const sheet& figure, const std::string& page_name)
{
    std::vector<piece> pieces;
    for (const symbol& each : figure.symbols()) {
        if (each.box)
            continue;
        const image whole = figure.draw(each);
        const area drawn = whole.drawn_area();
        pieces.push_back({each.id, drawn, whole.crop(drawn)});
    }
    if (pieces.empty())
        throw std::runtime_error("the sheet has no symbol on its canvas");
    const image page = pack(pieces);

    // Never empty here: there is at least one piece, and drawing it would have thrown without a
    // canvas.
    const view_box canvas = figure.canvas().value();
    const double unit = 1 / figure.resolution();
    std::ostringstream atlas;
    atlas << page_name << '\n';
    for (const piece& each : pieces) {
        // The atlas has y pointing up and gives the bottom left corner. With canvas.y at -100, two
        // pixels to the unit, y 40 and height 20, that is 100 - 60 * 0.5 = 70.
        const auto [x, y, width, height] = each.on_canvas;
        atlas << each.name << ' ' << each.page_x << ' ' << each.page_y << ' ' << width << ' ' << height << ' '
              << canvas.x + x * unit << ' ' << -canvas.y - (y + height) * unit << ' ' << width * unit << ' '
              << height * unit << '\n';
    }
    return {atlas.str(), page.to_png()};
}

} // namespace

void plan_skeletons(const std::filesystem::path& sources, plan& jobs)
{
    for (const auto& file : list_files(sources / "pictures", ".skeleton.svg")) {
        const std::string name = file.stem().stem();
        const auto figure = std::make_shared<const sheet>(file);
        const auto make = [figure, name] { return make_atlas(*figure, name + ".png"); };
        jobs.push_back({file, {name + ".atlas", name + ".png"}, figure->stamp(), make});
    }
    for (const auto& file : list_files(sources / "skeletons", ".json")) {
        const std::string text = read_file(file);
        const auto make = [text] {
            // Parsed only to throw on broken JSON; the text itself is passed on unchanged.
            [[maybe_unused]] const auto checked = nlohmann::json::parse(text);
            return std::vector{text};
        };
        // So a skeleton "hero.json" is refused unless some sheet makes "hero.atlas".
        jobs.push_back({file, {file.filename()}, digest(text), make, {file.stem().string() + ".atlas"}});
    }
}

} // namespace bake
