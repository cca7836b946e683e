/*
 * Checks the ironing scene of level 8, in which cloths go from the basket to the board and are
 * smoothed with the iron from the shelf. The order matters: the iron answers once a cloth lies on
 * the board, and the basket gives no second cloth until then. Sounds, the bar and the crease's
 * opacity show which touches counted.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Basket{295, 315};
constexpr Vec2 Board{429.23, 662.72};
constexpr Vec2 Shelf{494.93, 889.7};

struct Ironing : testing::Test
{
    Child Kid{At_Level(8, "Iron_View")};

    bool Shows(std::string_view File) const { return Kid.See(File).has_value(); }
};

TEST_F(Ironing, A_Cloth_Taken_Again_Just_After_A_Miss_Is_In_One_Place_At_A_Time)
{
    const auto In_Basket = [&] { return Shows("IV_Basket_Cloth_1.png"); };
    Kid.Drag(Basket, {100, 500});
    const Seconds Missed = Kid.Time();
    ASSERT_TRUE(Kid.Wait_Until(In_Basket, 1));
    EXPECT_NEAR(Kid.Time() - Missed, 0.52, 0.03);

    Kid.Drag(Basket, {100, 500});
    // The way back takes about 0.52 seconds, so after 0.25 the cloth is still in flight when it is
    // taken again. The end of that flight must not put a second one into the basket.
    Kid.Wait(0.25);
    Kid.Down(Basket);
    EXPECT_TRUE(Shows("IV_Cloth_Crease_1_2.png"));
    EXPECT_FALSE(Kid.Wait_Until(In_Basket, 1));
    EXPECT_EQ(Kid.Hand(), Board);
    Kid.Slide_To(Board);
    Kid.Up();
    EXPECT_FALSE(Kid.Wait_Until(In_Basket, 1));
    EXPECT_EQ(Kid.See("IV_Basket_Use_Cloth_1.png")->At, Board);
}

TEST_F(Ironing, The_Iron_Waits_For_A_Cloth_And_Keeps_Its_Strokes_When_Put_Down)
{
    Kid.Tap(Shelf);
    Kid.Drag(Basket, Board);
    Kid.Tap(Basket);
    // One sound for three touches: the iron without a cloth and the basket with the board taken
    // stay silent.
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 1);

    Kid.Down(Shelf);
    Kid.Move(Board);
    Kid.Rub(
        {Board, Board + Vec2{30, 0}}, [] { return false; }, 0.9);
    Kid.Up();
    Kid.Wait(1);
    EXPECT_TRUE(Shows("IV_Iron_Thumb.png"));
    EXPECT_FALSE(Kid.Sees_Bar());
    EXPECT_EQ(Kid.Heard("iron.mp3"), 1);

    Kid.Down(Shelf);
    Kid.Wait(0.6);
    EXPECT_TRUE(Kid.Sees_Bar());
    // Five strokes were made before the iron was put down: the bar shows 29.4 percent and the
    // crease has faded from 255 to 180.
    EXPECT_NEAR(Kid.Bar_Percent(), 5 * 5.88, 0.01);
    EXPECT_EQ(Kid.See("IV_Cloth_Crease_1_1.png")->Opacity, 255 - 5 * 15);
    Kid.Move(Board);
    EXPECT_EQ(Kid.Heard("iron.mp3"), 2);
}

TEST_F(Ironing, Ignores_Touches_While_A_Cloth_Leaves_And_Ends_After_The_Fifth)
{
    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 2; });
    // Taps for 1.9 seconds while the cloth leaves. The count of two sounds comes from the play
    // before, and the bar still stands at 17 * 5.88 = 99.96.
    for (const Seconds End = Kid.Time() + 1.9; Kid.Time() < End;) {
        Kid.Tap(Basket);
        Kid.Tap(Shelf);
    }
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 2);
    EXPECT_NEAR(Kid.Bar_Percent(), 17 * 5.88, 0.01);

    Play_Until_Frame(Kid, [&] { return Kid.Praises() == 10; });
    const Seconds Smooth = Kid.Time();
    while (!Level_Is_Over(Kid) && Kid.Time() < Smooth + 10)
        Kid.Tap(Basket);
    EXPECT_NEAR(Kid.Time() - Smooth, 2 + 1 + 5, 0.08);
    EXPECT_FALSE(Shows("IV_Basket_Cloth_*") || Kid.Sees_Bar());
}

} // namespace
} // namespace tindrel
