/*
 * Checks where nodes lie, what they draw and how long they live. The tests build small trees, then
 * ask the nodes for points and boxes or read quads(), which gives what would be drawn, in order.
 * Most expected numbers follow from a picture of 100 x 50 placed by its middle, with y counting
 * upwards.
 */
#include "tests/engine/engine_fixture.h"

namespace tindrel::engine_test {
namespace {

using EngineNodes = Fixture;

TEST_F(EngineNodes, ChildrenCountFromTheCornerOfTheUnscaledPictureAndTurnClockwise)
{
    Sprite* parent = add_box(scene(), {300, 400});
    Node* child = parent->add<Node>();
    // The middle of the picture's right edge, 50 from its centre. Scale 2 makes that 100, so the
    // child lies at (400, 400).
    child->set_position({100, 25});
    parent->set_scale(2);
    EXPECT_TRUE(is_at(child->position_in(scene()), {400, 400}));

    // A clockwise quarter turn takes the offset (100, 0) to (0, -100). The picture, 200 x 100 by
    // now, stands upright in a box of 100 x 200.
    parent->set_rotation(90);
    EXPECT_TRUE(is_at(child->position_in(scene()), {300, 300}));
    EXPECT_TRUE(is_at(parent->from_screen({300, 300}), {100, 25}));
    EXPECT_TRUE(covers(parent->box(), {250, 300, 100, 200}));
}

TEST_F(EngineNodes, ALayerIsPlacedByItsCornerAndScalesAboutItsAnchor)
{
    Layer* layer = scene().add<Layer>();
    layer->set_position({10, 20});
    EXPECT_TRUE(covers(layer->box(), {10, 20, 640, 1136}));
    // The anchor is the middle, so at half size a quarter of each side is lost at the corner: 10 +
    // 160 = 170 and 20 + 284 = 304.
    layer->set_scale(0.5);
    EXPECT_TRUE(covers(layer->box(), {170, 304, 320, 568}));
    layer->set_anchor({0, 0});
    EXPECT_TRUE(covers(layer->box(), {10, 20, 320, 568}));
    // The box fills (0, 0) to (100, 50) in the layer, which the scale halves to 50 x 25.
    EXPECT_TRUE(covers(add_box(*layer, {50, 25})->box_in(scene()), {10, 20, 50, 25}));
}

TEST_F(EngineNodes, ABoxCountsWhenHiddenButNotAtScaleZero)
{
    Sprite* parent = add_box(scene(), {300, 400});
    // (50, 25) is the parent's middle, so the child's box also lies about (300, 400) and ends at
    // 350 and 425; the points below fall just inside and just outside.
    Sprite* child = add_box(*parent, {50, 25});
    parent->set_visible(false);
    EXPECT_TRUE(child->is_under({349, 424}));
    EXPECT_FALSE(child->is_under({351, 400}));
    // At scale 0 the box shrinks to a point, and even that point must not count.
    parent->set_scale(0);
    EXPECT_FALSE(parent->is_under({300, 400}));
    EXPECT_FALSE(child->is_under({300, 400}));
    EXPECT_FALSE(child->screen_box().contains({300, 400}));
}

// Its box is 100 x 50 about (300, 400); only the left 40 pixels of its picture are drawn.
TEST_F(EngineNodes, APictureIsDrawnUnderAPointOnlyWhereItsPixelsAre)
{
    write("Left.png", "100 50 0 0 40 50");
    Sprite* const thing = scene().add<Sprite>(0, "Left.png");
    thing->set_position({300, 400});
    const auto drawn = [&] {
        std::vector<bool> at;
        // The left edge is at 250, so these points lie 10, 90 and 49 pixels into the picture, and
        // the last one is outside the box. Mirrored, the drawn part runs from 310 to 350 and only
        // the second point hits it.
        for (const Vec2 point : {Vec2{260, 400}, Vec2{340, 400}, Vec2{299, 424}, Vec2{400, 400}})
            at.push_back(thing->is_drawn_under(point));
        return at;
    };
    EXPECT_EQ(drawn(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(thing->is_under({340, 400})) << "the margin is still in its box";
    thing->set_flipped(true);
    EXPECT_EQ(drawn(), (std::vector<bool>{false, true, false, false}));
    thing->set_flipped(false);
    thing->set_rotation(180);
    EXPECT_EQ(drawn(), (std::vector<bool>{false, true, false, false}));
    thing->set_scale(0);
    EXPECT_EQ(drawn(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(add_box(scene(), {300, 400})->is_drawn_under({340, 400})) << "a picture that cannot tell is all drawn";
}

TEST_F(EngineNodes, DrawsByZThenByOrderOfAddingAndPassesOnOnlyVisibility)
{
    Sprite* parent = add_box(scene(), {300, 400});
    parent->set_opacity(100);
    parent->set_colour(black);
    // The opacity serves as a mark for each child. Child 3 has z -1 and comes before the parent; 2
    // and 4 share z 0 and keep the order of adding. The marks also show that the parent's opacity
    // of 100 is not passed on.
    for (const auto& [z, mark] : {std::pair{1, 1}, {0, 2}, {-1, 3}, {0, 4}})
        add_box(*parent, {}, z)->set_opacity(mark);

    std::vector<int> marks;
    for (const Quad& quad : quads())
        marks.push_back(quad.opacity);
    EXPECT_EQ(marks, (std::vector{3, 100, 2, 4, 1}));
    EXPECT_EQ(quads().back().colour, white);
    parent->set_visible(false);
    EXPECT_TRUE(quads().empty());
}

TEST_F(EngineNodes, OpacityAndBarsClampAndABarFillsFromItsEnd)
{
    Bar* bar = scene().add<Bar>(0, "Box.png");
    bar->set_opacity(-5);
    bar->set_percent(-5);
    EXPECT_EQ(bar->opacity(), 0);
    EXPECT_EQ(bar->percent(), 0);
    bar->set_opacity(300);
    bar->set_percent(120);
    EXPECT_EQ(bar->opacity(), 255);
    EXPECT_EQ(bar->percent(), 100);

    // 20 percent of a height of 50 is a strip of 10.
    bar->set_percent(20);
    bar->set_position({300, 400});
    EXPECT_TRUE(covers(quads().at(0).part, {0, 0, 100, 10}));
    // The box reaches from 375 to 425, so a strip at its upper end spans 415 to 425, with its
    // middle at 420.
    bar->fill_downwards();
    EXPECT_TRUE(is_at(middle(quads().at(0)), {300, 420}));
}

TEST_F(EngineNodes, ANodeKeepsItsActionsInANewParentAndDiesInARemovedOne)
{
    Node* first = scene().add<Node>();
    Node* second = scene().add<Node>();
    Sprite* box = add_box(*first);
    box->run(move_by(1, {60, 0}));
    pass(0.5);
    // Half a second has moved the box by 30, and the quarter second under the new parent adds 15.
    // The box must change parents before the old one is removed, or it would go with it.
    box->set_parent(*second);
    first->remove();
    pass(0.25);
    EXPECT_TRUE(is_at(box->position(), {45, 0}));

    Node* doomed = scene().add<Node>();
    doomed->remove();
    box->set_parent(*doomed);
    EXPECT_FALSE(box->busy());
}

TEST_F(EngineNodes, ABuildThatFailsLeavesNothing)
{
    struct Broken final : Node
    {
        bool init() override { return false; }
    };
    EXPECT_EQ(scene().add<Broken>(), nullptr);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(EngineNodes, APictureInUseOutlivesTheCache)
{
    add_box(scene());
    // The sprite still shows the picture, so it must hold a share of its own.
    assets().empty_texture_cache();
    EXPECT_EQ(quads().at(0).picture->size, (Size{100, 50}));
}

TEST_F(EngineNodes, WhatIsMissingIsLoggedOnceAndLeftOut)
{
    // This file exists but cannot be read as a picture, unlike "Absent.png", which is not there at
    // all.
    write("Torn.png", "?");
    for (int round = 0; round < 2; ++round) {
        add_box(scene())->set_picture("Absent.png");
        scene().add<Sprite>(0, "Torn.png");
        scene().add<Label>(0, "Hello", TextStyle{.font = "Absent.ttf"});
        // Emptied so that the second round has to look for the pictures again; the log must still
        // hold one line for each name.
        assets().empty_texture_cache();
    }
    EXPECT_TRUE(quads().empty());
    EXPECT_EQ(reports.missing, (Lines{"Absent.png", "Torn.png", "Absent.ttf"}));
    EXPECT_EQ(reports.log.size(), 3u);
}

} // namespace
} // namespace tindrel::engine_test
