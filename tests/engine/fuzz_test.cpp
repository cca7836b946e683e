/*
 * Damages sound settings, particle, skeleton and atlas texts at random and runs the engine on
 * them, to see that it neither fails a check nor draws anything absurd. A test hands fuzz() a file
 * name, a sound text and a callable; each round writes a damaged text, restarts the fixture and
 * lets the callable load and run the file. The callable's answer is only counted, since a refused
 * file is as good as an accepted one. The generator is reseeded with the round's number, so the
 * damage in a round depends on nothing but that number and the sound text.
 */
#include "engine/particles.h"
#include "engine/skeleton.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/sample_files.h"

#include <random>

namespace tindrel::engine_test {
namespace {

// Damages sound files at random. TINDREL_FUZZ_ROUNDS asks for a longer run.
class EngineFuzz : public Fixture
{
protected:
    // `use` loads and runs the file, and tells whether the engine took it for sound.
    void fuzz(const std::string& file, const std::string& sound_text, const std::function<bool()>& use)
    {
        const char* asked = std::getenv("TINDREL_FUZZ_ROUNDS");
        // Text that is not a number gives 0 rounds, and such a run fails at the end, because 0
        // accepted is not more than 0.
        const int rounds = asked ? std::atoi(asked) : 300;
        int accepted = 0;
        for (int seed = 0; seed < rounds && !HasFailure(); ++seed) {
            random_.seed(seed);
            std::string text = sound_text;
            // One to three damages. A cut can leave the text empty, and damage() cannot pick a
            // place in an empty text, so the loop stops there.
            for (std::size_t left = 1 + below(3); left > 0 && !text.empty(); --left)
                damage(text);
            SCOPED_TRACE(text);
            write(file, text);
            restart();
            // Cleared after the restart, so that the answer of run_and_draw() speaks for this
            // round alone.
            reports = {};
            accepted += use();
        }
        // With 300 rounds the bar below is 15, so at least 16 must be accepted.
        RecordProperty("accepted", accepted);
        // A run that never gets past the parser proves little.
        EXPECT_GT(accepted, rounds / 20);
    }

    bool run_and_draw(const Node& node)
    {
        // A frame of no time, a short one and eleven long ones make about 1.1 seconds, enough for
        // the doll's one-second "Lift" to end and the queued "Stand" to take over.
        for (const Seconds time : {0.0, 1.0 / 120, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}) {
            director().frame(time);
            // The answer does not matter here; the call only has to cope with whatever the damaged
            // file produced.
            node.is_under({300, 500});
            for (const Quad& quad : quads()) {
                EXPECT_LT(std::max(quad.corners[0].length(), quad.corners[2].length()), 1e5);
                EXPECT_TRUE(quad.part.x >= 0 && quad.part.right() <= quad.picture->size.width);
            }
        }
        return reports.missing.empty();
    }

    bool use_doll()
    {
        Skeleton* doll = scene().add<Skeleton>(0, "Doll.json", "Doll.atlas");
        doll->set_position({300, 500});
        doll->set_slot_alpha("Bow", 1);
        doll->set_animation(0, "Lift", false);
        doll->queue_animation(0, "Stand", true);
        doll->set_animation(1, "Walk", true);
        doll->set_animation(2, "Grip", true);
        return run_and_draw(*doll);
    }

private:
    // Gives 0 to limit - 1. The limit must not be 0, as it is the divisor.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    void damage(std::string& text)
    {
        static const Lines odd_values = {"0",     "-1",     "1e-320", "1e-9",  "0.01",       "1999",
                                         "99999", "-99999", "1e308",  "1e999", "nan",        "inf",
                                         "null",  "true",   "[]",     "{}",    "4294967296", "\"arm\""};
        const std::size_t at = below(text.size());
        // Draws 0 to 4 have a damage each and 5 to 9 share the default, so about half of all
        // damages go for a number.
        switch (below(10)) {
        case 0:
            text.resize(at);
            break;
        case 1:
            text[at] = static_cast<char>(random_());
            break;
        case 2:
            text.erase(at, below(40));
            break;
        case 3:
            text.insert(at, text.substr(below(text.size()), 40));
            break;
        case 4:
            swap_in_name(text, at);
            break;
        default:
            // The search starts at a random place, perhaps inside a number: from the second digit
            // of 100, "-1" gives "1-1". If the number ends the text, the count is huge and
            // replace() stops at the end.
            if (const auto start = text.find_first_of("-0123456789", at); start != text.npos)
                text.replace(start, text.find_first_not_of("-.0123456789", start) - start,
                             odd_values[below(odd_values.size())]);
        }
    }

    // Keeps the syntax but crosses the references.
    void swap_in_name(std::string& text, std::size_t at)
    {
        // The new name may equal the old one, and the old one may not occur after the chosen
        // place; the text then stays as it was.
        static const Lines names = {"root", "arm", "Bow", "Tail", "Tip", "Fist", "move", "scale", "size", "life"};
        const std::string& old = names[below(names.size())];
        if (const auto start = text.find(old, at); start != text.npos)
            text.replace(start, old.size(), names[below(names.size())]);
    }

    std::mt19937 random_;
};

TEST_F(EngineFuzz, Settings)
{
    fuzz("settings.json", R"({"level": 12, "sound": true, "shown": -3, "stars": 100})", [&] {
        Store settings(path("settings.json"));
        settings.flush();
        const Store again(path("settings.json"));
        // Whatever level the damaged text yielded must read the same from a second Store after the
        // flush.
        EXPECT_EQ(again.number("level"), settings.number("level"));
        return settings.flag("sound");
    });
}

TEST_F(EngineFuzz, Particles)
{
    std::string settings = setting("duration", "1") + setting("rate", "40") + setting("most", "30") +
                           setting("growth", "2") + "<key>colours</key><array><string>#102030</string></array>";
    for (const char* key : {"area", "offset", "gravity", "life", "angle", "speed", "size", "turn", "spin", "opacity"})
        settings += setting(key, "0.5", "20");
    fuzz("Puff.plist", particle_file(settings), [&] {
        Particles* system = scene().add<Particles>(0, "Puff.plist");
        system->set_position({300, 500});
        return run_and_draw(*system);
    });
}

TEST_F(EngineFuzz, Skeletons)
{
    // Written once, before the rounds, so restart() has to leave the files in place.
    write("Doll.png", doll_page);
    write("Doll.atlas", doll_atlas);
    fuzz("Doll.json", doll_json, [&] { return use_doll(); });
}

TEST_F(EngineFuzz, Atlases)
{
    write("Doll.png", doll_page);
    write("Doll.json", doll_json);
    fuzz("Doll.atlas", doll_atlas, [&] { return use_doll(); });
}

} // namespace
} // namespace tindrel::engine_test
