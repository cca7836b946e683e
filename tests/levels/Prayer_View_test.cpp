/*
 * Follows a sleeping student from bed to prayer mat: the blanket is folded, he is woken, and he is
 * dragged to the mat. His animation name shows which state he is in after each touch. The tests
 * try touches that come too early, miss or repeat.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

constexpr Vec2 Face{450, 800};
constexpr Vec2 Mat{330, 300};

struct Prayer : testing::Test
{
    Child Kid{At_Level(10, "Prayer_View")};

    Seen Student() const { return Kid.See("Student.json").value(); }
};

TEST_F(Prayer, He_Sleeps_Until_The_Blanket_Is_Folded)
{
    Kid.Tap("Prayer_Blenket.png");
    Kid.Wait(0.7);
    Kid.Tap(Face);
    EXPECT_EQ(Kid.Heard("Tap_Button.mp3"), 0);
    Kid.Tap("Prayer_Blenket.png");
    // This tap comes while the blanket is still folding, so he must sleep on; the same tap half a
    // second later wakes him.
    Kid.Tap(Face);
    Kid.Wait(0.5);
    EXPECT_EQ(Student().Animation, "idle_Sleep");
    EXPECT_TRUE(Kid.Hears_Loop("Sleep.mp3"));

    Kid.Tap(Face);
    EXPECT_EQ(Student().Animation, "idle_Wakeup");
    EXPECT_FALSE(Kid.Hears_Loop());
}

TEST_F(Prayer, He_Goes_Back_To_Bed_After_A_Miss_And_Prays_Once_On_The_Mat)
{
    Play_Until(Kid, [&] { return Student().Animation == "idle_Wakeup"; });
    Kid.Drag(Face, {100, 600});
    EXPECT_EQ(Student().Animation, "idle_Wakeup");
    EXPECT_TRUE(Kid.See("Settings.png"));

    // Press, slide and release are separate here so that his place can be checked before the
    // finger lifts. He snaps to his own spot, not to the finger at (330, 300).
    Kid.Down(Face);
    Kid.Slide_To(Mat);
    EXPECT_EQ(Student().At, Vec2(343, 108)) << "before the finger is lifted";
    Kid.Up();
    EXPECT_EQ(Student().Animation, "idle_Night_dress");
    // Further taps on the mat must neither add a praise nor hold up the prayer and the change of
    // scene.
    Kid.Tap(Mat);
    Kid.Tap(Mat);
    EXPECT_EQ(Kid.Praises(), 2);
    Kid.Wait(4.8);
    EXPECT_EQ(Student().Animation, "idle_pray");
    Kid.Wait_For_Scene("Brush_View", 1.3);
}

} // namespace
} // namespace tindrel
