/*
 * Checks the dressing scene of level 1 and how the chosen clothes last through a restart and the
 * shops that follow. Put_On taps thumbnails and Outfit reads back what Mom wears from the slots of
 * her skeleton, so the tests compare garments by slot name. Children made from the same level
 * options are independent; the restart test hands its settings over through a file.
 */
#include "shell/mechanics/props.h"
#include "tests/host/programs.h"
#include "tests/support/play.h"

#include <gmock/gmock.h>

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Keeps the slots of the four kinds of garment and drops the rest of the figure. The prefixes are
// matched with their case, so "pant_" is small on purpose. The order is that of the skeleton,
// which is why tests compare without regard to order.
std::vector<std::string> Outfit(const Child& Kid)
{
    std::vector<std::string> Worn = Kid.Peek("Mom_Dressup.json").Slots;
    std::erase_if(Worn, [](const std::string& Slot) {
        return std::ranges::none_of(std::array{"Top_", "pant_", "Shoes_", "Bag_"},
                                    [&](const char* Kind) { return Slot.starts_with(Kind); });
    });
    return Worn;
}

void Put_On(Child& Kid, std::initializer_list<std::string> Thumbs)
{
    for (const std::string& Thumb : Thumbs) {
        // Taps 15 units right of the thumbnail's middle; value() throws if the thumbnail is not on
        // the screen. The wait below is needed because a tap right after another is ignored.
        Kid.Tap(Kid.See("DV_" + Thumb + ".png").value().At + Vec2{15, 0});
        Kid.Wait(0.3);
    }
}

TEST(Dress_Up, Every_Thumbnail_Puts_On_Its_Own_Garment_And_The_Level_Ends_Once)
{
    Child Kid(At_Level(1));
    // The first round already completes all four kinds. The other four change every garment again,
    // and still the level may report its end just once.
    for (int Number = 5; Number >= 1; --Number) {
        const auto Its = [&](const char* Format) { return Numbered(Format, Number); };
        Put_On(Kid, {Its("Top_Thumb_%d"), Its("Pant_Thumb_%d"), Its("Shoes_Thumb_%d"), Its("Bag_Thumb_%d")});
        EXPECT_THAT(Outfit(Kid),
                    UnorderedElementsAre(Its("Top_%d_1"), Its("pant_%d_2"), Its("Shoes_%d"), Its("Bag_%d")));
    }
    EXPECT_EQ(Kid.Heard("View_Done_Particle.mp3"), 1);
    EXPECT_THAT(Kid.Names(Game_Event::Analytics_Event), ElementsAre("Dressup_View_Start", "Dressup_View_End"));
}

TEST(Dress_Up, Arrow_Comes_Two_Seconds_After_The_Fourth_Kind_And_A_Hasty_Tap_Does_Not_Count)
{
    Child Kid(At_Level(1));
    Kid.Wait(1.1);
    Kid.Tap(Kid.Hand().value());
    // Comes with no wait after the tap on the hinted top, so the bag stays Bag_1 while the top has
    // changed.
    Kid.Tap("DV_Bag_Thumb_3.png");
    Kid.Wait(0.3);
    EXPECT_THAT(Outfit(Kid), UnorderedElementsAre("Top_2_1", "pant_1_2", "Shoes_1", "Bag_1"));
    // Shoes twice still make one kind: with the top that is three of four, so three seconds bring
    // no arrow.
    Put_On(Kid, {"Pant_Thumb_2", "Shoes_Thumb_2", "Shoes_Thumb_3"});
    Kid.Wait(3);
    EXPECT_FALSE(Kid.See("STN_Back_Button.png"));

    const Seconds Tapped = Kid.Time();
    Kid.Tap("DV_Bag_Thumb_3.png");
    ASSERT_TRUE(Kid.Wait_Until([&] { return Kid.See("STN_Back_Button.png").has_value(); }, 3));
    EXPECT_NEAR(Kid.Time() - Tapped, 2, 0.05);
}

TEST(Dress_Up, Outfit_Survives_A_Restart_Even_If_Chosen_Under_The_Exit_Popup)
{
    const Scratch_Folder Folder;
    Headless_Options Options = At_Level(1);
    Options.Settings = Folder / "settings.json";
    std::string Stored;
    {
        Child Kid(Options);
        Put_On(Kid, {"Pant_Thumb_4", "Shoes_Thumb_5", "Bag_Thumb_2"});
        Kid.Back();
        Kid.Wait(1);
        Put_On(Kid, {"Top_Thumb_3"});
        Stored = Folder.Read("settings.json"); // as if the app were killed now
    }
    // The settings were read before the first child was destroyed and go into a second file, so
    // nothing it writes on its way out can help this one.
    Child Kid({.Settings = Folder.Write("killed.json", Stored)});
    Launch_To_List(Kid);
    Choose_Level(Kid, 1);
    EXPECT_THAT(Outfit(Kid), UnorderedElementsAre("Top_3_1", "pant_4_2", "Shoes_5", "Bag_2"));
}

TEST(Dress_Up, Arrows_Lead_Through_The_Shops_And_Back_In_The_Chosen_Outfit)
{
    Child Kid(At_Level(1));
    Play_To_Scene(Kid, "Fruit_Collection_View");
    const auto Chosen = Outfit(Kid);
    // Makes sure that play changed the top; otherwise keeping the outfit through the shops would
    // prove little.
    EXPECT_THAT(Chosen, testing::Not(testing::Contains("Top_1_1")));
    Play_To_Scene(Kid, "Toy_Collection_View");
    Kid.Wait_For_Scene("Toy_Collection_View");
    for (const char* Before : {"Food_Collection_View", "Fruit_Collection_View", "Dressup_View"}) {
        EXPECT_EQ(Outfit(Kid), Chosen);
        EXPECT_EQ(Kid.See("STN_Back_Button.png").value().At, Vec2(50, 90));
        Kid.Tap(Vec2{50, 90});
        Kid.Tap(Vec2{50, 90}); // a double tap goes back by one
        Kid.Wait_For_Scene(Before);
    }
    EXPECT_EQ(Outfit(Kid), Chosen);
    EXPECT_FALSE(Kid.See("STN_Back_Button.png"));

    // Forgets the scenes shown so far, so the list below holds just those of the second way
    // through.
    Kid.Events.clear();
    Play_Level(Kid);
    EXPECT_THAT(Kid.Names(Game_Event::Scene_Shown),
                ElementsAre("Fruit_Collection_View", "Food_Collection_View", "Toy_Collection_View"));
}

} // namespace
} // namespace tindrel
