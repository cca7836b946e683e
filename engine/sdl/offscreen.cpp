/*
 * A canvas that draws into memory. Loading a picture needs just its size, which measure()
 * remembers for all canvases of the process. The surface and its painter are made by the first
 * draw() or save(), so a game that does neither pays for neither.
 */
#include "engine/sdl/offscreen.h"

#include "engine/sdl/painter.h"
#include "engine/sdl/pixels.h"

#include <optional>
#include <sys/stat.h>
#include <unordered_map>

namespace tindrel {
namespace {

// A process may run thousands of games, so a picture is checked only once for each state of its file.
std::optional<Size> measure(const std::string& path)
{
    using Stamp = std::array<std::int64_t, 4>;
    struct Known
    {
        Stamp stamp{};
        // Empty for a file that could not be decoded, so a failure is remembered as well.
        std::optional<Size> size;
    };
    static std::unordered_map<std::string, Known> all;

    struct stat file = {};
    if (stat(path.c_str(), &file) != 0)
        return std::nullopt;
    // The status change time moves on even when a file's modification time is set back by hand.
    const Stamp stamp{static_cast<std::int64_t>(file.st_ino), file.st_size, file.st_ctim.tv_sec, file.st_ctim.tv_nsec};
    Known& known = all[path];
    // A path met for the first time has a default stamp, which differs from the file's, so it is
    // decoded here too.
    if (known.stamp != stamp)
        known = {stamp, sdl::checked_size(path)};
    return known.size;
}

class OffscreenCanvas final : public Canvas
{
public:
    explicit OffscreenCanvas(Size pixels) : pixels_(pixels) {}

    Size pixel_size() const override { return pixels_; }
    PicturePtr load_picture(const std::string& path) override { return sdl::picture_of_file(path, measure(path)); }

    PicturePtr render_text(const std::string& text, const std::string& font_path, const TextStyle& style) override
    {
        return lettering_.picture_of(text, font_path, style);
    }

    void draw(const DrawList& list) override
    {
        painter().paint(list, pixels_);
        // SDL queues its drawing commands, and nothing is presented here, so this carries them out
        // on the surface.
        SDL_RenderFlush(painter().renderer());
    }

    bool save(const DrawList& list, Size pixels, const std::string& path) override
    {
        return painter().save(list, pixels, path);
    }

private:
    // Most headless games never draw.
    sdl::Painter& painter()
    {
        if (!painter_) {
            surface_.reset(SDL_CreateRGBSurfaceWithFormat(
                0, static_cast<int>(pixels_.width), static_cast<int>(pixels_.height), 32, SDL_PIXELFORMAT_RGB888));
            painter_.emplace(sdl::Renderer(SDL_CreateSoftwareRenderer(surface_.get())));
        }
        return *painter_;
    }

    Size pixels_;
    sdl::Lettering lettering_;
    // Declared before `painter_` so that it is destroyed after it: the software renderer draws
    // into this surface without owning it.
    sdl::Surface surface_;
    std::optional<sdl::Painter> painter_;
};

} // namespace

std::unique_ptr<Canvas> make_offscreen_canvas(Size pixels)
{
    return std::make_unique<OffscreenCanvas>(pixels);
}

} // namespace tindrel
