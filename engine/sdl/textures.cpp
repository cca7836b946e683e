#include "engine/sdl/textures.h"

#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <malloc.h>
#include <span>
#include <thread>
#include <utility>

namespace tindrel::sdl {
namespace {

// For the textures and for the pixels on their way there. What one frame shows is loaded whatever it takes.
constexpr double budget_bytes = 28 << 20;
constexpr std::size_t most_threads = 4;

// Below this a pixel is a soft edge or a faint shadow, and no part of the thing.
constexpr Uint32 drawn_alpha = 64;

Uint32* row_of(SDL_Surface& pixels, int y)
{
    return static_cast<Uint32*>(pixels.pixels) + y * (pixels.pitch / 4);
}

// Which pixels of a picture are drawn, within its clip rectangle, a bit for each square of `step` pixels, row by row
// from the top. No finger aims closer, and it is made in a quarter of the time of one bit a pixel.
struct Coverage
{
    static constexpr int step = 2;

    SDL_Rect part{};
    int height = 0; // of the whole picture
    int columns = 0;
    int rows = 0;
    std::size_t words_per_row = 0;
    std::vector<std::uint64_t> bits;

    bool at(Vec2 pixel) const
    {
        const int x = static_cast<int>(std::floor(pixel.x)) - part.x;
        const int y = height - 1 - static_cast<int>(std::floor(pixel.y)) - part.y;
        if (x < 0 || y < 0 || x >= part.w || y >= part.h)
            return false;
        const int column = x / step, row = y / step;
        return (bits[static_cast<std::size_t>(row) * words_per_row + static_cast<std::size_t>(column) / 64] >>
                (column % 64)) &
               1;
    }
};

// Each square counts as drawn when its first pixel is.
Coverage coverage_of(SDL_Surface* pixels)
{
    if (!pixels)
        return {};
    const SDL_Rect part = pixels->clip_rect;
    Coverage result;
    result.part = part;
    result.height = pixels->h;
    result.columns = (part.w + Coverage::step - 1) / Coverage::step;
    result.rows = (part.h + Coverage::step - 1) / Coverage::step;
    result.words_per_row = (static_cast<std::size_t>(result.columns) + 63) / 64;
    result.bits.resize(result.words_per_row * result.rows);
    const Uint32 alpha_mask = pixels->format->Amask;
    const Uint32 least_alpha = drawn_alpha << pixels->format->Ashift;
    for (int row = 0; row < result.rows; ++row) {
        const Uint32* pixel = row_of(*pixels, part.y + row * Coverage::step) + part.x;
        std::uint64_t* word = &result.bits[static_cast<std::size_t>(row) * result.words_per_row];
        for (int column = 0; column < result.columns; ++column)
            word[column / 64] |=
                static_cast<std::uint64_t>((pixel[column * Coverage::step] & alpha_mask) >= least_alpha)
                << (column % 64);
    }
    return result;
}

struct LazyPicture final : Picture
{
    PixelSource source;
    std::function<void()> on_damage;
    std::shared_ptr<Patch> patch = std::make_shared<Patch>();
    // Made when it is first decoded for drawing, or when first asked, for a finger may be on it before it is drawn.
    // It outlasts the texture.
    mutable std::optional<Coverage> coverage;

    bool is_drawn_at(Vec2 pixel) const override;
};

const LazyPicture& lazy(const Picture& picture)
{
    return static_cast<const LazyPicture&>(picture);
}

double bytes_of(const Picture& picture)
{
    return picture.size.width * picture.size.height * 4;
}

// With an empty pixel all round, so that its edges are filtered as they are in the whole picture.
SDL_Rect drawn_part(SDL_Surface& pixels)
{
    const auto is_drawn = [alpha = pixels.format->Amask](Uint32 pixel) { return (pixel & alpha) != 0; };
    SDL_Rect drawn{};
    for (int y = 0; y < pixels.h; ++y) {
        const std::span row(row_of(pixels, y), pixels.w);
        const auto first = std::find_if(row.begin(), row.end(), is_drawn);
        if (first == row.end())
            continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), is_drawn).base();
        const SDL_Rect line{static_cast<int>(first - row.begin()) - 1, y - 1, static_cast<int>(end - first) + 2, 3};
        SDL_UnionRect(&drawn, &line, &drawn);
    }
    const SDL_Rect all{0, 0, pixels.w, pixels.h};
    SDL_Rect kept{};
    return SDL_IntersectRect(&drawn, &all, &kept) ? kept : SDL_Rect{0, 0, 1, 1};
}

Surface clipped(Surface pixels)
{
    if (pixels) {
        const SDL_Rect drawn = drawn_part(*pixels);
        SDL_SetClipRect(pixels.get(), &drawn);
    }
    return pixels;
}

bool LazyPicture::is_drawn_at(Vec2 pixel) const
{
    if (!coverage) {
        const Surface pixels = clipped(source());
        coverage = coverage_of(pixels.get());
    }
    return coverage->at(pixel);
}

} // namespace

PicturePtr make_picture(Size size, PixelSource source, std::function<void()> on_damage)
{
    const auto picture = std::make_shared<LazyPicture>();
    picture->size = size;
    picture->source = std::move(source);
    picture->on_damage = std::move(on_damage);
    return picture;
}

void decode_all(std::vector<const Picture*> pictures, const std::function<void(const Picture&, Surface)>& take)
{
    std::ranges::sort(pictures, std::greater(), [](const Picture* picture) { return bytes_of(*picture); });
    struct Decoded
    {
        Surface pixels;
        std::optional<Coverage> coverage;
    };
    std::vector<std::packaged_task<Decoded()>> jobs;
    std::vector<std::pair<const Picture*, std::future<Decoded>>> awaited;
    for (const Picture* picture : pictures)
        awaited.emplace_back(picture, jobs.emplace_back([picture, known = lazy(*picture).coverage.has_value()] {
                                              Surface pixels = clipped(lazy(*picture).source());
                                              std::optional<Coverage> coverage;
                                              if (!known)
                                                  coverage = coverage_of(pixels.get());
                                              return Decoded{std::move(pixels), std::move(coverage)};
                                          })
                                          .get_future());

    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(most_threads, jobs.size()))
        workers.emplace_back([&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++)
                jobs[job]();
            // SDL keeps an error message for each thread, and frees it only for threads of its own.
            SDL_TLSCleanup();
        });

    while (!awaited.empty()) {
        awaited.front().second.wait_for(std::chrono::milliseconds(1));
        for (auto& [picture, decoded] : awaited)
            if (decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                Decoded done = decoded.get();
                if (done.coverage)
                    lazy(*picture).coverage = std::move(done.coverage);
                take(*picture, std::move(done.pixels));
            }
        std::erase_if(awaited, [](const auto& each) { return !each.second.valid(); });
    }
}

Textures::Textures(SDL_Renderer* renderer) : renderer_(renderer)
{
    // Before several threads can ask for it at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Textures::~Textures()
{
    for (const auto& patch : loaded_)
        patch->texture.reset();
}

void Textures::load(const DrawList& list)
{
    ++frame_;
    std::erase_if(loaded_, [](const auto& patch) { return patch.use_count() == 1; });

    std::vector<const Picture*> wanted;
    double bytes = 0;
    for (const Quad& quad : list.quads) {
        const auto* picture = static_cast<const LazyPicture*>(quad.picture);
        if (!picture || std::exchange(picture->patch->last_drawn, frame_) == frame_)
            continue;
        if (!picture->patch->texture && !picture->patch->damaged) {
            wanted.push_back(picture);
            bytes += 2 * bytes_of(*picture);
        }
    }
    if (wanted.empty())
        return;

    make_room(bytes);
    decode_all(wanted, [this](const Picture& decoded, Surface pixels) {
        const LazyPicture& picture = lazy(decoded);
        if (pixels)
            upload(*pixels, picture.patch);
        picture.patch->damaged = !picture.patch->texture;
        if (picture.patch->damaged && picture.on_damage)
            picture.on_damage();
    });
}

// What was drawn longest ago goes first.
void Textures::make_room(double bytes)
{
    std::ranges::sort(loaded_, std::greater(), &Patch::last_drawn);
    for (const auto& patch : loaded_) {
        bytes += bytes_of(*patch);
        if (bytes > budget_bytes && patch->last_drawn != frame_)
            patch->texture.reset();
    }
    if (std::erase_if(loaded_, [](const auto& patch) { return !patch->texture; }) == 0)
        return;
    // A driver lets go of a texture only when it has finished a later frame, and reading a pixel waits for that.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderClear(renderer_);
    SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    malloc_trim(0);
}

void Textures::upload(SDL_Surface& pixels, const std::shared_ptr<Patch>& patch)
{
    const SDL_Rect kept = pixels.clip_rect;
    const Surface part(SDL_CreateRGBSurfaceWithFormatFrom(row_of(pixels, kept.y) + kept.x, kept.w, kept.h, 32,
                                                          pixels.pitch, pixels.format->format));
    patch->texture.reset(part ? SDL_CreateTextureFromSurface(renderer_, part.get()) : nullptr);
    if (!patch->texture)
        return;
    SDL_SetTextureBlendMode(patch->texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(patch->texture.get(), SDL_ScaleModeLinear);
    patch->size = {static_cast<double>(kept.w), static_cast<double>(kept.h)};
    patch->origin = {static_cast<double>(kept.x), static_cast<double>(pixels.h - kept.y - kept.h)};
    loaded_.push_back(patch);
}

std::optional<Quad> on_patch(const Quad& quad)
{
    if (!quad.picture)
        return quad;
    const Patch& patch = *lazy(*quad.picture).patch;
    const Rect& part = quad.part;
    const double left = std::max(part.x, patch.origin.x);
    const double bottom = std::max(part.y, patch.origin.y);
    const double right = std::min(part.right(), patch.origin.x + patch.size.width);
    const double top = std::min(part.top(), patch.origin.y + patch.size.height);
    if (!patch.texture || left >= right || bottom >= top)
        return std::nullopt;

    const auto corner = [&](double x, double y) {
        return quad.corners[0] + (quad.corners[1] - quad.corners[0]) * ((x - part.x) / part.width) +
               (quad.corners[3] - quad.corners[0]) * ((y - part.y) / part.height);
    };
    return Quad{&patch,
                {corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)},
                {left - patch.origin.x, bottom - patch.origin.y, right - left, top - bottom},
                quad.colour,
                quad.opacity};
}

} // namespace tindrel::sdl
