/*
 * Checks building a sandwich by dragging layers from a small plate to a big one and rubbing on a
 * spread. The first two tests probe how close to the plate a layer must be let go, and the third
 * interrupts the rubbing and counts its moves.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Small_Plate{507, 434};
constexpr Vec2 Big_Plate{181, 434};

struct Sandwich : testing::Test
{
    Child Kid{At_Level(3, "Sandwich_View")};

    int Cheese() const { return Kid.Peek("MEV_Spread_Cheese.png").Opacity; }
};

TEST_F(Sandwich, Layer_Must_Land_Near_The_Middle_Of_The_Plate)
{
    const Vec2 Below_Middle = Big_Plate - Vec2{0, 50};
    Kid.Wait(1.1);
    // At the same height, 45 units to the side is a miss and the 35 used below lands, so the limit
    // lies between them.
    Kid.Drag(Small_Plate, Below_Middle + Vec2{45, 0});
    Kid.Wait(0.5);
    EXPECT_FALSE(Kid.See("MEV_Plate_Move_Item_*"));
    EXPECT_EQ(Kid.Hand(), Vec2(506.88, 428.05));

    Kid.Drag(Small_Plate, Below_Middle + Vec2{35, 0});
    Kid.Wait(0.7);
    Kid.Drag(Small_Plate, Below_Middle); // while the small plate slides back
    EXPECT_TRUE(Kid.See("MEV_Plate_Move_Item_1.png"));
    EXPECT_TRUE(Kid.See("MEV_Plate_Item_2.png"));
    EXPECT_EQ(Kid.Heard("Tool_Exit.mp3"), 2);
}

TEST_F(Sandwich, Layer_Let_Go_On_The_Hands_Fingertip_Lands)
{
    const Vec2 Fingertip = Big_Plate + Vec2{0, 25};
    Kid.Wait(1.1);
    // A drop 45 units above the fingertip still misses, so the hand's tip is accepted without the
    // whole area above it counting.
    Kid.Drag(Small_Plate, Fingertip + Vec2{0, 45});
    Kid.Wait(0.5);
    EXPECT_FALSE(Kid.See("MEV_Plate_Move_Item_*"));

    Kid.Carry_To_Hand(Small_Plate);
    Kid.Wait(1.1);
    EXPECT_TRUE(Kid.See("MEV_Plate_Item_2.png"));
}

TEST_F(Sandwich, Spread_Keeps_What_Was_Rubbed_And_Takes_Fifty_One_Moves)
{
    // Each move adds 5 to the opacity, so 100 means twenty moves are done and 51 moves reach the
    // full 255.
    Play_Until_Frame(Kid, [&] { return Cheese() == 20 * 5; });
    Kid.Up();
    Kid.Wait(0.5);
    EXPECT_FALSE(Kid.See("MEV_CheeseBox.png"));

    Kid.Down(Small_Plate);
    for (int Move = 21; Move <= 51; ++Move) {
        // Checked before each of the remaining 31 moves, so the praise cannot come before the
        // fifty-first.
        EXPECT_EQ(Kid.Praises(), 0);
        Kid.Move(Big_Plate + Vec2{Move, 0});
    }
    Kid.Up();
    Kid.Wait(1.1);
    EXPECT_EQ(Kid.Praises(), 1);
    // The spreading sound is heard once for each time the spread was taken up, before the break
    // and after it.
    EXPECT_EQ(Kid.Heard("apply_Cream.mp3"), 2);
    EXPECT_TRUE(Kid.See("MEV_Plate_Item_7.png"));
}

} // namespace
} // namespace tindrel
