/*
 * Pairs a picture's size with a function that yields its pixels, and gives both to make_picture().
 * For a file, the caller gets the size from checked_size() or stated_size(), and the function
 * decodes the file by its path. For text, the letters are drawn at once to learn their size, and
 * the function puts them together from the surfaces it holds.
 */
#include "engine/sdl/pixels.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <map>

namespace tindrel::sdl {
namespace {

constexpr int png_size_offset = 16;
// No renderer takes a longer side.
constexpr double longest_side = 16384;

struct FontLibrary
{
    const bool running = TTF_Init() == 0;

    ~FontLibrary()
    {
        if (running)
            TTF_Quit();
    }
};

Size size_of(const SDL_Surface& surface)
{
    return {static_cast<double>(surface.w), static_cast<double>(surface.h)};
}

} // namespace

Surface decode_picture(const std::string& path)
{
    Surface decoded(IMG_Load(path.c_str()));
    // Most come in this format, and a needless copy of an atlas would be the peak of the game's memory.
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return decoded;
}

std::optional<Size> checked_size(const std::string& path)
{
    const Surface pixels(IMG_Load(path.c_str()));
    return pixels ? std::optional(size_of(*pixels)) : std::nullopt;
}

std::optional<Size> stated_size(const std::string& path)
{
    const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file || !IMG_isPNG(file.get()))
        return checked_size(path);
    // In a PNG, 8 bytes of signature and 4 each for the first chunk's length and type come before
    // the width, which makes 16. Both sides are stored with the high byte first.
    SDL_RWseek(file.get(), png_size_offset, RW_SEEK_SET);
    const double width = SDL_ReadBE32(file.get());
    const double height = SDL_ReadBE32(file.get());
    // A side of 16384 still passes; zero or 16385 does not.
    if (std::min(width, height) < 1 || std::max(width, height) > longest_side)
        return std::nullopt;
    return Size{width, height};
}

PicturePtr picture_of_file(const std::string& path, std::optional<Size> size, std::function<void()> on_damage)
{
    // Lets callers pass on the result of a failed size check as it is.
    if (!size)
        return nullptr;
    return make_picture(
        *size, [path] { return decode_picture(path); }, std::move(on_damage));
}

struct Lettering::Fonts
{
    Surface letter(const std::string& text, const std::string& path, const TextStyle& style, int outline, Uint8 grey)
    {
        // The outline is a setting of the open font, so plain and outlined letters need an entry
        // each. A font that fails to open leaves an empty entry and is tried again at the next
        // call.
        auto& font = open[{path, style.size, style.bold, outline}];
        if (!font) {
            font.reset(library.running ? TTF_OpenFont(path.c_str(), style.size) : nullptr);
            if (!font)
                return nullptr;
            TTF_SetFontStyle(font.get(), style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            // Hinting would fit the letters and their outline to the pixels differently.
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
            TTF_SetFontOutline(font.get(), outline);
        }
        return Surface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {grey, grey, grey, 255}));
    }

    // Declared before `open` so that the fonts are closed before TTF_Quit() runs.
    FontLibrary library;
    std::map<std::tuple<std::string, int, bool, int>, Handle<TTF_Font, TTF_CloseFont>> open;
};

Lettering::Lettering() = default;
// Defined here because the unique_ptr needs the complete Fonts to delete it.
Lettering::~Lettering() = default;

PicturePtr Lettering::picture_of(const std::string& text, const std::string& font_path, const TextStyle& style)
{
    if (!fonts_)
        fonts_ = std::make_unique<Fonts>();
    const std::shared_ptr<SDL_Surface> letters = fonts_->letter(text, font_path, style, 0, 255);
    // A negative outline counts as none.
    const int inset = std::max(style.outline, 0);
    const std::shared_ptr<SDL_Surface> outline = inset ? fonts_->letter(text, font_path, style, inset, 0) : nullptr;
    if (!letters || (inset && !outline))
        return nullptr;

    // The outlined letters are the larger surface, so they set the size when there are any.
    return make_picture(size_of(outline ? *outline : *letters), [=] {
        // Works on a copy, so the kept surfaces are unchanged if the function is called again.
        Surface whole(SDL_DuplicateSurface(outline ? outline.get() : letters.get()));
        // With an outline of 3, the white letters go 3 pixels right and down, onto the middle of
        // the black ones. The blit ignores the rectangle's zero width and height.
        if (SDL_Rect inside{inset, inset, 0, 0}; whole && outline)
            SDL_BlitSurface(letters.get(), nullptr, whole.get(), &inside);
        return whole;
    });
}

} // namespace tindrel::sdl
