// A child at a headless game: she sees only what is on the screen, and acts only by touching it.
// A missing asset throws. With TINDREL_SHOTS=FOLDER the screen is saved there every few seconds of play
// (TINDREL_SHOT_EVERY, or 3).
#pragma once

#include "host/headless_game.h"

namespace tindrel {

// A sprite, label, bar or skeleton. Places are on the screen.
struct Seen
{
    std::string File;
    Vec2 At;
    Rect Box;
    int Opacity;
    Colour Tint;
    double Rotation;
    bool Shown;
    double Percent = 0;
    std::string Text{};
    std::string Animation{};
    std::vector<std::string> Slots{};

    Vec2 Middle() const { return Box.middle(); }
};

// How a child misses when she copies the hand, in units on the screen: she touches the hand this far up its pointing
// finger from the tip, and lets go this far beyond the end of its way, or short of it when negative.
struct Aim
{
    double Up_The_Finger = 0;
    double Past_The_End = 0;
};

class Child final
{
public:
    using Condition = std::function<bool()>;

    explicit Child(Headless_Options Options);

    // Looking. A name that ends in '*' stands for all that begin so.

    // What can be seen now, back to front.
    std::vector<Seen> See_All(std::string_view File = "*") const;
    // The frontmost of those.
    std::optional<Seen> See(std::string_view File) const;
    // The HUD is hidden for as long as something is held.
    bool Holds_Nothing() const { return See("Settings.png").has_value(); }
    bool Sees_Bar() const { return See("GCV_Progress_Back.png").has_value(); }
    // The fingertip of the pointing hand, while it is shown.
    std::optional<Vec2> Hand() const;
    // Watches the hand until it has shown its whole way, and tells the ends: the same point for a tap.
    std::optional<std::pair<Vec2, Vec2>> Watch_Hand();
    // Watches the hand swing once to and fro, and tells where it turns: its leftmost and rightmost points.
    std::optional<std::pair<Vec2, Vec2>> Watch_Swing();
    // Where her finger goes for the hand that points at Tip now.
    Vec2 On_Hand(Vec2 Tip) const;
    // Where she lets go after going from From towards End, where the hand's way ends.
    Vec2 Let_Go_At(Vec2 From, Vec2 End) const;
    // Where a point of a level scene is on the screen: lower, under a banner.
    Vec2 Spot(Vec2 In_Scene) const;
    std::string Scene() const;

    // Waiting

    void Frame();
    void Wait(Seconds Time);
    // False if it did not come true in that time.
    bool Wait_Until(const Condition& Done, Seconds Limit);
    bool Wait_For_Hand(Seconds Limit);
    // Throws unless the scene is there and takes touches within that time.
    void Wait_For_Scene(std::string_view Name, Seconds Limit = 20);
    Seconds Time() const { return Game.Time(); }

    // Touching. Each event takes a frame, and the finger cannot leave the screen.

    void Down(Vec2 Point);
    void Move(Vec2 Point);
    void Slide_To(Vec2 Point, Seconds Time = 0.3);
    void Up();
    void Tap(Vec2 Point);
    // Throws if it is not to be seen.
    void Tap(std::string_view File);
    void Drag(Vec2 From, Vec2 To, Seconds Time = 0.3);
    // Presses there and, if the hand then points somewhere within half a second, slides to it before she lets go
    // (as she aims).
    void Carry_To_Hand(Vec2 From);
    // Keeps the finger moving round the points, until it is done or the time is up.
    bool Rub(const std::vector<Vec2>& Round, const Condition& Done, Seconds Limit = 30);
    // The same, to and fro over an area, row by row.
    bool Scrub(const Rect& Area, const Condition& Done, Seconds Limit = 30, double Row_Gap = 30);
    void Back();
    Vec2 Finger() const { return Finger_At; }
    bool Is_Down() const { return Finger_Down; }

    // For tests, not for players

    // As See_All, with what is hidden or off the screen too.
    std::vector<Seen> Peek_All(std::string_view File) const;
    // The hindmost of those. Throws if there is none.
    Seen Peek(std::string_view File) const { return Peek_All(File).at(0); }
    double Bar_Percent() const { return Peek("GCV_Progress_Up.png").Percent; }
    int Count(Game_Event::Kind What, std::string_view Name = "*") const;
    int Heard(std::string_view File) const { return Count(Game_Event::Effect, File); }
    int Praises() const { return Heard("Appriciation_*"); }
    std::vector<std::string> Names(Game_Event::Kind What) const;
    bool Hears_Loop(std::string_view File = "*") const;

    Aim Aiming{};
    std::vector<Game_Event> Events;
    Seconds Frame_Time = Headless_Game::Sixtieth;
    // Called around every frame.
    std::function<void()> Before_Frame;
    std::function<void()> After_Frame;

private:
    std::vector<Seen> Look(std::string_view File, bool Hidden_Too) const;
    void Note(const Game_Event& Event);
    void Take_Shot_If_Due();

    std::string Missing;
    Vec2 Finger_At;
    bool Finger_Down = false;
    Seconds Next_Shot = 0;

public:
    // Last, for it reports events while it is being made.
    Headless_Game Game;
};

} // namespace tindrel
