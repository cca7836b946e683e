// An SVG sheet with its includes brought in and its references checked, which draws one symbol at a time.
#pragma once

#include "image.h"

#include <filesystem>
#include <optional>

namespace bake {

/// In SVG's units, with y pointing down.
struct view_box
{
    double x = 0, y = 0, width = 0, height = 0;
};

struct symbol
{
    std::string id;
    std::optional<view_box> box;
};

class sheet final
{
public:
    /// Throws if the sheet is not XML, uses an id twice, or refers to a file or an id that isn't there.
    explicit sheet(const std::filesystem::path& file);

    /// The sheet's own symbols, without those of its includes.
    const std::vector<symbol>& symbols() const { return symbols_; }
    /// The space that symbols without a box of their own share.
    const std::optional<view_box>& canvas() const { return canvas_; }
    /// Pixels for one unit of the canvas.
    double resolution() const { return resolution_; }
    /// Changes when the sheet or one of its includes does.
    const std::string& stamp() const { return stamp_; }

    /// Draws a symbol with a box at one pixel to the unit, and any other on the whole canvas. Safe on any thread.
    image draw(const symbol& which) const;

private:
    std::vector<symbol> symbols_;
    std::optional<view_box> canvas_;
    double resolution_ = 1;
    std::string text_;
    std::string stamp_;
};

} // namespace bake
