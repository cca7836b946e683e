/*
 * Checks particle systems by the quads they put out, one for each live particle. Each test writes
 * a file with just the settings it is about, lets time pass and counts or measures the quads. The
 * engine has to fill in the settings left out, and several expected numbers rest on those.
 */
#include "engine/particles.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/sample_files.h"

namespace tindrel::engine_test {
namespace {

class EngineParticles : public Fixture
{
protected:
    Particles* add_system(const std::string& settings)
    {
        write("Puff.plist", particle_file(settings));
        Particles* system = scene().add<Particles>(0, "Puff.plist");
        system->set_position({300, 500});
        return system;
    }
};

TEST_F(EngineParticles, EmitsAtItsRateForItsDurationAndAgainWhenRestarted)
{
    Particles* system = add_system(setting("duration", "0.525"));
    // Long frames must give the same ten particles as short ones. The duration runs out between
    // 0.5 and 0.6, so with frames of 0.1 the last one may emit for a part of its time only.
    for (const Seconds frame_time : {1.0 / 120, 0.1}) {
        pass(0.7, frame_time);
        EXPECT_EQ(quads().size(), 10u);
        EXPECT_FALSE(system->emitting());
        pass(1, frame_time);
        EXPECT_TRUE(quads().empty());
        system->restart();
    }
}

TEST_F(EngineParticles, KeepsToItsMostAndLetsThemLiveOnWhenStopped)
{
    // 0.2 seconds at this rate would make about 200 particles, but 5 is the limit.
    Particles* system = add_system(setting("rate", "1000") + setting("most", "5"));
    pass(0.2);
    system->stop();
    pass(0.2);
    EXPECT_EQ(quads().size(), 5u);
    pass(1);
    EXPECT_TRUE(quads().empty());
}

TEST_F(EngineParticles, AParticleFliesFallsGrowsAndFadesAndFollowsOnlyWhenGrouped)
{
    Particles* system =
        add_system(setting("rate", "1") + setting("angle", "90", "90") + setting("speed", "100", "100") +
                   setting("gravity", "80", "0") + setting("offset", "5", "0") + setting("growth", "2") +
                   "<key>colours</key><array><string>#102030</string></array>");
    // The particle is half a second old. It starts at (305, 500), rises 100 x 0.5 = 50 and is
    // pulled aside by 80 x 0.5 x 0.5 / 2 = 10, which gives (315, 550).
    pass(1.5);
    system->set_position({400, 500});
    const Quad quad = quads().at(0);
    EXPECT_TRUE(is_at(middle(quad), {315, 550}));
    EXPECT_TRUE(is_at(quad.corners[1] - quad.corners[0], {48, 0}));
    EXPECT_EQ(quad.opacity, 127);
    EXPECT_EQ(quad.colour, (Colour{0x10, 0x20, 0x30}));
    // Grouped, the particle takes on the 100 by which the system has moved since, so 315 becomes
    // 415.
    system->set_grouped(true);
    EXPECT_TRUE(is_at(middle(quads().at(0)), {415, 550}));
}

TEST_F(EngineParticles, TheSeedRepeatsThemAndTheyLeaveTheGamesDrawsAlone)
{
    const int draw = chance().between(0, 1000000);
    std::vector<Vec2> places;
    for (int run = 0; run < 2; ++run) {
        restart();
        add_system(setting("area", "100", "100"));
        pass(0.5);
        places.push_back(middle(quads().at(0)));
        // The first draw after a restart must be the same although particles were made in between,
        // so they need a generator of their own.
        EXPECT_EQ(chance().between(0, 1000000), draw);
    }
    EXPECT_TRUE(is_at(places[0], places[1]));
}

TEST_F(EngineParticles, ADamagedFileIsReportedAndShowsNothing)
{
    // Broken syntax, values out of range, a value that is not a number, and a single number where
    // a pair belongs.
    for (const std::string& settings : {std::string("<key>"), setting("rate", "0"), setting("rate", "1e30"),
                                        setting("most", "99999"), setting("life", "nan", "1"), setting("size", "1")}) {
        restart();
        // Even a damaged file must yield a system that can be called, and restarting it must
        // neither emit nor report again.
        add_system(settings)->restart();
        pass(0.5);
        EXPECT_TRUE(quads().empty()) << settings;
        EXPECT_EQ(std::exchange(reports.missing, {}), Lines{"Puff.plist"}) << settings;
    }
}

} // namespace
} // namespace tindrel::engine_test
