/*
 * Plays the bubble boards, counting pops by their sounds and finding the bubbles still raised by
 * their picture names. The tests tap or slide over those places and check single pops, the rhythm
 * of praise, and a full run of five boards, both sides each. The full run also measures how long
 * input stays locked between sides and boards.
 */
#include "tests/support/play.h"

#include <gmock/gmock.h>
#include <map>

namespace tindrel {
namespace {

struct Pop_It : testing::Test
{
    Child Kid{At_Level(11)};

    int Pops() const { return Kid.Heard("Popit_Tap_SFX_*"); }

    std::vector<Vec2> Raised() const
    {
        std::vector<Vec2> Places;
        // The board's own picture matches the pattern too, so the bubbles are picked out by
        // "_Pop_" in the name.
        for (const Seen& Piece : Kid.See_All("PIG_Shape*"))
            if (Piece.File.find("_Pop_") != std::string::npos)
                Places.push_back(Piece.At);
        return Places;
    }

    void Tap_All()
    {
        // The places are gathered once before the first tap, so bubbles that pop on the way do not
        // disturb the loop.
        for (const Vec2 Place : Raised()) {
            Kid.Wait(0.15);
            Kid.Tap(Place);
        }
    }

    Seconds Time_Without_Input()
    {
        // The wait gives up after 8 seconds, which leaves room for the longest lock expected
        // below, 0.52 + 2 + 4 = 6.52.
        const Seconds Start = Kid.Time();
        Kid.Wait_Until([] { return director().takes_input(); }, 8);
        return Kid.Time() - Start;
    }
};

TEST_F(Pop_It, Bubble_Pops_Once_And_Not_Under_The_Popup)
{
    const std::vector<Vec2> Places = Raised();
    Kid.Tap(Places[0]);
    Kid.Wait(0.2);
    Kid.Tap(Places[0]);
    EXPECT_EQ(Pops(), 1);
    EXPECT_EQ(Kid.Peek_All("PopitSmash.png").size(), 0);

    Kid.Back();
    Kid.Wait(1);
    Kid.Drag(Places[1], Places[4]);
    EXPECT_EQ(Pops(), 1);
}

TEST_F(Pop_It, Praises_Every_Fifth_Tap_But_Only_Every_Fifteenth_Pop_Of_A_Slide)
{
    const std::vector<Vec2> Places = Raised();
    for (int Each = 0; Each < 15; ++Each) {
        Kid.Wait(0.15);
        // The first six bubbles are pressed and the rest are slid over. The fifth press brings the
        // first praise; the tenth pop falls within the slide and brings none, and the fifteenth
        // brings the second.
        Each < 6 ? Kid.Down(Places[Each]) : Kid.Move(Places[Each]);
        EXPECT_EQ(Pops(), Each + 1);
        EXPECT_EQ(Kid.Praises(), (Each >= 4) + (Each >= 14));
    }
}

TEST_F(Pop_It, Five_Boards_Are_Popped_On_Both_Sides_And_The_List_Follows)
{
    std::map<std::string, std::size_t> Played;
    for (int Board = 1; Board <= 5; ++Board) {
        const std::vector<Vec2> Front = Raised();
        Played[Kid.See("PIG_Shape_*").value().File] = Front.size();
        Tap_All();
        EXPECT_NEAR(Time_Without_Input(), 0.7, 0.05);

        const std::vector<Vec2> Back = Raised();
        ASSERT_EQ(Back.size(), Front.size());
        // The back is the front mirrored about x = 315, so a bubble at 200 turns up at 430.
        EXPECT_NEAR(Back[0].x, 2 * 315 - Front[0].x, 0.01);
        Kid.Tap(Back[0]);
        Kid.Wait(0.15);
        EXPECT_NEAR(Raised()[0].x, Back[1].x, 0.01) << "not the bubble under the finger";
        Tap_All();
        // After the last board: the level's end, and the list's own lock while its thumbnails pop in.
        EXPECT_NEAR(Time_Without_Input(), Board < 5 ? 0.52 + 0.54 : 0.52 + 2 + 4, 0.06);
    }
    using testing::Pair;
    // The map sorts by file name, so the expected list holds whatever order the boards were played
    // in.
    EXPECT_THAT(Played, testing::ElementsAre(Pair("PIG_Shape_1.png", 24), Pair("PIG_Shape_2.png", 19),
                                             Pair("PIG_Shape_3.png", 27), Pair("PIG_Shape_4.png", 24),
                                             Pair("PIG_Shape_5.png", 29)));
    EXPECT_EQ(Kid.Scene(), "LevelScreen");
    EXPECT_EQ(Kid.Count(Game_Event::Analytics_Event, "PopIt_Game_End"), 1);
}

} // namespace
} // namespace tindrel
