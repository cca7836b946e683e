/*
 * Drives a headless game as a player would and reads back what is on the screen. Looking walks the
 * nodes of the running scene and copies them into Seen values, which do not follow later changes.
 * Waiting and touching pass through Frame, which advances the game, throws on missing assets and
 * calls the hooks. Touches share Finger_At, so a slide or a lift goes on from the last touch. Game
 * events arrive through Note, even while Game is being constructed.
 */
#include "tests/support/Child.h"

#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/globals.h"
#include "shell/platform/BridgeClass.h"

#include <algorithm>
#include <filesystem>
#include <numbers>

namespace tindrel {
namespace {

constexpr Rect Screen{0, 0, Design_Size.width, Design_Size.height};
constexpr double Rubbing_Speed = 600;

// A lone '*' matches everything, as its prefix is empty. A star elsewhere is an ordinary
// character.
bool Matches(std::string_view Name, std::string_view Pattern)
{
    return Pattern.ends_with('*') ? Name.starts_with(Pattern.substr(0, Pattern.size() - 1)) : Name == Pattern;
}

Vec2 On_Screen(Vec2 Point)
{
    return {std::clamp(Point.x, 0.0, Screen.width), std::clamp(Point.y, 0.0, Screen.height)};
}

Headless_Options Completed(Headless_Options Options, std::function<void(const Game_Event&)> On_Event)
{
    if (Options.Asset_Folder.empty())
        Options.Asset_Folder = TINDREL_ASSETS;
    Options.On_Event = std::move(On_Event);
    return Options;
}

} // namespace

// The lambda keeps this, so a Child must stay where it was made.
Child::Child(Headless_Options Options)
    : Game(Completed(std::move(Options), [this](const Game_Event& Event) { Note(Event); }))
{
}

// Missing assets are only gathered here, as events also come during construction; the next Frame
// throws with the whole list.
void Child::Note(const Game_Event& Event)
{
    Events.push_back(Event);
    if (Event.What == Game_Event::Missing)
        Missing += ' ' + Event.Name;
}

std::vector<Seen> Child::Look(std::string_view File, bool Hidden_Too) const
{
    std::vector<Seen> Found;
    Node& Root = *director().running_scene();
    Root.visit([&](Node& Each) {
        if (!Hidden_Too && (Each.opacity() == 0 || !Each.shown()))
            return;
        const auto* Picture = dynamic_cast<const Sprite*>(&Each);
        const auto* Figure = Picture ? nullptr : dynamic_cast<const Skeleton*>(&Each);
        if (!Picture && !Figure)
            return;
        const std::string& Its_File = Picture ? Picture->file() : Figure->file();
        if (!Matches(Its_File, File) || (!Hidden_Too && !Each.screen_box().meets(Screen)))
            return;

        Seen& Thing = Found.emplace_back(Seen{Its_File, Each.position_in(Root), Each.screen_box(), Each.opacity(),
                                              Each.colour(), Each.rotation(), Each.shown()});
        if (const auto* Filling = dynamic_cast<const Bar*>(&Each))
            Thing.Percent = Filling->percent();
        if (const auto* Words = dynamic_cast<const Label*>(&Each))
            Thing.Text = Words->text();
        if (Figure) {
            Thing.Animation = Figure->animation();
            Thing.Slots = Figure->shown_slots();
        }
    });
    return Found;
}

std::vector<Seen> Child::See_All(std::string_view File) const
{
    return Look(File, false);
}

std::vector<Seen> Child::Peek_All(std::string_view File) const
{
    return Look(File, true);
}

std::optional<Seen> Child::See(std::string_view File) const
{
    const std::vector<Seen> All = See_All(File);
    return All.empty() ? std::nullopt : std::optional(All.back());
}

std::optional<Vec2> Child::Hand() const
{
    const auto Pointing = See("Hand_Indication.png");
    // At is the fingertip. A hand whose picture still meets the screen does not count once its tip
    // is off it.
    return Pointing && Screen.contains(Pointing->At) ? std::optional(Pointing->At) : std::nullopt;
}

std::optional<std::pair<Vec2, Vec2>> Child::Watch_Hand()
{
    const auto First = Hand();
    if (!First)
        return std::nullopt;
    Wait(0.6);
    if (const auto Later = Hand(); Later && (*Later - *First).length() < 1)
        return std::pair{*First, *First};

    // A sliding hand fades where its way ends, and comes back where it starts.
    Vec2 End = *First;
    // Asked once a frame, this keeps the last place of the hand in End. The first look may have
    // caught the hand halfway, so the start is read only when it comes back.
    const auto Has_Faded = [&] {
        const auto Now = Hand();
        End = Now.value_or(End);
        return !Now;
    };
    if (!Wait_Until(Has_Faded, 2) || !Wait_For_Hand(1.5))
        return std::nullopt;
    return std::pair{*Hand(), End};
}

std::optional<std::pair<Vec2, Vec2>> Child::Watch_Swing()
{
    std::vector<Vec2> Seen_At;
    // The turning points are the extremes in x of up to two seconds of samples, one a frame, so a
    // whole swing has to fit in that time.
    for (const Seconds End = Time() + 2; Time() < End && Hand(); Frame())
        Seen_At.push_back(*Hand());
    if (Seen_At.empty())
        return std::nullopt;
    const auto [Left, Right] = std::ranges::minmax(Seen_At, {}, &Vec2::x);
    return std::pair{Left, Right};
}

Vec2 Child::On_Hand(Vec2 Tip) const
{
    const auto Pointing = See("Hand_Indication.png");
    if (!Pointing || Aiming.Up_The_Finger == 0)
        return Tip;
    // Unturned, the finger runs from the tip at the picture's top-left corner down and to the right.
    const Vec2 Unturned{0.6, -0.8};
    const double Turn = Pointing->Rotation * std::numbers::pi / 180; // clockwise
    // A clockwise turn with y upwards: at 90 degrees (0.6, -0.8) becomes (-0.8, -0.6), so with
    // Up_The_Finger at 10 a tip at (300, 400) is touched at (292, 394).
    const Vec2 Along{Unturned.x * std::cos(Turn) + Unturned.y * std::sin(Turn),
                     -Unturned.x * std::sin(Turn) + Unturned.y * std::cos(Turn)};
    return On_Screen(Tip + Along * Aiming.Up_The_Finger);
}

Vec2 Child::Let_Go_At(Vec2 From, Vec2 End) const
{
    const Vec2 Way = End - From;
    if (Way.length() < 1)
        return End;
    // From (100, 100) to (100, 300), 20 past the end is (100, 320), and -20 is (100, 280). The
    // check above keeps a zero length out of the division.
    return On_Screen(End + Way * (Aiming.Past_The_End / Way.length()));
}

Vec2 Child::Spot(Vec2 In_Scene) const
{
    return {In_Scene.x, In_Scene.y * BridgeClass::scaleMyView()};
}

std::string Child::Scene() const
{
    return director().running_scene()->name();
}

// After_Frame comes last because it may throw to break off play, as in Play_Until_Frame; the frame
// is complete by then.
void Child::Frame()
{
    if (Before_Frame)
        Before_Frame();
    Game.Frame(Frame_Time);
    if (!Missing.empty())
        throw std::runtime_error("missing assets:" + Missing);
    Take_Shot_If_Due();
    if (After_Frame)
        After_Frame();
}

void Child::Take_Shot_If_Due()
{
    static const char* const Folder = std::getenv("TINDREL_SHOTS");
    static const char* const Every = std::getenv("TINDREL_SHOT_EVERY");
    // Next_Shot stays put during a scene change, so a shot that falls due then is taken on the
    // first frame after it.
    if (!Folder || Time() < Next_Shot || director().changing())
        return;
    Next_Shot = Time() + (Every ? std::atof(Every) : 3);
    std::filesystem::create_directories(Folder);
    // Pads to five digits so that names sort by time: 12.3 seconds gives 100123, then 00123.
    const std::string Tenths = std::to_string(100000 + std::lround(Time() * 10)).substr(1);
    director().save_screen(Design_Size, std::string(Folder) + '/' + Scene() + '_' + Tenths + ".png");
}

void Child::Wait(Seconds Length)
{
    Wait_Until([] { return false; }, Length);
}

bool Child::Wait_Until(const Condition& Done, Seconds Limit)
{
    // The 1e-6 absorbs rounding in summed frame times, which could cost an extra frame. Done is
    // asked before the time, so it still counts on the last frame.
    for (const Seconds End = Time() + Limit - 1e-6; !Done(); Frame())
        if (Time() >= End)
            return false;
    return true;
}

bool Child::Wait_For_Hand(Seconds Limit)
{
    return Wait_Until([this] { return Hand().has_value(); }, Limit);
}

void Child::Wait_For_Scene(std::string_view Name, Seconds Limit)
{
    if (!Wait_Until([&] { return Scene() == Name && director().takes_input(); }, Limit))
        throw std::runtime_error("waited for " + std::string(Name) + " to take touches, in " + Scene());
}

void Child::Down(Vec2 Point)
{
    Finger_Down = true;
    director().touch_down(0, Finger_At = On_Screen(Point));
    Frame();
}

void Child::Move(Vec2 Point)
{
    director().touch_move(0, Finger_At = On_Screen(Point));
    Frame();
}

void Child::Slide_To(Vec2 Point, Seconds Length)
{
    const Vec2 From = Finger_At;
    // 0.3 seconds at 1/60 makes 18 moves; a length of 0 still makes one, straight to Point.
    const long Moves = std::max(1L, std::lround(Length / Frame_Time));
    for (long Made = 1; Made <= Moves; ++Made)
        Move(From + (Point - From) * (static_cast<double>(Made) / static_cast<double>(Moves)));
}

void Child::Up()
{
    Finger_Down = false;
    director().touch_up(0, Finger_At);
    Frame();
}

void Child::Tap(Vec2 Point)
{
    Down(Point);
    Up();
}

void Child::Tap(std::string_view File)
{
    const auto Thing = See(File);
    if (!Thing)
        throw std::runtime_error("there is no " + std::string(File) + " to tap in " + Scene());
    Tap(Thing->Middle());
}

void Child::Drag(Vec2 From, Vec2 To, Seconds Length)
{
    Down(From);
    Slide_To(To, Length);
    Up();
}

void Child::Carry_To_Hand(Vec2 From)
{
    Down(From);
    // The hand is read after the press, for it may point elsewhere once something is held. If none
    // comes, the finger lifts where it went down.
    if (Wait_For_Hand(0.5))
        Slide_To(Let_Go_At(From, On_Hand(*Hand())));
    Up();
}

// Neither presses nor lifts: that is left to the caller. Round must not be empty, for it is
// indexed and its size is a divisor.
bool Child::Rub(const std::vector<Vec2>& Round, const Condition& Done, Seconds Limit)
{
    const Seconds End = Time() + Limit;
    for (std::size_t Next = 0; !Done();) {
        if (Time() >= End)
            return false;
        // The goal is clamped as Move clamps the finger, or a point off the screen would never be
        // reached.
        const Vec2 Way = On_Screen(Round[Next]) - Finger_At;
        const double Stride = Rubbing_Speed * Frame_Time;
        // At 1/60 second a stride is 10 units, so 25 units take steps of 10, 10 and 5. Arriving
        // also covers a zero distance, which could not be divided by.
        const bool Arrives = Way.length() <= Stride;
        Move(Finger_At + Way * (Arrives ? 1 : Stride / Way.length()));
        Next = (Next + Arrives) % Round.size();
    }
    return true;
}

bool Child::Scrub(const Rect& Area, const Condition& Done, Seconds Limit, double Row_Gap)
{
    std::vector<Vec2> Round;
    // Each row is rubbed from left to right, with a slanting way back to the next: a height of 60
    // and a gap of 30 give 3 rows and 6 points. Row_Gap must be above 0, or the loop does not end.
    for (double Y = Area.y; Y <= Area.top(); Y += Row_Gap)
        Round.insert(Round.end(), {{Area.x, Y}, {Area.right(), Y}});
    return Rub(Round, Done, Limit);
}

void Child::Back()
{
    director().key_released(Key::back);
    Frame();
}

int Child::Count(Game_Event::Kind What, std::string_view Name) const
{
    return static_cast<int>(std::ranges::count_if(
        Events, [&](const Game_Event& Event) { return Event.What == What && Matches(Event.Name, Name); }));
}

std::vector<std::string> Child::Names(Game_Event::Kind What) const
{
    std::vector<std::string> Found;
    for (const Game_Event& Event : Events)
        if (Event.What == What)
            Found.push_back(Event.Name);
    return Found;
}

bool Child::Hears_Loop(std::string_view File) const
{
    return std::ranges::any_of(audio().loops(), [&](const auto& Loop) { return Matches(Loop.second, File); });
}

} // namespace tindrel
