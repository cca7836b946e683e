/*
 * Plays the bath scene in its order: bubbles, soap, the two taps, the towel and then the table of
 * toys. The tests reach a stage by letting the helper play until a praise, a picture or a bar
 * value appears, then take over with touches that are early, repeated or misplaced. The first
 * praise marks the end of the soap and the second the end of the towel. After that, a toy is
 * dragged from its thumbnail on the table into the tub.
 */
#include "tests/support/play.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Soap{444, 71};
constexpr Vec2 Towel{535, 796};
constexpr Vec2 Cold_Tap{57, 622};
constexpr Vec2 Hot_Tap{57, 710};
constexpr Vec2 Tub{300, 480};

// The values are the numbers in the toys' picture names, so the order matters: Octopus is 3 and
// stands for BBV_Toys_Thumb_3.png and BBV_Toys_Use_3.png.
enum Toy
{
    Duck = 1,
    Fish,
    Octopus,
    Wand,
    Submarine,
    Ring,
};

struct Bath : testing::Test
{
    Child Kid{At_Level(12)};

    Seen Girl() const { return Kid.See("Baby_Girl.json").value(); }
    bool Has(const char* Slot) const { return std::ranges::count(Girl().Slots, Slot) == 1; }
    std::optional<Seen> Thumb(Toy Of) const { return Kid.See("BBV_Toys_Thumb_" + std::to_string(Of) + ".png"); }
    // The toy must be on the table; value() throws if its thumbnail is not in sight.
    void Drop(Toy Dropped) { Kid.Drag(Thumb(Dropped).value().At, Tub); }

    void Play_To_Table(Seconds Then_Wait = 1.5)
    {
        Play_Until_Frame(Kid, [&] { return Kid.Praises() == 2; });
        Kid.Up();
        // The table is still arriving after the second praise; a test that passes a shorter wait
        // catches it on the move.
        Kid.Wait(1.1 + Then_Wait);
    }
};

TEST_F(Bath, A_Touch_Pops_One_Bubble_And_Another_Bubble_Sends_The_First_Away)
{
    Kid.Wait(5);
    ASSERT_EQ(Kid.Hand(), Vec2(320, 568));
    const std::vector<Seen> Bubbles = Kid.See_All("BBV_Bubbles.png");
    // Leaves out the bubble under the hint at x = 320 and those near the bottom edge, so that a
    // different one is popped.
    const auto Other =
        std::ranges::find_if(Bubbles, [](const Seen& Each) { return Each.At.y > 200 && Each.At.x != 320; });
    ASSERT_NE(Other, Bubbles.end());
    Kid.Tap(Other->At);
    Kid.Wait(1);
    EXPECT_EQ(Kid.Heard("BBV_Bubble_Pop_SFX.mp3"), 1);
    EXPECT_FALSE(Kid.Hand());
    // The first bubble was not touched, yet it has risen at least 99 from the middle of the
    // screen.
    EXPECT_GE(Kid.See_All("BBV_Bubbles.png").front().At.y, 568 + 99);
}

TEST_F(Bath, Soap_Put_Down_Keeps_Its_Foam_And_Nothing_Else_Answers)
{
    Play_Until_Frame(Kid, [&] { return Kid.Bar_Percent() > 24; });
    Kid.Up();
    Kid.Wait(0.5);
    for (const Vec2 Out_Of_Turn : {Towel, Cold_Tap, Hot_Tap})
        Kid.Tap(Out_Of_Turn);
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 1);
    EXPECT_EQ(Kid.Heard("BBV_Shower_Tap.mp3"), 0);
    EXPECT_EQ(Kid.See("BBV_Soap_Use.png").value().Opacity, 170) << "the hint";

    Kid.Down(Soap);
    Kid.Wait(1);
    // Holding the soap still adds nothing. Each of the 40 spots is worth 2.5 percent, so 10
    // patches of foam make 25.
    EXPECT_EQ(Kid.Bar_Percent(), 25);
    EXPECT_EQ(Kid.See_All("BBV_Soap_Bubbles.png").size(), 10);
}

TEST_F(Bath, Soap_Finishes_On_The_Move_After_Its_Last_Spot_And_Only_Once)
{
    // 39 spots give 97.5 percent, so more than 97.6 means that the fortieth is done.
    Play_Until_Frame(Kid, [&] { return Kid.Bar_Percent() > 97.6; });
    Kid.Up();
    Kid.Wait(2);
    EXPECT_EQ(Kid.See_All("BBV_Soap_Bubbles.png").size(), 40);
    EXPECT_EQ(Kid.Praises(), 0);

    // The full bar alone earned no praise; it takes a further move. The other strokes show that it
    // comes only once.
    for (int Tries = 0; Tries < 20; ++Tries)
        Kid.Drag(Soap, Soap + Vec2{0, 20}, 0.1);
    EXPECT_EQ(Kid.Praises(), 1);
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 2);
    EXPECT_EQ(Kid.Hand(), Cold_Tap);
    EXPECT_FALSE(Kid.Sees_Bar());
}

TEST_F(Bath, Taps_Turn_Once_Each_Way_However_Often_They_Are_Touched)
{
    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 1; });
    Kid.Up();
    std::vector<std::string> Moods;
    while (!Kid.See("BBV_Towel_Use.png") && Kid.Time() < 100) {
        Kid.Tap(Hot_Tap);
        Kid.Tap(Cold_Tap);
        // Notes a mood only when it changes, so the list holds the order of moods and not their
        // lengths.
        if (Moods.empty() || Moods.back() != Girl().Animation)
            Moods.push_back(Girl().Animation);
        const bool Rinsing = Kid.Heard("BBV_Shower_Tap.mp3") == 1 && Kid.Heard("BBV_Cold_Vocal.mp3") == 0;
        ASSERT_FALSE(Rinsing && Kid.Hand()) << "the hand points at a tap that cannot be closed yet";
    }
    EXPECT_EQ(Moods, (std::vector<std::string>{"Happy", "Normal", "Cold", "Hot", "Happy"}));
    // Each of the two taps is opened once and closed once.
    EXPECT_EQ(Kid.Heard("BBV_Shower_Tap.mp3"), 4);
    EXPECT_FALSE(Kid.Hears_Loop());
    EXPECT_FALSE(Kid.See("BBV_Soap_Bubbles.png"));
}

TEST_F(Bath, Towel_Starts_From_Nothing_Goes_Back_On_Its_Hook_And_Wipes_Every_Drop)
{
    // Wiped drops may remain as hidden pictures, so only those that are shown are counted.
    const auto Drops = [&] { return std::ranges::count(Kid.Peek_All("BBV_Water_Drops.png"), true, &Seen::Shown); };
    Play_Until_Seen(Kid, "BBV_Towel_Thumb1.png");
    EXPECT_EQ(Kid.Bar_Percent(), 0);
    EXPECT_EQ(Drops(), 19);
    Kid.Up();
    Kid.Wait(0.3);
    EXPECT_TRUE(Kid.See("BBV_Towel_Thumb.png"));
    Play_To_Table();
    EXPECT_EQ(Drops(), 0);
}

TEST_F(Bath, Toy_Taken_From_The_Arriving_Table_Leaves_No_Hint_And_Returns_After_A_Miss)
{
    // 0.8 instead of the usual 1.5, to take the toy before the table has settled.
    Play_To_Table(0.8);
    Kid.Down(Thumb(Octopus).value().At);
    Kid.Slide_To({560, 300}, 0.6);
    EXPECT_FALSE(Kid.See("BBV_Toys_Use_1.png"));
    EXPECT_FALSE(Thumb(Octopus));
    Kid.Up();
    Kid.Wait(0.3);
    EXPECT_TRUE(Thumb(Octopus));
    EXPECT_FALSE(Kid.See("BBV_Toys_Use_*"));
}

TEST_F(Bath, A_New_Toy_Stops_The_One_Before)
{
    Play_To_Table();
    Drop(Octopus);
    EXPECT_TRUE(Kid.Hears_Loop("BBV_Octopus_run_SFX.mp3"));
    Drop(Ring);
    EXPECT_FALSE(Kid.Hears_Loop());
    EXPECT_FALSE(Kid.See("BBV_Toys_Use_3.png"));
    EXPECT_TRUE(Thumb(Octopus));
    Drop(Duck);
    // The duck leaves the ring in use, while the wand below takes its place.
    EXPECT_TRUE(Has("Water_Tube"));

    Drop(Wand);
    EXPECT_FALSE(Has("Water_Tube"));
    EXPECT_TRUE(Has("Bubble_Tool"));
    Kid.Wait(2);
    Kid.Tap(Kid.See_All("BBV_Bubbles.png").front().At);
    EXPECT_EQ(Kid.Peek_All("BBV_Bubbles.png").size(), 4);
    // With the two seconds above, this is long enough for the wand to finish and go back to the
    // table by itself.
    Kid.Wait(2);
    EXPECT_FALSE(Has("Bubble_Tool"));
    EXPECT_TRUE(Thumb(Wand));
}

TEST_F(Bath, Fish_In_The_Hand_Is_Not_Put_On_The_Table_By_Its_Last_Throw)
{
    Play_To_Table();
    Drop(Fish);
    Drop(Duck);
    Kid.Down(Thumb(Fish).value().At);
    // Gives a throw left over from the first drop time to act; it must not splash again or add a
    // second fish.
    Kid.Wait(4);
    EXPECT_EQ(Kid.Heard("BBV_Splassh_Effect_SFX.mp3"), 1);
    EXPECT_EQ(Kid.See_All("BBV_Toys_Thumb_2.png").size(), 1);
}

TEST_F(Bath, Ends_Once_Three_Seconds_After_The_Sixth_Toy_Though_The_Child_Plays_On)
{
    Play_To_Table();
    // Six drops but only five different toys, since the duck comes twice, so the level must not
    // end during the wait that follows.
    for (const Toy Each : {Duck, Fish, Octopus, Duck, Wand, Ring})
        Drop(Each);
    Kid.Wait(2);
    Drop(Submarine);
    const Seconds Sixth = Kid.Time();
    // Goes on swapping two toys that were already used, which must neither put off the end nor
    // cause another.
    for (int Round = 0; Round < 12; ++Round)
        Drop(Round % 2 ? Ring : Duck);
    Kid.Wait(4);

    ASSERT_EQ(Kid.Heard("View_Done_Particle.mp3"), 1);
    // The count above is one, so the first match is the only one.
    EXPECT_NEAR(std::ranges::find(Kid.Events, "View_Done_Particle.mp3", &Game_Event::Name)->Time - Sixth, 3, 0.05);
    EXPECT_TRUE(Level_Is_Over(Kid));
}

} // namespace
} // namespace tindrel
