/*
 * Plays levels from start to finish through a Child. Each Enrolled object adds a Player to one
 * shared list, and Make_Move uses the one for the running scene once popups, the settings fan and
 * arrows are dealt with. The functions that play repeat Make_Move until their condition holds or
 * the time is up. Choose_Level and Leave_To_List join the levels together by way of the level
 * list.
 */
#include "tests/support/play.h"

#include "shell/level_table.h"
#include "shell/mechanics/props.h"

#include <algorithm>
#include <utility>

namespace tindrel {
namespace {

// No level takes a child who knows her way this long.
constexpr Seconds Patience = 600;

std::vector<Player>& Roll()
{
    // Built on the first call, so Enrolled objects constructed before main find it ready, whatever
    // the order of their files.
    static std::vector<Player> All;
    return All;
}

// The back arrow has the same picture, but stands on the left.
std::optional<Seen> Next_Arrow(const Child& Kid)
{
    for (const Seen& Arrow : Kid.See_All("STN_Back_Button.png"))
        if (Arrow.At.x > Screen_Middle.x)
            return Arrow;
    return std::nullopt;
}

bool Has_Shop_Ahead()
{
    return Selected_Level == 1 && Sub_Selected_Level < 4;
}

bool Fan_Is_Open(const Child& Kid)
{
    const auto Settings = Kid.See("Settings.png");
    const auto Switch = Kid.See("BT_O*");
    // Folded switches lie at the place of Settings.png, so a distance between them shows that the
    // fan is open.
    return Settings && Switch && (Settings->At - Switch->At).length() > 1;
}

} // namespace

Enrolled::Enrolled(Player Newcomer)
{
    Roll().push_back(std::move(Newcomer));
}

const std::vector<Player>& Players()
{
    return Roll();
}

Headless_Options At_Level(int Level, std::string Scene)
{
    return {.Scene = Scene.empty() ? std::string(Level_Head_Name(Level)) : std::move(Scene),
            .Level = Level,
            .Sub_Level = 1,
            .List_Place = Level};
}

void Launch_To_List(Child& Kid)
{
    Kid.Wait_For_Scene("MainScreen");
    Kid.Wait(3.5);
    Kid.Tap("MS_Play.png");
    Kid.Wait_For_Scene("LevelScreen");
}

void Choose_Level(Child& Kid, int Level)
{
    Kid.Wait_For_Scene("LevelScreen");
    Kid.Wait(2); // the sheet is still scrolling back to its top
    const std::string Thumb = Numbered("LS_Level_Thumb_%d.png", Level);
    for (int Swipes = 0; Swipes < 12; ++Swipes) {
        // A thumb whose middle is at 20 or lower is barely in view at the bottom, so another swipe
        // brings it up first.
        if (const auto Found = Kid.See(Thumb); Found && Found->Middle().y > 20) {
            Kid.Tap(Found->Middle());
            return Kid.Wait_For_Scene(Level_Head_Name(Level));
        }
        Kid.Down({320, 400});
        Kid.Slide_To({320, 750});
        Kid.Wait(0.3);
        Kid.Up();
        Kid.Wait(0.5);
    }
    throw std::runtime_error("cannot scroll to " + Thumb);
}

bool Level_Is_Over(const Child& Kid)
{
    // In level 1 the next arrow does not end the level while the sub-level is below 4, as
    // Make_Move still has to follow it.
    return Kid.Scene() == "LevelScreen" || Kid.See("BT_LCPopup.png") || (Next_Arrow(Kid) && !Has_Shop_Ahead());
}

void Make_Move(Child& Kid)
{
    // Play_Until_Frame can break a move off with the finger down.
    if (Kid.Is_Down())
        Kid.Up();
    const auto Own = std::ranges::find(Players(), Kid.Scene(), &Player::Scene);
    if (Own == Players().end())
        throw std::runtime_error("no player for " + Kid.Scene());

    // Whatever stands in the way is cleared first, one thing a call; the player's own move comes
    // only when nothing is left.
    if (!director().takes_input())
        Kid.Frame();
    else if (Kid.See("NoBtn.png"))
        Kid.Tap("NoBtn.png");
    else if (Fan_Is_Open(Kid))
        Kid.Tap("Settings.png");
    else if (const auto Arrow = Next_Arrow(Kid); Arrow && Has_Shop_Ahead()) {
        Kid.Tap(Arrow->Middle());
        Kid.Wait(0.6);
    } else
        Own->Move(Kid);
    // Time has to pass in each call, or a move that does nothing would keep Play_Until from
    // reaching its limit.
    Kid.Wait(0.1);
}

void Copy_The_Hand(Child& Kid)
{
    const auto Way = Kid.Watch_Hand();
    if (!Way)
        return;
    const Vec2 From = Kid.On_Hand(Way->first);
    // Exact comparison works because Watch_Hand returns one point twice for a tap.
    if (Way->first == Way->second)
        Kid.Tap(From);
    else
        Kid.Drag(From, Kid.Let_Go_At(From, Kid.On_Hand(Way->second)));
}

void Carry_What_The_Hand_Taps(Child& Kid)
{
    if (const auto Thing = Kid.Hand())
        Kid.Carry_To_Hand(Kid.On_Hand(*Thing));
}

void Play_Until(Child& Kid, const Child::Condition& Done)
{
    for (const Seconds End = Kid.Time() + Patience; !Done(); Make_Move(Kid))
        if (Kid.Time() > End)
            throw std::runtime_error("stuck in " + Kid.Scene());
}

void Play_Until_Frame(Child& Kid, const Child::Condition& Done)
{
    struct Reached
    {
    };
    const Callback Before = Kid.After_Frame;
    // Done is tested after each frame, so a state that lasts a single frame is not missed between
    // moves. The throw leaves a move halfway, so the finger may still be down afterwards.
    Kid.After_Frame = [&] {
        if (Before)
            Before();
        if (Done())
            throw Reached{};
    };
    try {
        Play_Until(Kid, Done);
    } catch (const Reached&) {
    }
    Kid.After_Frame = Before;
}

void Play_Until_Seen(Child& Kid, std::string_view File)
{
    Play_Until_Frame(Kid, [&] { return Kid.See(File).has_value(); });
}

void Play_To_Picture(Child& Kid, std::string_view File)
{
    Play_Until_Seen(Kid, File);
    Kid.Up();
}

void Play_To_Scene(Child& Kid, std::string_view Scene)
{
    Play_Until_Frame(Kid, [&] { return Kid.Scene() == Scene; });
    if (Kid.Is_Down())
        Kid.Up();
}

void Play_Level(Child& Kid)
{
    Play_Until(Kid, [&] { return Level_Is_Over(Kid); });
}

void Leave_To_List(Child& Kid)
{
    if (Kid.Is_Down())
        Kid.Up();
    // Back brings up the question on one try, and Yes answers it on the next.
    for (int Tries = 0; Tries < 10 && Kid.Scene() != "LevelScreen"; ++Tries) {
        Kid.Wait(0.6);
        if (Kid.See("LC_Level.png"))
            Kid.Tap("LC_Level.png");
        else if (Kid.See("YesBtn.png"))
            Kid.Tap("YesBtn.png");
        else
            Kid.Back();
    }
    Kid.Wait_For_Scene("LevelScreen");
}

void Play_All_Levels(Child& Kid)
{
    for (int Level = 1; Level <= Total_Level; ++Level) {
        Choose_Level(Kid, Level);
        Play_Level(Kid);
        Leave_To_List(Kid);
    }
}

} // namespace tindrel
