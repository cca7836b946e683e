// The driver, run as a program, the way that scripts rely on it.
#include "tests/host/programs.h"
#include "tests/host/screenshot.h"

namespace tindrel {
namespace {

using Json = nlohmann::json;

Outcome Drive(const std::string& Options, const std::string& Commands)
{
    return Run_Program(Drive_Program + Options, Commands);
}

// Gives the first match. Nodes don't all have the same keys, so the key is looked for before it is
// compared. Throwing fails the test with the name of what was missing.
Json Node_With(const Json& Dump, const std::string& Key, const Json& Value)
{
    for (const Json& Node : Dump.at("nodes")) {
        if (Node.contains(Key) && Node[Key] == Value)
            return Node;
    }
    throw std::runtime_error("no node whose " + Key + " is " + Value.dump());
}

TEST(Driver, AnswersEveryCommandOnTheVirtualClock)
{
    // Nine commands and one empty line, which gets no answer.
    const Outcome Result = Drive("", "wait 0.5\ndown 1 2\nmove 3 4\n\nup 3 4\nback\ndump\nwait 5\ndump\nwait 5");
    ASSERT_EQ(Result.Status, 0) << Result.Errors;

    // Times are in seconds at 60 frames each; rounding brings back whole frame numbers. Half a
    // second is 30 frames, each touch or back key takes one more, and a dump takes none, so 34
    // comes twice. Five seconds then add 300.
    std::vector<long> Frames;
    for (const Json& Done : Result.Events("done"))
        Frames.push_back(std::lround(Done.at("t").get<double>() * 60));
    EXPECT_EQ(Frames, (std::vector<long>{30, 31, 32, 33, 34, 34, 334, 334, 634}));
    EXPECT_EQ(Result.Events().back().at("event"), "done");
    EXPECT_EQ(Result.Events("music").at(0), R"({"event":"music","t":0,"file":"MainBgSound.mp3","loop":true})"_json);
    EXPECT_EQ(Result.Events("scene").at(0).at("name"), "Loading_Screen");
    EXPECT_EQ(Result.Events("scene").at(1).at("name"), "MainScreen");
    EXPECT_TRUE(std::ranges::any_of(Result.Events("java"), [](const Json& Call) {
        return Call.at("method") == "firebaseEvent" && Call.at("args") == Json{"Below60"};
    }));

    // The second dump, at frame 334, still shows the loading screen. The bar's percentage isn't
    // fixed here; the label only has to show the same number.
    const Json Loading = Result.Events("dump").at(1);
    const int Percent = Node_With(Loading, "file", "GCV_Progress_Up.png").at("percent");
    EXPECT_EQ(Node_With(Loading, "text", std::to_string(Percent) + '%').at("at"), (Json{320, 318}));
}

TEST(Driver, OptionsReachTheGame)
{
    const Scratch_Folder Folder;
    const Outcome Title = Drive("--scene MainScreen --window 384x512 --set Click_LVL=3 --set Sub_Selected_Level=2 "
                                "--answer Show_Level_call:0=14,13,12,11,10,9,8,7,6,5,4,3,2,1 "
                                "--answer Show_Level_call:2=true,no,true --settings " +
                                    Folder / "store",
                                "wait 4\ndump\nshot " + Folder / "a shot.png");
    ASSERT_EQ(Title.Status, 0) << Title.Errors;
    // Starting at the title skips the loading screen, so there is one scene event and no more.
    EXPECT_EQ(Title.Events("scene").size(), 1u);

    const Json Dump = Title.Events("dump").at(0);
    EXPECT_EQ(Dump.at("scene"), "MainScreen");
    EXPECT_EQ(Dump.at("input"), true);
    const Json& Globals = Dump.at("globals");
    EXPECT_EQ(Globals.at("Click_LVL"), 3);
    EXPECT_EQ(Globals.at("Sub_Selected_Level"), 2);
    // The first answer lists the levels and the other holds a flag for each of its first three
    // places. Only the first and third are true, which leaves 14 and 12.
    EXPECT_EQ(Globals.at("Show_Lvl_Thumb"), (Json{14, 12}));
    EXPECT_NEAR(Globals.at("Max_Gap_WIDTH"), 106, 0.01);
    // On the screen, so after the title's own scale.
    EXPECT_NEAR(Node_With(Dump, "file", "MS_Play.png").at("at").at(0), 320 - 93 * 0.7512, 0.01);
    EXPECT_FALSE(Node_With(Dump, "file", "Mom_Dressup.json").at("slots").empty());

    // The name has a space in it, so the shot command must take the rest of its line as one path.
    // The picture has the size given by the window option.
    const Screenshot Shot(Folder / "a shot.png");
    EXPECT_EQ(std::pair(Shot.Width(), Shot.Height()), std::pair(384, 512));
    // The settings are read once the program has ended, so this also shows that they reached the
    // disk.
    EXPECT_EQ(Json::parse(Folder.Read("store")).at("First_Time"), true);
}

TEST(Driver, TheSameSeedGivesTheSameOutput)
{
    std::string Commands;
    // Dumps spread over 50 seconds give random choices time to show in the output.
    for (int Round = 0; Round < 10; ++Round)
        Commands += "wait 5\ndump\n";
    const std::string First = Drive("--scene MainScreen --seed 7", Commands).Output;
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long outputs.
    EXPECT_TRUE(Drive("--scene MainScreen --seed 7", Commands).Output == First);
    // Without a difference here, the check above would pass even if the seed were ignored.
    EXPECT_FALSE(Drive("--scene MainScreen --seed 8", Commands).Output == First);
}

TEST(Driver, RefusesBadOptionsAndCommands)
{
    // Each option is paired with the part of it that the complaint has to name.
    const std::pair<const char*, const char*> Options[]{{"--fast", "--fast"},
                                                        {"--scene Nowhere", "Nowhere"},
                                                        {"--set Direction=1", "Direction"},
                                                        {"--set Click_LVL=x", "LVL=x"},
                                                        {"--answer bannerHeight", "bannerHeight"},
                                                        {"--window 640", "640"},
                                                        {"--seed -1", "-1"},
                                                        {"--seed", "--seed"}};
    for (const auto& [Option, Culprit] : Options)
        Expect_Refusal(Drive(Option, "dump\n"), 2, Culprit);

    // Unknown words, missing, surplus, negative, infinite and non-numeric arguments, and a path
    // that can't be written.
    for (const std::string Command : {"jump", "wait", "wait -1", "wait inf", "down 1", "up 1 2 3", "move a b",
                                      "dump all", "shot", "shot /no/such.png"}) {
        const Outcome Result = Drive("", "wait 0\n" + Command + "\nwait 0\n");
        Expect_Refusal(Result, 2, Command);
        // Only the wait before the bad command is answered. The one after it isn't, so the driver
        // stops at the first fault.
        EXPECT_EQ(Result.Events("done").size(), 1u) << Command;
    }
}

} // namespace
} // namespace tindrel
