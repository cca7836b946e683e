// Putting things on the stage, and the small motions that all screens give them.
#pragma once

#include "engine/particles.h"
#include "engine/sprite.h"
#include "shell/globals.h"

namespace tindrel {

// Where a thing waits that must neither be seen nor hit.
inline constexpr Vec2 Far_Away{100000000, 100000000};
// From a thing's place on the stage to where it waits, or is carried off to.
inline constexpr Vec2 Off_Right{500, 0};
// A tool that is used up or not yet due; the one that may be taken is white.
inline constexpr Colour Tool_Grey{166, 166, 166};

struct Look
{
    std::optional<double> Scale{};
    int Z = 0;
    Vec2 Anchor{0.5, 0.5};
    double Rotation = 0;
    int Opacity = 255;
    bool Hidden = false;
    bool Flipped = false;
};

// In the middle of the screen, at its own size.
Sprite* Add_Background(Node& Parent, const std::string& File);
// At Item_Scale unless told otherwise. With no file it has no picture yet.
Sprite* Add_Prop(Node& Parent, const std::string& File, Vec2 Position, const Look& How = {});
// A piece of a prop, at scale 1 unless told otherwise, and in its middle unless told where.
Sprite* Add_Part(Node& Prop, const std::string& File, std::optional<Vec2> Position = {}, const Look& How = {});
// The same for an empty bar that fills upwards: a drink in its glass.
Bar* Add_Fill(Node& Prop, const std::string& File, std::optional<Vec2> Position = {}, const Look& How = {});
// Black over the whole screen, and clear until it is faded in.
Sprite* Add_Dimmer(Node& Parent);
// Stopped, until it is restarted.
Particles* Add_Particles(Node& Parent, const std::string& File, Vec2 Position, int Z = 0);
void Keep_Emitting(Particles& System);

// The text with the number in place of its "%d".
std::string Numbered(std::string Format, int Number);

// Whether one of them runs an action.
bool Any_Busy(std::initializer_list<const Node*> Nodes);
// A small box in the middle of the thing's own, for a drop or a rub that has to be aimed.
Rect Core(const Node& Thing, Size Extent);
// The first whose box meets the zone, or none.
Sprite* First_Meeting(const std::vector<Sprite*>& Things, const Rect& Zone);

// A press: down to a tenth less than the scale and back, in `Time` each way.
Action Pulse(Seconds Time = 0.15, double Scale = Item_Scale);
// Grows into view with "Button_Scale.mp3".
Action Pop_In(Seconds Time, double Scale = Item_Scale);
// For one of several hidden things that fall one after the other, counted from 1: it plops, falls and is gone.
Action Drop_In_Turn(int Turn, Action Fall);
// So many drops fall in turn, straight down.
void Add_Drops(Node& Parent, const std::string& File, int Count, Vec2 From, double Height, double Scale = Item_Scale);
inline constexpr Seconds Tumble_Time = 0.3;
// A new part of a bin, bag or basket spins down to its rest, from that height above the middle.
Sprite* Tumble_Into(Node& Container, const std::string& File, double Height, Vec2 Rest, double Degrees = 360);
// Up by 5 units and down again, a second each way, for ever.
Action Bob();
// Turns to that angle and then to its opposite, in `Time` each way, for ever.
Action Sway(Seconds Time, double Degrees);
// Eyelids that close for a moment every two seconds, for ever.
Action Blinking(const std::string& Closed, const std::string& Opening);
// The pictures Prefix + n + ".png" from First to Last, which may count downwards.
Action Frames(const std::string& Prefix, int First, int Last, Seconds Frame_Time);
void Frame_Animation_Use(Seconds Delay, int First, int Last, const std::string& Prefix, Sprite& Shown_On, int Repeat,
                         Seconds Frame_Time);

// The place where a held thing belongs shows and blinks darkly, until it is hidden again.
void Start_Target_Blink(Node& Place);
void Stop_Target_Blink(Node& Place);

} // namespace tindrel
