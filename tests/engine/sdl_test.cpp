// The real SDL devices: the off-screen canvas, and the speaker on SDL's dummy driver.
#include "engine/sdl/offscreen.h"
#include "engine/sdl/speaker.h"
#include "tests/host/programs.h"
#include "tests/host/screenshot.h"

namespace tindrel {
namespace {

// The macro must be a string literal to join with the slash. The two paths below are built from
// this one, so it has to stay first.
const std::string asset_folder = TINDREL_ASSETS "/";
const std::string tune = asset_folder + "MainBgSound.mp3";
const std::string font = asset_folder + "Arial Bold.ttf";

// In the form that Screenshot::At() gives, without alpha. A pixel on which nothing was drawn reads
// as 0.
constexpr std::uint32_t red = 0xff0000, green = 0x00ff00, blue = 0x0000ff, yellow = 0xffff00;

// Red and green above, blue and yellow below.
std::string save_quarters(Canvas& canvas, Size size, const std::string& path)
{
    // The list measures 2 x 2 and is stretched to the size asked for, so each unit square fills a
    // quarter of the picture. With y counting upwards, the squares at y 1 are the upper ones.
    DrawList list{{2, 2}, {}};
    list.add(nullptr, {}, {0, 1, 1, 1}, {}, {255, 0, 0}, 255);
    list.add(nullptr, {}, {1, 1, 1, 1}, {}, {0, 255, 0}, 255);
    list.add(nullptr, {}, {0, 0, 1, 1}, {}, {0, 0, 255}, 255);
    list.add(nullptr, {}, {1, 0, 1, 1}, {}, {255, 255, 0}, 255);
    EXPECT_TRUE(canvas.save(list, size, path));
    return path;
}

std::vector<std::string> damaged_copies(const Scratch_Folder& folder, const std::string& path)
{
    // The copies keep the ending, so that they are refused for their content and not for their
    // name.
    const std::string ending = std::filesystem::path(path).extension();
    // In order: a file that does not exist, a folder, an empty file, plain text, and the first 60
    // bytes of a sound file.
    return {folder / ("absent" + ending), folder / ".", folder.Write("empty" + ending, ""),
            folder.Write("words" + ending, std::string(5000, 'x')),
            folder.Write("cut" + ending, read_file(path).value().substr(0, 60))};
}

TEST(OffscreenCanvas, DrawsLargePicturesTurnedAndMirroredWithoutSeams)
{
    const Scratch_Folder folder;
    const auto canvas = make_offscreen_canvas({600, 600});
    const PicturePtr picture = canvas->load_picture(save_quarters(*canvas, {1600, 1600}, folder / "quarters.png"));
    ASSERT_TRUE(picture);

    struct Case
    {
        Vec2 scale;
        double rotation;
        // Expected colours at top left, top right, bottom left and bottom right.
        std::array<std::uint32_t, 4> quarters;
    };
    for (const auto& [scale, rotation, quarters] :
         {Case{{0.6, 0.6}, 0, {red, green, blue, yellow}}, Case{{-0.6, 0.6}, 0, {green, red, yellow, blue}},
          Case{{0.6, 0.6}, 90, {blue, red, yellow, green}}, Case{{0.6, 0.6}, 180, {yellow, blue, green, red}},
          Case{{1, 1}, 2, {red, green, blue, yellow}}}) {
        // At scale 0.6 the picture still measures 960, so it covers the whole canvas of 600 and
        // any gap in it would show as a wrong pixel.
        const Rect whole{0, 0, 1600, 1600};
        DrawList list{{600, 600}, {}};
        list.add(picture.get(), whole, whole, Transform::placing(whole.middle(), scale, rotation, {300, 300}), white,
                 255);
        ASSERT_TRUE(canvas->save(list, {600, 600}, folder / "shot.png"));

        const Screenshot shot(folder / "shot.png");
        int wrong = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 600; ++x) {
                // A band of 15 pixels on each side of the middle lines is left out, because a turn
                // by 2 degrees shifts the borders by up to 300 x tan 2°, about 10.5 pixels. The
                // index counts quarters row by row: x 400, y 100 gives 0 x 2 + 1, the top right.
                if (std::abs(x - 300) > 15 && std::abs(y - 300) > 15)
                    wrong += shot.At(x, y) != quarters[y / 300 * 2 + x / 300];
            }
        }
        EXPECT_EQ(wrong, 0) << "x scale " << scale.x << ", turned by " << rotation;
    }
}

TEST(OffscreenCanvas, NoticesAFileThatHasChanged)
{
    const Scratch_Folder folder;
    const auto canvas = make_offscreen_canvas({8, 8});
    // Both sizes are saved under one path, so a picture remembered by its path alone would come
    // back with the old size.
    for (const Size size : {Size{10, 20}, Size{300, 200}})
        EXPECT_EQ(canvas->load_picture(save_quarters(*canvas, size, folder / "a.png"))->size, size);

    // Damage that comes between measuring and drawing leaves the picture out.
    const PicturePtr picture = canvas->load_picture(folder / "a.png");
    // A new load sees the damage at once, while the picture loaded before it still has its size
    // and fails only when it is drawn.
    EXPECT_FALSE(canvas->load_picture(folder.Write("a.png", "gone")));
    DrawList list{{8, 8}, {}};
    list.add(picture.get(), {0, 0, 8, 8}, {0, 0, 8, 8}, {}, white, 255);
    ASSERT_TRUE(canvas->save(list, {8, 8}, folder / "shot.png"));
    // Saving succeeds all the same, and the place of the picture stays empty.
    EXPECT_EQ(Screenshot(folder / "shot.png").At(4, 4), 0u);
}

TEST(OffscreenCanvas, KeepsAPictureInItsPlaceWithoutItsMarginsAndAfterMakingRoom)
{
    // A red square in the top left of a canvas so large that two of them do not fit the budget.
    int decoded = 0;
    const auto source = [&] {
        // Counts how often the pixels have to be made, which shows what was kept between the
        // draws.
        ++decoded;
        sdl::Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, 2000, 2000, 32, SDL_PIXELFORMAT_ARGB8888));
        const SDL_Rect square{500, 500, 500, 500};
        SDL_FillRect(pixels.get(), &square, 0xff000000 | red);
        return pixels;
    };
    const Rect whole{0, 0, 2000, 2000};
    const PicturePtr first = sdl::make_picture({2000, 2000}, source);
    const PicturePtr second = sdl::make_picture({2000, 2000}, source);

    const Scratch_Folder folder;
    const auto canvas = make_offscreen_canvas({40, 40});
    for (const PicturePtr& picture : {first, first, second, first}) {
        DrawList list{{2000, 2000}, {}};
        list.add(picture.get(), whole, whole, {}, white, 255);
        ASSERT_TRUE(canvas->save(list, {40, 40}, folder / "shot.png"));
        const Screenshot shot(folder / "shot.png");
        // The canvas is a fiftieth of the picture, so the square from 500 to 1000 lands on 10 to
        // 20. The four points lie just outside and just inside its corners, and would notice if
        // trimmed margins shifted it.
        EXPECT_EQ((std::array{shot.At(8, 8), shot.At(11, 11), shot.At(18, 18), shot.At(21, 21)}),
                  (std::array{0u, red, red, 0u}));
    }
    // The first draw decodes the first picture and the second draw reuses it. Drawing the second
    // picture pushes the first one out, so the last draw has to decode that again.
    EXPECT_EQ(decoded, 3);
}

// Counted from the bottom-left corner. A faint shadow is not part of what is drawn.
TEST(OffscreenCanvas, TellsWhichPixelsOfAPictureAreDrawn)
{
    const auto source = [] {
        sdl::Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_RGBA32));
        // SDL counts rows from the top, so the square covers 30 to 50 counted from the bottom and
        // the shadow 0 to 20.
        const SDL_Rect square{10, 0, 20, 20}, shadow{60, 30, 20, 20};
        SDL_FillRect(pixels.get(), &square, SDL_MapRGBA(pixels->format, 255, 0, 0, 255));
        SDL_FillRect(pixels.get(), &shadow, SDL_MapRGBA(pixels->format, 0, 0, 0, 40));
        return pixels;
    };
    const PicturePtr picture = sdl::make_picture({100, 50}, source);
    std::vector<bool> drawn;
    // Inside the square, below it, in the shadow with its alpha of 40, and one step beyond the
    // left and the upper edge, where the answer must be false and no pixel may be read.
    for (const Vec2 pixel : {Vec2{15, 45}, Vec2{15, 5}, Vec2{70, 10}, Vec2{-1, 45}, Vec2{15, 50}})
        drawn.push_back(picture->is_drawn_at(pixel));
    EXPECT_EQ(drawn, (std::vector<bool>{true, false, false, false, false}));
    // A source that fails to give any pixels counts as nothing drawn.
    EXPECT_FALSE(sdl::make_picture({100, 50}, [] { return sdl::Surface{}; })->is_drawn_at({15, 45}));
}

TEST(OffscreenCanvas, RefusesDamagedPicturesAndFonts)
{
    const Scratch_Folder folder;
    const auto canvas = make_offscreen_canvas({8, 8});
    for (const std::string& path : damaged_copies(folder, asset_folder + "MS_Play.png"))
        EXPECT_FALSE(canvas->load_picture(path)) << path;
    for (const std::string& path : damaged_copies(folder, font))
        EXPECT_FALSE(canvas->render_text("Loading", path, {})) << path;

    const Size plain = canvas->render_text("Loading", font, {.font = "", .size = 45})->size;
    const Size outlined = canvas->render_text("Loading", font, {.font = "", .size = 45, .outline = 5})->size;
    // An outline of 5 adds 5 on every side, so 10 to both width and height.
    EXPECT_EQ(outlined, (Size{plain.width + 10, plain.height + 10}));
}

std::unique_ptr<Speaker> speaker_on(const char* driver)
{
    // Set before the speaker opens, because SDL looks at the variable when it starts its audio. It
    // stays set for the whole process, so every test names its own driver.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return open_speaker();
}

TEST(Speaker, AnIdNeverReachesAnotherPlayback)
{
    const auto speaker = speaker_on("dummy");
    ASSERT_TRUE(speaker->play_effect(1, tune, true));
    speaker->stop_effect(1);
    ASSERT_TRUE(speaker->play_effect(2, tune, true));
    // Playback 2 may have taken over the channel that 1 had, so a late stop for 1, or for an id
    // never given out, must not reach it.
    speaker->stop_effect(1);
    speaker->stop_effect(0);
    EXPECT_FALSE(speaker->is_playing(1));
    EXPECT_TRUE(speaker->is_playing(2));

    // Far more than there are channels: old effects give way, and the loop rings on.
    for (EffectId id = 3; id <= 200; ++id)
        ASSERT_TRUE(speaker->play_effect(id, tune, false));
    // Many of these have already given way to newer effects. Stopping them must not silence the
    // ones that now use their channels.
    for (EffectId id = 3; id <= 180; ++id)
        speaker->stop_effect(id);
    EXPECT_TRUE(speaker->is_playing(2));
    for (EffectId id = 181; id <= 200; ++id)
        EXPECT_TRUE(speaker->is_playing(id)) << id;

    speaker->stop_all_effects();
    EXPECT_FALSE(speaker->is_playing(2));
}

TEST(Speaker, APlaybackOutlastsItsPlaceInTheCache)
{
    const Scratch_Folder folder;
    const auto speaker = speaker_on("dummy");
    ASSERT_TRUE(speaker->play_effect(1, tune, true));
    // Four copies under names of their own take up room in the cache while the first playback
    // still needs its sound, which must therefore not be freed.
    for (EffectId id = 2; id < 6; ++id)
        ASSERT_TRUE(
            speaker->play_effect(id, folder.Write(std::to_string(id) + ".mp3", read_file(tune).value()), false));
    EXPECT_TRUE(speaker->is_playing(1));
}

TEST(Speaker, RefusesDamagedSounds)
{
    const Scratch_Folder folder;
    const auto speaker = speaker_on("dummy");
    for (const std::string& path : damaged_copies(folder, tune)) {
        EXPECT_FALSE(speaker->preload(path)) << path;
        EXPECT_FALSE(speaker->play_effect(1, path, true)) << path;
        EXPECT_FALSE(speaker->play_music(path, true)) << path;
    }
    // The refusals must leave the speaker able to play a sound file.
    EXPECT_TRUE(speaker->play_music(tune, true));
}

TEST(Speaker, IsSilentWithoutADevice)
{
    const auto speaker = speaker_on("no such driver");
    // Playing reports success although nothing is heard, so a caller can tell a machine without
    // sound from a damaged file, which is refused.
    EXPECT_TRUE(speaker->play_music(tune, true));
    EXPECT_TRUE(speaker->play_effect(1, tune, true));
    EXPECT_FALSE(speaker->is_playing(1));
}

} // namespace
} // namespace tindrel
