#include "engine/sdl/pixels.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace tindrel::sdl {
namespace {

struct FontLibrary
{
    const bool running = TTF_Init() == 0;

    ~FontLibrary()
    {
        if (running)
            TTF_Quit();
    }
};

} // namespace

Surface decode_picture(const std::string& path)
{
    Surface decoded(IMG_Load(path.c_str()));
    // Most come in this format, and a needless copy of an atlas would be the peak of the game's memory.
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return decoded;
}

Surface letter_text(const std::string& text, const std::string& font_path, const TextStyle& style)
{
    const FontLibrary library;
    const Handle<TTF_Font, TTF_CloseFont> font(library.running ? TTF_OpenFont(font_path.c_str(), style.size) : nullptr);
    if (!font)
        return nullptr;
    TTF_SetFontStyle(font.get(), style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    // Hinting would fit the letters and their outline to the pixels differently.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    Surface letters(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255}));
    if (!letters || style.outline <= 0)
        return letters;

    TTF_SetFontOutline(font.get(), style.outline);
    Surface outlined(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {0, 0, 0, 255}));
    SDL_Rect inside{style.outline, style.outline, 0, 0};
    if (outlined)
        SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inside);
    return outlined;
}

} // namespace tindrel::sdl
