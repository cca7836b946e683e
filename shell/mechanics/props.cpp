/*
 * Builds the nodes of a scene and the short motions they run. The Add_ functions for pictures and
 * bars go through one template that applies a Look, so they differ only in node type, usual scale
 * and default position. Functions that return an Action start nothing by themselves: the caller
 * has to run it on a node. Others, such as Add_Drops, Tumble_Into and Start_Target_Blink, run
 * their motion at once.
 */
#include "shell/mechanics/props.h"

#include <algorithm>

namespace tindrel {
namespace {

// The node becomes a child of Parent, and the pointer returned is for further changes. Usual_Scale
// counts only when the Look names no scale, so a scale of 0 given on purpose is kept.
template <class Kind>
Kind* Add(Node& Parent, const std::string& File, Vec2 Position, const Look& How, double Usual_Scale)
{
    Kind* const Added = Parent.add<Kind>(How.Z, File);
    Added->set_position(Position);
    Added->set_scale(How.Scale.value_or(Usual_Scale));
    Added->set_anchor(How.Anchor);
    Added->set_rotation(How.Rotation);
    Added->set_opacity(How.Opacity);
    Added->set_visible(!How.Hidden);
    Added->set_flipped(How.Flipped);
    return Added;
}

} // namespace

Sprite* Add_Background(Node& Parent, const std::string& File)
{
    return Add<Sprite>(Parent, File, Screen_Middle, {}, 1);
}

Sprite* Add_Prop(Node& Parent, const std::string& File, Vec2 Position, const Look& How)
{
    return Add<Sprite>(Parent, File, Position, How, Item_Scale);
}

Sprite* Add_Part(Node& Prop, const std::string& File, std::optional<Vec2> Position, const Look& How)
{
    // The default place is the middle of the prop's own size, so it is in the prop's coordinates
    // and not the stage's.
    return Add<Sprite>(Prop, File, Position.value_or(Prop.size().middle()), How, 1);
}

Bar* Add_Fill(Node& Prop, const std::string& File, std::optional<Vec2> Position, const Look& How)
{
    return Add<Bar>(Prop, File, Position.value_or(Prop.size().middle()), How, 1);
}

Sprite* Add_Dimmer(Node& Parent)
{
    return Add<Sprite>(Parent, "CM_Black_Screen.png", Screen_Middle, {.Opacity = 0}, 1);
}

Particles* Add_Particles(Node& Parent, const std::string& File, Vec2 Position, int Z)
{
    Particles* const Added = Parent.add<Particles>(Z, File);
    Added->set_position(Position);
    Added->stop();
    return Added;
}

void Keep_Emitting(Particles& System)
{
    // May be called again and again during a drag: a system that already emits is not started
    // over.
    if (!System.emitting())
        System.restart();
}

std::string Numbered(std::string Format, int Number)
{
    // Format must hold a "%d", since replace throws std::out_of_range when find comes back with
    // npos. Only the first one is replaced.
    return Format.replace(Format.find("%d"), 2, std::to_string(Number));
}

bool Any_Busy(std::initializer_list<const Node*> Nodes)
{
    return std::ranges::any_of(Nodes, &Node::busy);
}

Rect Core(const Node& Thing, Size Extent)
{
    return Rect::around(Thing.box().middle(), Extent);
}

Sprite* First_Meeting(const std::vector<Sprite*>& Things, const Rect& Zone)
{
    const auto Found = std::ranges::find_if(Things, [&](const Sprite* Each) { return Each->box().meets(Zone); });
    return Found == Things.end() ? nullptr : *Found;
}

Action Pulse(Seconds Time, double Scale)
{
    // Ends at Scale, whatever the node's scale was before, so a thing that is not at Item_Scale
    // needs its own scale passed in. With 0.7 it goes to 0.6 and back to 0.7.
    return sequence(scale_to(Time, Scale - 0.1), scale_to(Time, Scale));
}

Action Pop_In(Seconds Time, double Scale)
{
    return sequence(sound("Button_Scale.mp3"), back_out(scale_to(Time, Scale)));
}

Action Drop_In_Turn(int Turn, Action Fall)
{
    // Turn 1 starts after 0.24 seconds and turn 3 after 0.72. The thing removes itself at the end,
    // so no pointer to it may be used after that.
    return sequence(wait(Turn * 0.24), sound("Glue_Drop.mp3"), show(), std::move(Fall), remove_self());
}

void Add_Drops(Node& Parent, const std::string& File, int Count, Vec2 From, double Height, double Scale)
{
    // Each fall takes 0.2 seconds and the turns are 0.24 apart, so one drop is gone before the
    // next shows. A Count of 0 adds nothing.
    for (int Turn = 1; Turn <= Count; ++Turn)
        Add_Prop(Parent, File, From, {.Scale = Scale, .Z = 1, .Hidden = true})
            ->run(Drop_In_Turn(Turn, move_by(0.2, {0, -Height})));
}

Sprite* Tumble_Into(Node& Container, const std::string& File, double Height, Vec2 Rest, double Degrees)
{
    Sprite* const Inside = Add_Part(Container, File, Container.size().middle() + Vec2{0, Height});
    Inside->run(spawn(rotate_by(Tumble_Time, Degrees), move_to(Tumble_Time, Rest)));
    return Inside;
}

Action Bob()
{
    return forever(move_by(1, {0, 5}), move_by(1, {0, -5}));
}

Action Sway(Seconds Time, double Degrees)
{
    return forever(rotate_to(Time, Degrees), rotate_to(Time, -Degrees));
}

Action Blinking(const std::string& Closed, const std::string& Opening)
{
    return forever(hide(), wait(2), show(), animate({Closed, Opening}, 0.1));
}

Action Frames(const std::string& Prefix, int First, int Last, Seconds Frame_Time)
{
    // Stepping towards Last and stopping one step past it keeps both ends: 3 to 1 gives 3, 2, 1,
    // and equal ends give one picture.
    const int Step = First <= Last ? 1 : -1;
    std::vector<std::string> Files;
    for (int Number = First; Number != Last + Step; Number += Step)
        Files.push_back(Prefix + std::to_string(Number) + ".png");
    return animate(Files, Frame_Time);
}

void Frame_Animation_Use(Seconds Delay, int First, int Last, const std::string& Prefix, Sprite& Shown_On, int Repeat,
                         Seconds Frame_Time)
{
    Shown_On.run(wait(Delay), repeat(Repeat, Frames(Prefix, First, Last, Frame_Time)));
}

void Start_Target_Blink(Node& Place)
{
    Place.set_visible(true);
    Place.run(forever(tint_to(0.2, {20, 20, 20}), tint_to(0.2, {150, 150, 150})));
}

void Stop_Target_Blink(Node& Place)
{
    // The tint has to stop before the colour is set, or it would go on darkening the place. White
    // then clears the shade at which it was cut off.
    Place.stop_actions();
    Place.set_visible(false);
    Place.set_colour(white);
}

} // namespace tindrel
