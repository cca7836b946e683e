/*
 * Checks the yoga scene of level 2: unrolling the mat, placing the items, and the headphones that
 * end the level. The first test makes each touch itself, while the second lets the player run up
 * to the radio. Both repeat touches too soon or a little off, to see that these neither count nor
 * upset the timing.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

struct Yoga : testing::Test
{
    Child Kid{At_Level(2, "Yoga_View")};
};

TEST_F(Yoga, Mat_Takes_Three_Separate_Taps_And_An_Item_Fits_Only_Its_Own_Place)
{
    Kid.Wait_For_Scene("Yoga_View");
    for (int Taps = 0; Taps < 5; ++Taps) {
        Kid.Tap("YV_Carpet_*");
        Kid.Tap("YV_Carpet_*");
        // The second tap of each pair comes too soon to count, and the mat is done after three, so
        // the passes expect 1, 2, 3, 3 and 3.
        EXPECT_EQ(Kid.Heard("Carpet_move.mp3"), std::min(Taps + 1, 3));
        Kid.Wait(0.35);
    }
    Kid.Wait(1);

    const Vec2 Offer = Kid.See("YV_Item_1.png")->At;
    Kid.Drag(Offer, {105, 860});
    Kid.Wait(1);
    ASSERT_EQ(Kid.See_All("YV_Item_*").size(), 1u) << "the silhouette stays";
    EXPECT_EQ(Kid.Hand(), Offer + Vec2(0, 50));

    Kid.Drag(Offer, {105, 880});
    Kid.Wait(1.1);
    EXPECT_EQ(Kid.See("YV_Item_1.png")->Tint, white);
    EXPECT_LT((Kid.See("YV_Item_2.png")->At - Offer).length(), 0.01);
}

TEST_F(Yoga, Headphones_Wait_For_Ten_Seconds_Of_Radio_And_End_The_Level_On_The_Head)
{
    const Vec2 Head{316, 606};
    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 2; });
    Kid.Tap("YV_Item_4.png");
    EXPECT_FALSE(Kid.Hears_Loop()) << "before the child is there";

    Play_Until_Frame(Kid, [&] { return Kid.Hears_Loop("musicbox.mp3"); });
    const Seconds Switched_On = Kid.Time();
    const Vec2 Headphones = Kid.See("YV_Item_3.png")->At;
    // Dropped while the radio plays, the headphones must not cut its ten seconds short.
    Kid.Drag(Headphones, Head);
    ASSERT_TRUE(Kid.Wait_Until([&] { return !Kid.Hears_Loop(); }, 11));
    EXPECT_NEAR(Kid.Time() - Switched_On, 10, 0.05);

    Kid.Drag(Headphones, Head + Vec2{0, 60});
    Kid.Wait(0.3);
    EXPECT_FALSE(Kid.See("YV_Headphone_Move.png"));
    Kid.Drag(Headphones, Head);
    const Seconds Worn = Kid.Time();
    // Repeating the drag must not delay the end, which is timed from the first one.
    Kid.Drag(Headphones, Head);
    ASSERT_TRUE(Kid.Wait_Until([&] { return Level_Is_Over(Kid); }, 10));
    EXPECT_NEAR(Kid.Time() - Worn, 7, 0.05);
    EXPECT_EQ(Kid.Heard("musicbox.mp3"), 2);
}

} // namespace
} // namespace tindrel
