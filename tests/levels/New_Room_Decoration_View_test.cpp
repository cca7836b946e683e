/*
 * Plays the level in which a room is tidied into baskets, cleaned with tools and then furnished
 * from a panel of thumbnails. The fixture's helpers bring the play to a stage and work the panel,
 * with pauses that let the pictures settle before the next touch. The tests take over at such
 * points to check turns, misses, overlapping pieces, kept progress and the final choices.
 */
#include "shell/mechanics/props.h"
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

struct Baby_Room : testing::Test
{
    Child Kid{At_Level(13)};

    void Reach(std::string_view File)
    {
        Play_To_Picture(Kid, File);
        Kid.Wait(0.6);
    }

    void Choose(int Category, int Choice)
    {
        // The inner call fills the first number and leaves the second for the outer one: category
        // 3 and choice 5 give "NRDC_Thumbs_3_5.png".
        Kid.Tap(Numbered(Numbered("NRDC_Thumbs_%d_%d.png", Category), Choice));
        Kid.Wait(0.6);
    }

    void Done()
    {
        Kid.Tap("NDV_Done.png");
        Kid.Wait(0.8);
    }
};

TEST_F(Baby_Room, Takes_Only_The_Pieces_Whose_Turn_It_Is_And_Returns_A_Miss)
{
    Kid.Wait(2);
    const Vec2 Basket = Kid.See("NRDC_Toy_Basket_Back.png")->At;
    const Vec2 Carton = Kid.See("NRDV_Object_4.png")->At;
    Kid.Drag(Kid.See("NRDV_BrokenToy_4.png")->At, Basket);
    // Taking a piece plays this sound, so a count of zero shows that the toy was never picked up.
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 0);

    Kid.Drag(Carton, {300, 700});
    Kid.Wait(0.25);
    EXPECT_EQ(Kid.See("NRDV_Object_4.png")->At, Carton);
    EXPECT_TRUE(Kid.Hand());

    Kid.Drag(Carton, Basket);
    Kid.Wait(1);
    Kid.Drag(Carton, Basket);
    Kid.Wait(1);
    EXPECT_EQ(Kid.Heard("Trash_Object.mp3"), 1) << "taken again from its empty place";
}

TEST_F(Baby_Room, Hint_Leads_To_The_Basket_After_A_Miss_Before_It_Has_Risen)
{
    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 1; });
    Kid.Wait(1.55);
    // A tap lifts the piece and lets it go at once, which counts as a miss. The hint must then end
    // at the basket's final place, although the basket is still on its way there.
    Kid.Tap("NRDV_BrokenToy_4.png");
    Kid.Wait(0.3);
    EXPECT_LT((Kid.Watch_Hand().value().second - Vec2{480, 190}).length(), 1);
}

TEST_F(Baby_Room, One_Touch_Takes_One_Of_Two_Pieces_That_Overlap)
{
    Reach("NRDC_Cloth_Basket_Back.png");
    const Vec2 On_Both{118, 115};
    const auto Is_Under = [&](const char* File) { return Kid.See(File)->Box.contains(On_Both); };
    // Both pieces have to lie under the point, or taking just one would prove nothing.
    ASSERT_TRUE(
        Kid.Wait_Until([&] { return Is_Under("NRDV_BrokenToy_2.png") && Is_Under("NRDV_BrokenToy_8.png"); }, 1));
    Kid.Drag(On_Both, {300, 700});
    Kid.Wait(0.5);
    // Four pieces were taken on the way here, and this touch may add one more, not two.
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 4 + 1);
    EXPECT_EQ(Kid.See_All("NRDV_BrokenToy_*").size(), 8u);
}

TEST_F(Baby_Room, Blower_Keeps_Its_Work_And_Finishes_Once_On_The_Move_After_Its_Last_Hit)
{
    Reach("NRDC_Blower.png");
    const Vec2 Blower = Kid.See("NRDC_Blower.png")->Middle();
    Play_Until_Frame(Kid, [&] { return !Kid.See("NRDC_Water.png"); });
    EXPECT_NEAR(Kid.Bar_Percent(), 50 * 100.0 / 51, 0.5);
    Kid.Up();
    Kid.Wait(2);
    EXPECT_FALSE(Kid.Hears_Loop());
    EXPECT_EQ(Kid.Bar_Percent(), 100);
    // The bar is full but the praise has not come: filling it does not finish the job, the next
    // move of the blower does.
    EXPECT_EQ(Kid.Praises(), 2);

    // The short drags go on until the towel appears, and the praise must still rise by one only.
    // The time limit stops the loop if the towel never comes.
    while (!Kid.See("NRDC_Towel.png") && Kid.Time() < 200)
        Kid.Drag(Blower, Blower + Vec2{5, 0}, 0);
    EXPECT_EQ(Kid.Praises(), 3);
    EXPECT_EQ(Kid.Heard("Vaccume_Sfx.mp3"), 2);
    EXPECT_FALSE(Kid.Sees_Bar());
}

TEST_F(Baby_Room, Keeps_The_Last_Choice_Of_Each_Category_And_Fits_The_Baby_To_Her_Cradle)
{
    Reach("NRDC_Panel.png");
    for (int Category = 3; Category <= 11; ++Category) {
        EXPECT_FALSE(Kid.See("NDV_Done.png")) << Category;
        Choose(Category, 5);
        Choose(Category, 3);
        Done();
    }
    ASSERT_TRUE(Kid.Wait_Until([&] { return Kid.See("Baby_Girl.json").has_value(); }, 1));
    const Seconds Shown = Kid.Time();

    for (const std::string Part : {"FloorBg", "WallBg", "Carpet", "CraddlesBack", "CraddlesFront", "Curtains",
                                   "HangingToy", "Stickers", "Toy", "Backdrop"}) {
        // Choice 5 was made first and then replaced by 3, so a single picture of each part may
        // remain, and it must be number 3.
        const std::vector<Seen> All = Kid.See_All("NRDC_" + Part + "_*");
        ASSERT_EQ(All.size(), 1u) << Part;
        EXPECT_EQ(All[0].File, "NRDC_" + Part + "_3.png");
    }
    EXPECT_EQ(Kid.See("Baby_Girl.json")->At, Vec2(217, 522));
    EXPECT_EQ(Kid.See("Baby_Girl.json")->Animation, "Happy");
    // Nine categories with two choices each make 18 choices, and every fifth earns a praise: 18 /
    // 5 gives 3 in whole numbers, so 7 in all.
    EXPECT_EQ(Kid.Praises(), 4 + 18 / 5);
    ASSERT_TRUE(Kid.Wait_Until([&] { return Level_Is_Over(Kid); }, 10));
    EXPECT_NEAR(Kid.Time() - Shown, 7.5, 0.05);
}

TEST_F(Baby_Room, Thumbnails_On_Their_Way_Out_Choose_Nothing_For_The_Next_Category)
{
    Reach("NRDC_Panel.png");
    Choose(3, 1);
    Kid.Tap("NDV_Done.png");
    // The old thumbnail is tapped while it leaves. Had it counted for the next category, there
    // would be a second sound and the Done button would be showing.
    Kid.Tap("NRDC_Thumbs_3_2.png");
    Kid.Wait(1);
    EXPECT_EQ(Kid.Heard("tool_particle.mp3"), 1);
    EXPECT_FALSE(Kid.See("NDV_Done.png"));
}

} // namespace
} // namespace tindrel
