// Runs the bake on small folders of sources and looks at what it makes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The root declares the XInclude namespace as well as the SVG one, so contents can use xi:include.
// The attributes land in the root tag itself, which is how a test sets a viewBox or a
// data-resolution.
std::string svg(const std::string& contents, const std::string& attributes = "")
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" )" + attributes + ">" +
           contents + "</svg>";
}

// The viewBox makes the baked picture 20 by 10 pixels. Without contents nothing is drawn in it.
std::string square(const std::string& name, const std::string& contents = "")
{
    return "<symbol id='" + name + "' viewBox='0 0 20 10'>" + contents + "</symbol>";
}

// A file that can't be opened gives empty text, so a missing output shows up as a failed
// comparison and not as an exception.
std::string read(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

class picture final
{
public:
    explicit picture(const fs::path& file)
    {
        const surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        if (!loaded)
            throw std::runtime_error(IMG_GetError());
        // RGBA8888 is a packed format with red in the highest byte of the Uint32, so the expected
        // values read as 0xRRGGBBAA on any byte order.
        pixels_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0));
    }

    std::pair<int, int> size() const { return {pixels_->w, pixels_->h}; }
    // The pitch is in bytes and the index in pixels, hence the division by 4. The point must lie
    // inside size().
    Uint32 rgba(int x, int y) const { return static_cast<const Uint32*>(pixels_->pixels)[y * pixels_->pitch / 4 + x]; }

private:
    using surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    surface pixels_{nullptr, SDL_FreeSurface};
};

class Bake : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X's in place, so it needs a writable string, which then holds the
        // real path. The out folder is only named here, not created.
        std::string pattern = testing::TempDir() + "bake-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        sources = root / "sources";
        out = root / "out";
    }

    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& name, const std::string& text)
    {
        fs::create_directories((sources / name).parent_path());
        std::ofstream(sources / name) << text;
    }

    /// Gives all that the bake printed.
    std::string bake(bool should_succeed = true)
    {
        // Streaming an fs::path puts it in quotes, which keeps a path with spaces in one piece for
        // the shell. Both output streams go to the log, which lies outside the out folder and is
        // overwritten by each run.
        std::ostringstream command;
        command << fs::path(TINDREL_BAKE) << ' ' << sources << ' ' << out << " >" << root / "log"
                << " 2>&1";
        const bool succeeded = std::system(command.str().c_str()) == 0;
        const std::string printed = read(root / "log");
        EXPECT_EQ(succeeded, should_succeed) << printed;
        return printed;
    }

    fs::path root, sources, out;
};

TEST_F(Bake, DrawsEachSymbolAloneAndBleedsItsColour)
{
    // Only two of the three symbols are named as pictures, so two files are counted. The black
    // rectangle lies outside them all; were it drawn too, Wall.jpg would not be white.
    write("pictures/room.svg",
          svg("<rect width='99' height='99'/>" + square("Wall.jpg") + square("helper") +
              "<symbol id='Toy.png' viewBox='-10 -10 30 20'><rect width='5' height='5' fill='#ff8000'/></symbol>"));
    EXPECT_EQ(bake(), "Baked 2 files\n");

    const picture toy(out / "Toy.png");
    // The viewBox starts at -10, -10, so the rectangle's corner at 0, 0 falls on pixel 10, 10.
    // Pixel 9, 9 is just outside: fully transparent, yet it carries the orange, so that filtering
    // doesn't darken the edge.
    EXPECT_EQ(toy.size(), std::pair(30, 20));
    EXPECT_EQ(toy.rgba(10, 10), 0xff8000ffu);
    EXPECT_EQ(toy.rgba(9, 9), 0xff800000u);
    EXPECT_EQ(toy.rgba(0, 0) & 0xff, 0u);
    EXPECT_EQ(picture(out / "Wall.jpg").rgba(19, 9), 0xffffffffu);
}

TEST_F(Bake, AtlasSaysWhereEachPictureIsOnThePageAndInTheFigure)
{
    write("skeletons/Doll.json", "{}");
    write("pictures/Doll.skeleton.svg",
          svg("<symbol id='Foot'><rect x='20' y='0' width='20' height='10' fill='#00f'/></symbol>"
              "<symbol id='Head'><rect x='-40' y='-180' width='60' height='40' fill='#f00'/></symbol>",
              "viewBox='-100 -200 200 220' data-resolution='0.5'"));
    bake();

    EXPECT_EQ(read(out / "Doll.json"), "{}");
    // Each has a clear rim of one pixel, which is two units.
    EXPECT_EQ(read(out / "Doll.atlas"), "Doll.png\nHead 2 2 32 22 -42 138 64 44\nFoot 2 28 12 7 18 -12 24 14\n");
    const picture page(out / "Doll.png");
    // These are the head's first pixel inside the rim, the corner of the foot's rim, which is
    // clear but already blue, and the foot's last opaque pixel.
    EXPECT_EQ(page.rgba(3, 3), 0xff0000ffu);
    EXPECT_EQ(page.rgba(2, 28), 0x0000ff00u);
    EXPECT_EQ(page.rgba(12, 33), 0x0000ffffu);
}

TEST_F(Bake, RedoesOnlyWhatChangedAndRemovesWhatIsGone)
{
    write("pictures/parts/dot.svg", svg("<defs><rect id='dot' width='9' height='9' fill='#f00'/></defs>"));
    write("pictures/a.svg", svg("<xi:include href='parts/dot.svg'/>" + square("A.png", "<use href='#dot'/>")));
    write("pictures/b.svg", svg(square("B.png")));
    write("particles/all.json", R"({"Dots.plist": {"texture": "A.png", "life": [0.5, 1]}})");
    write("sounds/instruments.json", R"({"flute": "synth 0.2 sine @"})");
    write("sounds/all.json", R"({"Tune.mp3": {"play": "flute", "notes": "C5 - E5"}, "Hi there.ogg": {"say": "Hi"}})");
    // Two pictures, one particle file and two sounds. The included part and the instruments make
    // no files of their own.
    EXPECT_EQ(bake(), "Baked 5 files\n");
    EXPECT_NE(read(out / "Dots.plist").find("<real>0.5</real>"), std::string::npos);
    EXPECT_EQ(bake(), "");

    // The part is reached only through the include in a.svg, so A.png alone is redone. Dots.plist
    // names that picture as its texture but doesn't depend on its pixels.
    write("pictures/parts/dot.svg", svg("<defs><rect id='dot' width='9' height='9' fill='#0f0'/></defs>"));
    EXPECT_EQ(bake(), "Baked 1 file\n");
    EXPECT_EQ(picture(out / "A.png").rgba(1, 1), 0x00ff00ffu);

    // Only the tune plays the flute, so the spoken sound stays as it is.
    write("sounds/instruments.json", R"({"flute": "synth 0.2 triangle @"})");
    EXPECT_EQ(bake(), "Baked 1 file\n");

    // The sources haven't changed here: a missing output is reason enough to bake it again.
    fs::remove(out / "B.png");
    EXPECT_EQ(bake(), "Baked 1 file\n");

    fs::remove(sources / "pictures/b.svg");
    // The bake may remove only what it made itself, so a foreign file in the same folder has to
    // survive.
    std::ofstream(out / "notes.txt") << "not the bake's";
    bake();
    EXPECT_FALSE(fs::exists(out / "B.png"));
    EXPECT_TRUE(fs::exists(out / "notes.txt"));
}

TEST_F(Bake, SaysInOneLineWhatIsBrokenAndWhere)
{
    const struct
    {
        std::string file, text, complaint;
    } cases[] = {
        {"pictures/x.svg", "<svg>\n<g></svg>", "line 2"},
        {"pictures/x.svg", svg(square("X.png", "<use href='#lost'/>")), "#lost"},
        {"pictures/x.svg", svg(square("X.png", "<rect fill='url(#lost)'/>")), "#lost"},
        {"pictures/x.svg", svg("<xi:include href='parts/lost.svg'/>"), "parts/lost.svg"},
        {"pictures/x.svg", svg(square("Good.png")), "Good.png is made twice"},
        {"pictures/x.svg", svg(square("X.png") + square("X.png")), "X.png is given twice"},
        {"pictures/x.svg", svg("<symbol id='X.png'/>"), "X.png has no viewBox"},
        {"skeletons/X.json", "{}", "X.atlas"},
        {"particles/x.json", R"({"X.plist": {"texture": "Lost.png"}})", "Lost.png"},
        {"particles/x.json", R"({"X.plist": {"texture": "Good.png", "life": 1}})", "life cannot be 1"},
        {"sounds/x.json", R"({"X.mp3": "synth 1 kazoo"})", "X.mp3: sox"},
        {"sounds/x.json", R"({"X.mp3": "synth 1 sine 440 vol 0"})", "silent"},
        {"sounds/x.json", R"({"X.mp3": "synth 1", "X.mp3": "synth 2"})", "X.mp3 is given twice"},
    };
    // This valid source stays throughout. It is the other half of the "made twice" case, and gives
    // the "life" case a texture that exists, so that only the life is wrong.
    write("pictures/good.svg", svg(square("Good.png")));
    for (const auto& [file, text, complaint] : cases) {
        SCOPED_TRACE(text);
        write(file, text);
        const std::string printed = bake(false);
        EXPECT_NE(printed.find(file), std::string::npos) << printed;
        EXPECT_NE(printed.find(complaint), std::string::npos) << printed;
        EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;
        // The second run must complain in the same words. Had the first one recorded the job as
        // finished, this one would succeed.
        EXPECT_EQ(bake(false), printed) << "a failure must not be stamped as done";
        // Several cases share a file name or a picture name, so a leftover would spoil the next
        // one.
        fs::remove(sources / file);
    }
}

} // namespace
