/*
 * Checks the laundry of level 8: sorting the cloths, loading the drum, washing, hanging up and the
 * change to Iron_View. The Laundry tests go through these stages with exact points and times,
 * while Laundry_Roughly plays the whole scene with a badly aimed finger. The_Door runs one test
 * for several points of the door, shut and open; Drawn_Point finds those points from the pixels of
 * the picture itself, so they follow the drawing and not its bounding box.
 */
#include "tests/host/screenshot.h"
#include "tests/support/play.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tindrel {
namespace {

constexpr Vec2 Drum{262, 558};
constexpr Vec2 On_Button{338.77, 707.94};
constexpr Vec2 Off_Button{383.15, 707.94};

struct Laundry : testing::Test
{
    Child Kid{At_Level(8)};
};

TEST_F(Laundry, White_Cloth_Misses_The_Coloured_Basket_And_Each_Drop_Locks_Input_Briefly)
{
    // The shirt lies on top of the white pile.
    const Vec2 Shirt{560.64, 300.9};
    // The scene waited for is already up, so the time this call takes is the time for which the
    // drop locks input. Call it straight after the drag, or the measured time comes out short.
    const auto Lock_Time = [&] {
        const Seconds Dropped = Kid.Time();
        Kid.Wait_For_Scene("Cloth_Wash_View");
        return Kid.Time() - Dropped;
    };
    Kid.Wait(1.2);
    Kid.Tap(Shirt);
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 0) << "taken while the basket slid in";
    Kid.Wait(1.3);

    // This drop misses: the lock lasts about 0.21 seconds and the shirt is back at exactly its old
    // point. The next drop hits, locks for about 0.31 seconds and leaves the shirt inside the
    // basket's box.
    Kid.Drag(Shirt, {480, 270});
    EXPECT_NEAR(Lock_Time(), 0.21, 0.03);
    EXPECT_EQ(Kid.See("CWM_Floor_Cloth_4.png")->At, Shirt);

    Kid.Drag(Shirt, {170, 270});
    EXPECT_NEAR(Lock_Time(), 0.31, 0.03);
    EXPECT_TRUE(Kid.See("RCV_Toy_Basket_Up1.png")->Box.contains(Kid.See("CWM_Floor_Cloth_4.png")->At));
}

TEST_F(Laundry, A_Cloth_Rises_Once_And_Goes_Into_The_Drum_Before_The_Finger_Lifts)
{
    Play_To_Picture(Kid, "CWM_Open_Door.png");
    Kid.Wait(1);
    const Vec2 Risen = Kid.See("CWM_Floor_Cloth_3.png")->At;
    // Let go far from the drum, the cloth must return to the height it had already risen to, not
    // rise a second time from there.
    Kid.Drag(Risen, {560, 800});
    Kid.Wait(1);
    EXPECT_EQ(Kid.See("CWM_Floor_Cloth_3.png")->At, Risen);
    EXPECT_FALSE(Kid.See("CWM_Floor_Cloth_Use_*"));

    Kid.Down(Risen);
    Kid.Slide_To(Drum);
    // Read before Kid.Up(), because reaching the drum is enough to put the cloth in.
    EXPECT_EQ(Kid.See("CWM_Floor_Cloth_Use_3.png")->At, Vec2(266.24, 556.05));
    Kid.Up();
    Kid.Wait(1);
    EXPECT_FALSE(Kid.See("CWM_Floor_Cloth_3.png"));
    // Cloth 2 is next and has risen, so it stands more than 50 units above cloth 1, which still
    // lies in place; y grows upwards.
    EXPECT_GT(Kid.See("CWM_Floor_Cloth_2.png")->At.y, Kid.See("CWM_Floor_Cloth_1.png")->At.y + 50);
}

TEST_F(Laundry, The_Wash_Runs_Three_Seconds_And_Only_Off_Ends_It)
{
    // With nothing washed yet, the ON button must not start the machine.
    Kid.Tap(On_Button);
    EXPECT_FALSE(Kid.Hears_Loop());
    Play_To_Picture(Kid, "CWM_Color_Cloth_Frame_*");
    Kid.Wait(2.7);
    // At 2.7 seconds OFF comes too early and is ignored. After 0.4 more the three seconds are
    // over, yet the drum and ON neither stop the wash nor start its sound a second time.
    Kid.Tap(Off_Button);
    Kid.Wait(0.4);
    Kid.Tap(Drum);
    Kid.Tap(On_Button);
    EXPECT_TRUE(Kid.Hears_Loop("Washing_machine_cycle.mp3"));
    EXPECT_EQ(Kid.Heard("Washing_machine_cycle.mp3"), 1);
    EXPECT_TRUE(Kid.See("CWM_Close_Door.png"));

    Kid.Tap(Off_Button);
    EXPECT_FALSE(Kid.Hears_Loop() || Kid.See("CWM_Color_Cloth_Frame_*"));
    EXPECT_EQ(Kid.See_All("CWM_Move_Cloth_*").size(), 3u);
    EXPECT_EQ(Kid.See("CWM_Machine.png")->At, Vec2(255, 559));
}

TEST_F(Laundry, A_Washed_Cloth_Hangs_Only_On_Its_Own_Place)
{
    Play_Until_Frame(Kid, [&] { return Kid.Heard("door_open.mp3") == 2; });
    Kid.Tap(Drum);
    EXPECT_EQ(Kid.Peek_All("CWM_Move_Cloth_*").size(), 3u) << "taken while the door swung open";
    Kid.Wait(1);

    Kid.Drag(Drum, {334, 916});
    Kid.Wait(0.3);
    // Wait_Until gives false when the time runs out, so this proves that no cloth turned up on the
    // line during a whole second.
    EXPECT_FALSE(Kid.Wait_Until([&] { return Kid.See("CWM_Hanger_Cloth_*").has_value(); }, 1));
    EXPECT_EQ(Kid.See_All("CWM_Move_Cloth_*").size(), 3u);

    Kid.Drag(Drum, {147, 926});
    // Looks for a moment without the picture: a cloth that still blinked would vanish at some
    // point within the second.
    EXPECT_FALSE(Kid.Wait_Until([&] { return !Kid.See("CWM_Hanger_Cloth_1.png"); }, 1)) << "it still blinks";
    EXPECT_EQ(Kid.See("CWM_Hanger_Cloth_1.png")->Tint, white);
    EXPECT_FALSE(Kid.See("CWM_Move_Cloth_1.png"));
}

TEST_F(Laundry, Washes_The_Whites_Second_And_Fades_To_The_Ironing_Four_Seconds_After_The_Last)
{
    Play_To_Picture(Kid, "CWM_White_Cloth_Frame_*");
    EXPECT_EQ(Kid.See_All("CWM_Hanger_Cloth_*").size(), 3u);
    EXPECT_FALSE(Kid.See("RCV_Cloth_Basket_Up1.png"));

    // 1 + 2 * 7 is 15, the praise that comes as the sixth cloth is hung.
    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 1 + 2 * 7; });
    const Seconds Hung = Kid.Time();
    EXPECT_EQ(Kid.See_All("CWM_Hanger_Cloth_*").size(), 6u);
    Kid.Wait_For_Scene("Iron_View");
    EXPECT_NEAR(Kid.Time() - Hung, 4 + 1, 0.06);
}

// She touches the hand far up its finger, and lets go short of its way's end or beyond it: ON and OFF, a cloth that
// has risen at the far side of its basket and the door all answer her.
TEST(Laundry_Roughly, Washes_Both_Loads_For_A_Child_Who_Aims_Roughly)
{
    for (const Aim Rough : {Aim{40, -20}, Aim{40, 20}}) {
        // A new child for each aim, since the run before it ended in another scene. The aim is set
        // before play starts and so holds for the whole run.
        Child Kid{At_Level(8)};
        Kid.Aiming = Rough;
        EXPECT_NO_THROW(Play_To_Scene(Kid, "Iron_View")) << "letting go " << Rough.Past_The_End << " past the end";
    }
}

// Where the door's picture, as it stands on the screen, is drawn farthest that way, a unit inwards; or, with no way,
// the middle of all that is drawn.
Vec2 Drawn_Point(const Seen& Door, Vec2 Way)
{
    const Screenshot Picture(std::string(TINDREL_ASSETS) + "/" + Door.File);
    // Screen units for one pixel of the picture. It comes from the width and serves for the height
    // too, so the picture must not be stretched.
    const double Unit = Door.Box.width / Picture.Width();
    // How far a point lies in the direction of Way: {0, 1} gives its y, and {-1, 0} gives -x, so
    // that the leftmost point reaches farthest.
    const auto Reach = [&](Vec2 Point) { return Point.x * Way.x + Point.y * Way.y; };
    std::optional<Vec2> Farthest;
    // Starts beyond any real point, so the first drawn pixel replaces both corners.
    Vec2 Least{1e9, 1e9};
    Vec2 Most{-1e9, -1e9};
    for (int Y = 0; Y < Picture.Height(); ++Y)
        for (int X = 0; X < Picture.Width(); ++X)
            if (Picture.Alpha(X, Y) > 128) {
                // Pixel rows count down from the top while y grows upwards, hence the subtraction;
                // 0.5 takes the middle of the pixel. With a Unit of 1 and a box from y 100 to 300,
                // row 0 lies at 299.5.
                const Vec2 Here{Door.Box.x + (X + 0.5) * Unit, Door.Box.y + Door.Box.height - (Y + 0.5) * Unit};
                if (!Farthest || Reach(Here) > Reach(*Farthest))
                    Farthest = Here;
                Least = {std::min(Least.x, Here.x), std::min(Least.y, Here.y)};
                Most = {std::max(Most.x, Here.x), std::max(Most.y, Here.y)};
            }
    const Vec2 Middle = (Least + Most) * 0.5;
    if (Way == Vec2{})
        return Middle;
    // One unit towards the middle keeps the tap off the outermost edge of the drawing.
    const Vec2 Inwards = Middle - *Farthest;
    return *Farthest + Inwards * (1 / Inwards.length());
}

// Part names the tap in the test's name and in its failure message. Way is the direction handed to
// Drawn_Point, and an empty one stands for the middle.
struct Door_Tap
{
    const char* Part;
    Vec2 Way;
};

// A tap anywhere on the door works: on its handle, its rim or its window, shut and open.
struct The_Door : testing::TestWithParam<std::tuple<bool, Door_Tap>>
{
    Child Kid{At_Level(8)};
};

TEST_P(The_Door, Opens_And_Shuts_Where_It_Is_Drawn)
{
    const auto& [Open, Tap] = GetParam();
    const std::string Before = Open ? "CWM_Open_Door.png" : "CWM_Close_Door.png";
    const std::string After = Open ? "CWM_Close_Door.png" : "CWM_Open_Door.png";
    // For the open door, play stops once three cloths are in the drum and a hint shows; for the
    // shut one, once the hint points into the door's box and the drum holds no cloth.
    Play_Until_Frame(Kid, [&] {
        const auto Door = Kid.See(Before);
        const auto Pointing = Kid.Hand();
        return Door && Pointing &&
               (Open ? Kid.See_All("CWM_Floor_Cloth_Use_*").size() == 3
                     : Door->Box.contains(*Pointing) && !Kid.See("CWM_Floor_Cloth_Use_*"));
    });
    // Play can stop in the middle of a touch, and the tap below has to be a press of its own.
    if (Kid.Is_Down())
        Kid.Up();
    Kid.Watch_Hand();

    const Vec2 Point = Drawn_Point(*Kid.See(Before), Tap.Way);
    Kid.Tap(Point);
    EXPECT_TRUE(Kid.See(After)) << Tap.Part << " at " << Point.x << ", " << Point.y;
}

INSTANTIATE_TEST_SUITE_P(
    , The_Door,
    testing::Combine(testing::Bool(), testing::Values(Door_Tap{"handle", {0, 1}}, Door_Tap{"rim on the left", {-1, 0}},
                                                      Door_Tap{"rim below", {0, -1}},
                                                      Door_Tap{"rim on the right", {1, 0}}, Door_Tap{"window", {}})),
    [](const auto& Case) {
        // GoogleTest does not allow blanks in the names of parameterised tests, so "Shut_rim on
        // the left" becomes "Shut_rim_on_the_left".
        std::string Name = std::string(std::get<0>(Case.param) ? "Open_" : "Shut_") + std::get<1>(Case.param).Part;
        std::ranges::replace(Name, ' ', '_');
        return Name;
    });

} // namespace
} // namespace tindrel
