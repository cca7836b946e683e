/*
 * Plays a level by turns rightly and at random. Each round picks a frame time, lets the player of
 * the scene go on until it is broken off, and then makes up to twelve random gestures. A
 * broken-off move can leave the finger down, so gestures start from either state. Fiddle returns
 * when the level is over or the rounds are used up, and checks nothing itself: failures come as
 * exceptions from the play.
 */
#include "shell/globals.h"
#include "tests/support/play.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr int Most_Rounds = 150;
constexpr std::array Frame_Times{1.0 / 120, 1.0 / 60, 1.0 / 60, 1.0 / 30, 0.1};

class Fiddler final
{
public:
    Fiddler(Child& Who, unsigned Seed) : Kid(Who), Dice(Seed) {}

    void Round()
    {
        Kid.Frame_Time = Frame_Times[Dice.between(0, Frame_Times.size() - 1)];
        // Right play is broken off at a random moment, or just as it earns a sound: that is when steps end.
        const Seconds End = Kid.Time() + Dice.real(0.2, 8);
        // Counts events of every kind, so play may also stop at something other than a sound.
        const std::size_t Enough = Kid.Events.size() + Dice.between(1, 12);
        Play_Until_Frame(Kid, [&] { return Kid.Time() >= End || Kid.Events.size() >= Enough || Level_Is_Over(Kid); });
        for (int Left = Dice.between(1, 12); Left > 0 && !Level_Is_Over(Kid); --Left)
            Gesture();
    }

private:
    Vec2 Within(const Rect& Box) { return {Dice.real(Box.x, Box.right()), Dice.real(Box.y, Box.top())}; }

    // Of the ten draws two go to the hand, one to the last press, one anywhere and six into
    // something seen.
    Vec2 Somewhere()
    {
        const int Kind = Dice.between(1, 10);
        if (Kind <= 2)
            return Kid.Hand().value_or(Kid.Finger());
        if (Kind == 3)
            return Last_Down;
        const std::vector<Seen> Things = Kid.See_All();
        if (Kind == 4 || Things.empty())
            return Within({0, 0, Design_Size.width, Design_Size.height});
        return Within(Things[Dice.between(0, static_cast<int>(Things.size()) - 1)].Box);
    }

    bool Leaves_Level(Vec2 Point) const
    {
        // Clamped as Child::Down does it, so that the point tested is the one touched.
        Point = {std::clamp(Point.x, 0.0, Design_Size.width), std::clamp(Point.y, 0.0, Design_Size.height)};
        for (const char* Way_Out : {"YesBtn.png", "STN_Back_Button.png", "LC_*"})
            for (const Seen& Button : Kid.See_All(Way_Out))
                if (Button.Box.contains(Point))
                    return true;
        return false;
    }

    // With the finger still down this is a second finger.
    void Press()
    {
        if (const Vec2 Point = Somewhere(); !Leaves_Level(Point))
            Kid.Down(Last_Down = Point);
    }

    // Out of 40 draws: 12 taps, 6 presses held, 10 slides, 7 lifts, 4 waits and 1 Back. A press
    // that Leaves_Level refuses sends no touch, but the lift of a tap still follows.
    void Gesture()
    {
        const int Kind = Dice.between(1, 40);
        if (Kind <= 12) {
            Press();
            Kid.Up();
        } else if (Kind <= 18) {
            Press();
        } else if (Kind <= 28) {
            if (!Kid.Is_Down())
                Press();
            const Vec2 Goal = Somewhere();
            Kid.Slide_To(Goal, Dice.real(0, 0.5));
        } else if (Kind <= 35) {
            Kid.Up();
        } else if (Kind <= 39) {
            Kid.Wait(Dice.real(0, 0.8));
        } else {
            Kid.Back();
        }
    }

    Child& Kid;
    Chance Dice;
    Vec2 Last_Down;
};

} // namespace

void Fiddle(Child& Kid, unsigned Seed)
{
    Fiddler Fingers(Kid, Seed);
    for (int Round = 0; Round < Most_Rounds && !Level_Is_Over(Kid); ++Round)
        Fingers.Round();
    // The rounds leave a random frame time behind, which would carry over into later play.
    Kid.Frame_Time = Headless_Game::Sixtieth;
}

} // namespace tindrel
