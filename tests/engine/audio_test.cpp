/*
 * Checks which playbacks are still going after stops, scene changes and missing files, by reading
 * the set of ids in the fake speaker.
 */
#include "tests/engine/engine_fixture.h"

namespace tindrel::engine_test {
namespace {

using EngineAudio = Fixture;

TEST_F(EngineAudio, AnIdNamesOnePlaybackForGood)
{
    const EffectId old = audio().play("Hum.mp3");
    audio().stop_all_effects();
    const EffectId current = audio().loop("Hum.mp3");
    // The old id must not stop the new playback of the same file, and 0 must not stop anything.
    audio().stop(old);
    audio().stop(0);
    EXPECT_EQ(speaker.playing, std::set{current});
    audio().stop(current);
    EXPECT_TRUE(speaker.playing.empty());
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(EngineAudio, OnlyTheArrivingScenesLoopsOutlastAChange)
{
    const EffectId once = audio().play("Hum.mp3");
    audio().loop("Hum.mp3");
    // Started by the leaving scene half way through the change, and it has to end with that scene
    // all the same. The one-shot sound plays on.
    scene().schedule("on the way out", 0.5, [] { audio().loop("Hum.mp3"); });
    EffectId arriving = 0;
    director().replace(
        [&] {
            arriving = audio().loop("Hum.mp3");
            return std::make_unique<Scene>("second");
        },
        1);
    pass(2);
    EXPECT_EQ(speaker.playing, (std::set{once, arriving}));
}

TEST_F(EngineAudio, WithNoDeviceOnlyMissingFilesAreReported)
{
    // Starts again without a view or a sound device. The absent effect is asked for twice but
    // reported once; Hum.mp3 exists and is not reported.
    runtime.emplace(Host{.asset_folder = folder, .observer = &reports});
    audio().stop(audio().play("Hum.mp3"));
    audio().play("Absent.mp3");
    audio().preload("Absent.mp3");
    audio().play_music("Tune.mp3", true);
    EXPECT_EQ(reports.missing, (Lines{"Absent.mp3", "Tune.mp3"}));
}

} // namespace
} // namespace tindrel::engine_test
