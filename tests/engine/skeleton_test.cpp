/*
 * Plays a small paper doll through the engine and checks where it stands, what it draws and what
 * it reports. The doll's page, JSON and atlas are written as real files first, and a test can
 * damage the texts on the way in. Time moves only when a test calls pass(), so the boxes and quads
 * read after it belong to a known moment.
 */
#include "engine/skeleton.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/sample_files.h"

namespace tindrel::engine_test {
namespace {

class EngineSkeletons : public Fixture
{
protected:
    // The three files must be on disk before the node is added, because the scene is given only
    // their names.
    Skeleton* add_doll(const std::string& json = doll_json, const std::string& atlas = doll_atlas)
    {
        write("Doll.png", doll_page);
        write("Doll.json", json);
        write("Doll.atlas", atlas);
        Skeleton* doll = scene().add<Skeleton>(0, "Doll.json", "Doll.atlas");
        doll->set_position({300, 500});
        return doll;
    }

    static std::string with(std::string text, const std::string& old, const std::string& replacement)
    {
        // Changes the first match only. If the old text is absent, find() gives npos and replace()
        // throws, so a row cannot quietly test an undamaged doll.
        return text.replace(text.find(old), old.size(), replacement);
    }
};

TEST_F(EngineSkeletons, StandsOnItsRootAndItsBoxFollowsItsPose)
{
    Skeleton* doll = add_doll();
    EXPECT_TRUE(covers(doll->box(), {290, 500, 60, 105}));
    EXPECT_TRUE(covers(quads().at(0).part, {0, 24, 20, 40}));
    EXPECT_TRUE(is_at(doll->add<Node>()->position_in(scene()), {300, 500}));

    EXPECT_EQ(doll->set_animation(0, "Lift", false), 1);
    EXPECT_FALSE(doll->busy());
    // 1.5 is past the length of 1 returned above, so the raised box also shows that a finished
    // animation keeps its last pose until its track is cleared.
    pass(1.5);
    EXPECT_TRUE(covers(doll->box(), {290, 500, 20, 150}));
    doll->clear_tracks();
    pass(0.5);
    EXPECT_TRUE(covers(doll->box(), {290, 500, 60, 105}));
}

TEST_F(EngineSkeletons, AQueuedAnimationWaitsForTheEndOfTheRound)
{
    Skeleton* doll = add_doll();
    doll->set_animation(0, "Walk", true);
    pass(4.5, 0.037);
    EXPECT_TRUE(covers(doll->box(), {340, 500, 60, 105}));
    doll->queue_animation(0, "Lift", false);
    // 4.5 + 1.4 = 5.9 is still inside Walk's round and 6.1 is past its end, so the change comes
    // with the round and not with the call.
    pass(1.4);
    EXPECT_EQ(doll->animation(), "Walk");
    pass(0.2);
    EXPECT_EQ(doll->animation(), "Lift");
}

TEST_F(EngineSkeletons, AHigherTrackWinsOnlyWhatItKeys)
{
    Skeleton* doll = add_doll();
    // The tracks are filled from high to low, so the outcome cannot come from the order of the
    // calls.
    doll->set_animation(2, "Stand", true);
    doll->set_animation(1, "Walk", true);
    doll->set_animation(0, "Lift", false);
    pass(1.25);
    // The height of 150 is what Lift gives alone, while the left edge is 7 to the right of the 290
    // seen there, which comes from a higher track.
    EXPECT_TRUE(covers(doll->box(), {297, 500, 20, 150}));
}

TEST_F(EngineSkeletons, KeysChangeASlotsPicture)
{
    add_doll()->set_animation(0, "Grip", false);
    pass(0.1);
    EXPECT_EQ(quads().at(1).part.width, 30);
    pass(0.4);
    EXPECT_EQ(quads().at(1).part.width, 10);
    pass(0.4);
    EXPECT_EQ(quads().size(), 1u);
}

TEST_F(EngineSkeletons, OneSwitchShowsASlotAndAllThatFollowIt)
{
    Skeleton* doll = add_doll();
    EXPECT_EQ(doll->shown_slots(), (Lines{"Body", "Arm"}));
    doll->set_slot_alpha("Bow", 1);
    doll->set_slot_alpha("Absent", 1);
    // Body and Arm were shown already; the one call adds three more quads, and the name "Absent"
    // adds none and does no harm.
    ASSERT_EQ(quads().size(), 5u);
    EXPECT_EQ(quads()[2].colour, (Colour{255, 0, 0}));
}

TEST_F(EngineSkeletons, WhatIsDamagedOrMissingIsReportedByNameAndStillTakesTime)
{
    const struct
    {
        std::string json, atlas, reported;
    } cases[] = {
        {doll_json.substr(0, 100), doll_atlas, "Doll.json"},
        {with(doll_json, R"("parent": "root")", R"("parent": "arm")"), doll_atlas, "Doll.json"},
        {with(doll_json, R"("follows": "Bow")", R"("follows": "Tip")"), doll_atlas, "Doll.json"},
        {with(doll_json, R"("duration": 1)", R"("duration": 0)"), doll_atlas, "Doll.json"},
        {with(doll_json, "[1, -90]", "[-1, -90]"), doll_atlas, "Doll.json"},
        {doll_json, with(doll_atlas, "Body 0", "Body 60"), "Doll.atlas"},
        {doll_json, "", "Doll.atlas"},
        {with(doll_json, "Lift", "Raise"), doll_atlas, "Doll.json:Lift"},
    };
    for (const auto& each : cases) {
        restart();
        EXPECT_EQ(add_doll(each.json, each.atlas)->set_animation(0, "Lift", true), 1);
        pass(0.1);
        // Emptying the list keeps one row's report out of the next, and comparing whole lists
        // demands exactly one report for each row.
        EXPECT_EQ(std::exchange(reports.missing, {}), Lines{each.reported});
    }
}

} // namespace
} // namespace tindrel::engine_test
