/*
 * Checks dressing a baby by dragging from seven buttons, each of which hands out the things of one
 * kind in turn. The table of kinds drives the drags, and what she wears is read back from the slot
 * names of her skeleton. The tests follow the cycle of things, a missed drop, a new drag during
 * the flight back, and the praise and end of the level.
 */
#include "tests/support/play.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace tindrel {
namespace {

// One kind of thing: where its button is, where on the baby to let go, how many things the button
// goes through, and the text that marks its slots. That text is matched letter for letter, so it
// must keep the spelling used in the skeleton.
struct Kind
{
    Vec2 Button;
    Vec2 On_Her;
    int Items;
    const char* In_Slot_Names;
};

constexpr Kind Clothes{{93, 900}, {324, 180}, 5, "Cloth"};
constexpr Kind Napkin{{85, 740}, {325, 240}, 5, "Nepkin"};
constexpr Kind Socks{{84, 640}, {320, 90}, 10, "Socks"};
constexpr Kind Pacifier{{263, 940}, {330, 295}, 5, "Pacifier"};
constexpr Kind Toy{{386, 954}, {545, 235}, 7, "Toy"};
constexpr Kind Goggles{{386, 804}, {330, 395}, 8, "Googles"};
constexpr Kind Bow{{263, 804}, {330, 535}, 5, "Bow"};
constexpr Kind Kinds[]{Clothes, Napkin, Socks, Pacifier, Toy, Goggles, Bow};

struct Baby_Dressup : testing::Test
{
    Child Kid{At_Level(14)};

    void SetUp() override { Kid.Wait_For_Scene("New_Dressup_View"); }
    Seen Girl() const { return Kid.See("Baby_Girl.json").value(); }
    void Put_On(const Kind& Of) { Kid.Drag(Of.Button, Of.On_Her, 0.1); }
    auto Marks() const { return Kid.See_All("NRDC_Exclamatory.png").size(); }

    std::set<std::string> Worn(const Kind& Of) const
    {
        std::set<std::string> Slots;
        for (const std::string& Slot : Girl().Slots)
            if (Slot.find(Of.In_Slot_Names) != std::string::npos)
                Slots.insert(Slot);
        return Slots;
    }
};

TEST_F(Baby_Dressup, Each_Button_Goes_Round_Its_Things_And_Each_Takes_The_Last_One_Off)
{
    for (const Kind& Each : Kinds) {
        SCOPED_TRACE(Each.In_Slot_Names);
        // This set gathers the slots of the kind seen so far, beginning with what she wears at the
        // start. A slot that cannot be inserted was worn before, so a thing left on when the next
        // one comes fails the test.
        std::set<std::string> Worn_Before = Worn(Each);
        std::set<std::string> First;
        for (int Item = 1; Item <= Each.Items; ++Item) {
            Put_On(Each);
            Kid.Wait(0.5);
            // With nothing worn, the loop below would have nothing to check and would pass.
            ASSERT_FALSE(Worn(Each).empty());
            for (const std::string& Slot : Worn(Each)) {
                EXPECT_NE(Slot.find('_' + std::to_string(Item)), std::string::npos) << Slot;
                EXPECT_TRUE(Worn_Before.insert(Slot).second) << Slot;
            }
            if (Item == 1)
                First = Worn(Each);
        }
        // One drag more than there are things must bring back the first: for the socks, the
        // eleventh drag gives what the first one gave.
        Put_On(Each);
        EXPECT_EQ(Worn(Each), First);
    }
}

TEST_F(Baby_Dressup, A_Miss_Flies_Back_Keeps_Its_Mark_And_Brings_The_Hint_Back)
{
    Kid.Drag(Bow.Button, {550, 600});
    Kid.Wait(0.4);
    // The return has two stages. After 0.4 seconds the bow's mark is still missing, and by 1.2
    // seconds the seventh mark and the hint are both back.
    EXPECT_EQ(Marks(), 6) << "the button is back before its bow";
    EXPECT_EQ(Kid.See_All("NDV_Thumb_1_1.png").size(), 1);
    Kid.Wait(0.8);
    EXPECT_EQ(Marks(), 7);
    EXPECT_EQ(Kid.See_All("NDV_Thumb_7_1.png").size(), 1);
    EXPECT_EQ(Kid.See_All("NDV_Thumb_1_1.png").size(), 2) << "the button and the hint";
    EXPECT_EQ(Worn(Bow), std::set<std::string>{"Default_Bow"});
}

TEST_F(Baby_Dressup, A_Thing_Taken_While_The_Last_Flies_Back_Stays_In_The_Hand)
{
    Kid.Drag(Bow.Button, {550, 600});
    Kid.Down(Socks.Button);
    // The new press cuts the bow's flight short, so it is already at its button's x.
    EXPECT_EQ(Kid.See("NDV_Thumb_7_1.png").value().At.x, Bow.Button.x);
    Kid.Move({200, 400});
    Kid.Wait(0.7);
    // A held thing hangs 25 units above the finger, hence 425 for a finger at 400.
    EXPECT_EQ(Kid.See("NDV_Thumb_33_1.png").value().At, Vec2(200, 425));
    EXPECT_FALSE(Kid.See("NDV_Thumb_3_1.png"));
}

TEST_F(Baby_Dressup, Praise_Takes_Its_Time_A_Toy_Is_Kept_And_The_Arrow_Comes_Once)
{
    for (const Kind& Each : Kinds) {
        // The level must not be over before the seventh kind is on. The seven quick drags share
        // one praise; after the pause another drag can earn the second.
        EXPECT_FALSE(Level_Is_Over(Kid));
        Put_On(Each);
    }
    EXPECT_TRUE(Level_Is_Over(Kid));
    EXPECT_EQ(Kid.Praises(), 1);
    EXPECT_EQ(Girl().Animation, "Holding_Toy_Move");
    Kid.Wait(3.5);
    EXPECT_EQ(Girl().Animation, "Holding_Toy_Idle");

    Put_On(Bow);
    EXPECT_EQ(Kid.Praises(), 2);
    EXPECT_EQ(Girl().Animation, "Holding_Toy_Move");
    EXPECT_EQ(Kid.Heard("Button_Scale.mp3"), 1);
}

} // namespace
} // namespace tindrel
