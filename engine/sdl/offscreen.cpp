#include "engine/sdl/offscreen.h"

#include "engine/sdl/painter.h"
#include "engine/sdl/pixels.h"

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unordered_map>

namespace tindrel {
namespace {

using PixelSource = std::function<sdl::Surface()>;

// The size of what `source` makes of a file. A process may run thousands of games, so it is worked out only once
// for each state of the file and each `variant` of its use.
std::optional<Size> measure(const std::string& path, const std::string& variant, const PixelSource& source)
{
    using Stamp = std::array<std::int64_t, 4>;
    struct Known
    {
        Stamp stamp{};
        std::optional<Size> size;
    };
    static std::unordered_map<std::string, Known> all;

    struct stat file = {};
    if (stat(path.c_str(), &file) != 0)
        return std::nullopt;
    const Stamp stamp{static_cast<std::int64_t>(file.st_ino), file.st_size, file.st_ctim.tv_sec, file.st_ctim.tv_nsec};
    Known& known = all[path + '\n' + variant];
    if (known.stamp != stamp) {
        const sdl::Surface pixels = source();
        known = {stamp, pixels ? std::optional(sdl::size_of(*pixels)) : std::nullopt};
    }
    return known.size;
}

// The pixels that are drawn on, made when they are first needed.
class Easel final
{
public:
    explicit Easel(Size pixels) : pixels_(pixels) {}

    Size pixels() const { return pixels_; }

    sdl::Painter& painter()
    {
        if (!painter_) {
            surface_.reset(SDL_CreateRGBSurfaceWithFormat(
                0, static_cast<int>(pixels_.width), static_cast<int>(pixels_.height), 32, SDL_PIXELFORMAT_RGB888));
            painter_.emplace(sdl::Renderer(SDL_CreateSoftwareRenderer(surface_.get())));
        }
        return *painter_;
    }

private:
    Size pixels_;
    sdl::Surface surface_;
    std::optional<sdl::Painter> painter_;
};

class LazyPicture final : public sdl::TexturedPicture
{
public:
    LazyPicture(Size known_size, PixelSource source, std::shared_ptr<Easel> easel)
        : source_(std::move(source)), easel_(std::move(easel))
    {
        size = known_size;
    }

    SDL_Texture* texture() const override
    {
        if (!texture_)
            texture_ = easel_->painter().upload(source_().get());
        return texture_.get();
    }

private:
    PixelSource source_;
    std::shared_ptr<Easel> easel_;
    mutable sdl::Texture texture_;
};

class OffscreenCanvas final : public Canvas
{
public:
    explicit OffscreenCanvas(Size pixels) : easel_(std::make_shared<Easel>(pixels)) {}

    Size pixel_size() const override { return easel_->pixels(); }

    PicturePtr load_picture(const std::string& path) override
    {
        return picture(path, "", [path] { return sdl::decode_picture(path); });
    }

    PicturePtr render_text(const std::string& text, const std::string& font_path, const TextStyle& style) override
    {
        const std::string look = std::to_string(style.size) + (style.bold ? 'b' : 'r') + std::to_string(style.outline);
        return picture(font_path, look + ' ' + text, [=] { return sdl::letter_text(text, font_path, style); });
    }

    void draw(const DrawList& list) override
    {
        easel_->painter().paint(list, pixel_size());
        SDL_RenderFlush(easel_->painter().renderer());
    }

    bool save(const DrawList& list, Size pixels, const std::string& path) override
    {
        return easel_->painter().save(list, pixels, path);
    }

private:
    PicturePtr picture(const std::string& path, const std::string& variant, PixelSource source) const
    {
        const auto size = measure(path, variant, source);
        return size ? std::make_shared<LazyPicture>(*size, std::move(source), easel_) : nullptr;
    }

    std::shared_ptr<Easel> easel_;
};

} // namespace

std::unique_ptr<Canvas> make_offscreen_canvas(Size pixels)
{
    return std::make_unique<OffscreenCanvas>(pixels);
}

} // namespace tindrel
