/*
 * Tidies a room in a fixed order: things are sorted into two baskets, three tools clean the rug,
 * the webs and the bed, and taps set the frames, flowerpot and lamp shade straight. Current holds
 * the step, and touches, hints and the choice of tool all depend on it. Things and tools are
 * carried by the same Proxy. Each stroke of a tool goes through Rub_Step to the progress bar,
 * whose callback checks whether it is full; Finish_Tool then sends the tool off and moves Current
 * on.
 */
#include "levels/day/Room_Cleaning_View.h"

#include <algorithm>

namespace tindrel {
namespace {

// A place, and the share of the screen's margin by which it moves to the right.
struct Room_Place
{
    Vec2 At;
    double Margin_Share = 0;

    // With a gap of 50, object 2 at x 239.79 and share -0.8 moves 40 to the left, to 199.79. A
    // share of 0 stays where it is.
    Vec2 Fitted() const { return At + Vec2{Margin_Share * Level_Gap_Width(), 0}; }
};

// From object 1. The toys come first, and then the clothes.
constexpr Room_Place Object_Places[]{
    {{290.13, 407.57}},    {{239.79, 478.4}, -0.8}, {{369.49, 659.3}},  {{166.4, 405.86}, -0.5}, {{534.19, 349.54}},
    {{36.69, 515.94}, -1}, {{365, 236.9}},          {{204.8, 308.58}},  {{384, 324.8}},          {{56.32, 355.52}, -1},
    {{271.36, 524.48}},    {{383.15, 415.25}},      {{591.36, 501.44}}, {{419.84, 579.09}},      {{130.56, 504}, -0.8},
    {{567.47, 579.94}},    {{67.41, 443.41}, -1},   {{503.47, 469.01}}};
constexpr int Last_Toy = 11;

constexpr Basket_Sorting::Setup Toys_And_Clothes{
    .Baskets{{{"RCV_Toy_Basket_Up.png", -850, 0.7}, {"RCV_Cloth_Basket_Up.png", 1550, 0.8}}},
    .Least_X = 100,
    .Most_X = 350};

// These are 17 points, one more than the 16 that fill the bar at 6.25 percent each, so the last
// one need not be found.
constexpr Vec2 Dust_Places[]{{105.81, 349.54}, {186.88, 362.34}, {267.95, 362.34}, {365.23, 356.37}, {62.29, 290.66},
                             {148.48, 291.52}, {269.65, 292.37}, {366.93, 304.32}, {101.55, 231.78}, {192.85, 242.88},
                             {266.24, 224.96}, {364.37, 244.58}, {436.91, 237.76}, {314.03, 162.66}, {180.05, 165.22},
                             {256.85, 120},    {376.32, 100}};

struct Wall_Pair
{
    Vec2 Frame_Place;
    double Frame_Tilt;
    Room_Place Web_Place;
};

constexpr Wall_Pair Wall[]{{{438.61, 842.77}, -10, {{43.52, 998.08}, -1}},
                           {{259.41, 906.77}, -12, {{510.29, 865}}},
                           {{353.28, 880.32}, 10, {{307.2, 1015.14}}}};

// Tools come in by the reverse of this move: the vacuum cleaner goes from x 1520 to 520, and is
// sent off to 1520 again.
constexpr Vec2 Tool_Way_Out{1000, 0};
constexpr double Floor_Top = 500;
// Must divide 255 evenly, because a web is gone only at an opacity of exactly 0. 17 wipes of 15
// make 255, and the percentages per wipe further down are built on that 17.
constexpr int Wipe_Opacity = 15;
constexpr Rub_Sound Web_Sound{"Web_Clean.mp3", 0.42};

// The lower left corner of the box, 50 by 50. It serves both the standing cleaner and the proxy
// that is carried in its place.
Rect Nozzle_Of(const Node& Vacuum)
{
    return {Vacuum.box().x, Vacuum.box().y, 50, 50};
}

} // namespace

// The build

Room_Cleaning_View::Room_Cleaning_View() : Sorting(Frame, Proxy, Toys_And_Clothes) {}

bool Room_Cleaning_View::init()
{
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 1, .Panel_Z = 1}, RCV_Hand, RCV_Stn);
    Background = Add_Background(*this, "RCV_BG.png");
    Crease = Add_Prop(*this, "RCV_Bedsheet_Crease.png", {488.11, 579.09});
    Dirt = Add_Prop(*this, "RCV_Dirt.png", {287.57, 220});
    Create_Floor_Objects();
    Sorting.Add_Baskets();
    Create_Furnishings();
    Create_Tools();
    Frame.Start(*this);
    Tool_Entry();
    return true;
}

void Room_Cleaning_View::Create_Floor_Objects()
{
    for (int Number = std::ssize(Object_Places); Number >= 1; --Number) {
        Sprite* const Object = Sorting.Add_Thing("RCV_Object_%d.png", Number, Object_Places[Number - 1].Fitted(),
                                                 Number <= Last_Toy ? Basket_Sorting::Left : Basket_Sorting::Right);
        // The times are drawn once for each object, so each keeps its own rhythm and they do not
        // all pulse together.
        const Action Shrink = scale_to(chance().between(1, 2), Item_Scale - 0.1);
        Object->run(forever(Shrink, scale_to(chance().between(1, 2), Item_Scale)));
    }
}

void Room_Cleaning_View::Create_Furnishings()
{
    for (int Number = 1; const auto& [Frame_Place, Frame_Tilt, Web_Place] : Wall) {
        Crooked_Frames.push_back(
            Add_Prop(*this, Numbered("RCV_Frame_%d.png", Number), Frame_Place, {.Rotation = Frame_Tilt}));
        Webs.push_back(Add_Prop(*this, Numbered("RCV_Web_%d.png", Number), Web_Place.Fitted()));
        ++Number;
    }
    Sprite& Stand = *Add_Prop(*this, "RCV_Lamp_Stand.png", {277.33, 637.12});
    Shade = Add_Part(Stand, "RCV_Lamp_Cover.png", Vec2{33.28, 172.9}, {.Anchor = {0.5, 0}, .Rotation = -20});
    Flowerpot = Add_Prop(*this, "RCV_FlowerPot.png", {213.33, 710.5}, {.Rotation = -70});
}

void Room_Cleaning_View::Create_Tools()
{
    auto& [Vacuum, Duster, Towel] = Tools;
    Vacuum.Thing = Add_Prop(*this, "RCV_Vaccum_Cleaner.png", {1520, 250});
    Progress.Create(*this);
    // Hidden markers: only their boxes matter, for the nozzle to meet.
    for (const Vec2 Place : Dust_Places)
        Dust_Points.push_back(Add_Prop(*this, "CloseSelected.png", Place, {.Scale = 1, .Hidden = true}));
    Duster.Thing = Add_Prop(*this, "RCV_Broom.png", {Level_Gap_Width() + 1550, 270});
    Towel.Thing = Add_Prop(*this, "RCV_Towel.png", {Level_Gap_Width() + 1550, 220});

    // Has to come before the dust, which is attached to the proxy and so moves with the tool in
    // the hand.
    Proxy.Create();
    Vacuum.Dust = Add_Particles(*Proxy, "dust_Towel.plist", {71, 50}, -1);
    // The vacuum cleaner blows dust for as long as it is held, until Put_Tool_Back stops it.
    Vacuum.Dust->set_duration(endless);
    Duster.Dust = Add_Particles(*Proxy, "web_dust_particles.plist", {100, 300}, -1);
    Towel.Dust = Add_Particles(*Proxy, "dust_Towel.plist", {71, 23}, -1);
}

// What comes in and goes out, and the hints

void Room_Cleaning_View::Tool_Entry()
{
    // Before sorting this brings the baskets in, and after it takes them out; Basket_Entry_Exit
    // tells the two apart by Current when it runs, a second later.
    if (Current <= Vacuum_Floor)
        schedule(1, &Room_Cleaning_View::Basket_Entry_Exit);
    if (Current == Sort_Floor)
        return;

    // The vacuum cleaner waits 2.5 seconds, as the baskets start to leave only after 1. The other
    // tools have nothing to wait for.
    const Action Way_In = move_by(0.5, -Tool_Way_Out);
    const bool After_Baskets = Current == Vacuum_Floor;
    Current_Tool().Thing->run(wait(After_Baskets ? 2.5 : 0.7), sound("PanelIn.mp3"),
                              After_Baskets ? back_out(Way_In) : Way_In, call([this] { Indiacation_Show(); }),
                              wait(0.6));
}

void Room_Cleaning_View::Basket_Entry_Exit()
{
    if (Current != Sort_Floor)
        return Sorting.Take_Baskets_Out();
    Sorting.Bring_Baskets_In();
    schedule(1, &Room_Cleaning_View::Indiacation_Show);
}

void Room_Cleaning_View::Progress_Entry_Exit(bool In)
{
    if (!In)
        return Progress.Motion.Slide_Out({Glide::Even, "PanelOut.mp3"});
    // A tool put down halfway leaves the bar in place, so taking it up again keeps the progress.
    // Only a bar that has gone out starts from zero.
    if (!Progress.Motion.Is_In())
        Progress.Reset();
    Progress.Motion.Slide_In({Glide::Even, "PanelIn.mp3"});
}

void Room_Cleaning_View::Indiacation_Show()
{
    // An object may have been picked up before the baskets came.
    if (Proxy.Held())
        return Tool_Tap_Indication();

    const auto Point_At = [this](Vec2 Place) { RCV_Hand->Tap(Place, 0.3, 0); };
    switch (Current) {
    case Sort_Floor:
        // There is a last element as long as this step lasts, for Basket_Item_Create leaves the
        // step once nothing is unsorted.
        return Point_At(Sorting.Unsorted().back()->position());
    case Vacuum_Floor:
        return RCV_Hand->Lead(Current_Tool().Thing->position(), Vacuum_Hint_End(), 0.5, 0);
    case Dust_Webs:
    case Smooth_Bed:
        return Point_At(Current_Tool().Thing->position());
    case Straighten_Frames:
        return Point_At(Crooked_Frames.front()->position());
    case Stand_Flowerpot:
        return Point_At(Flowerpot->position());
    case Straighten_Shade:
        // A fixed place, because the shade is a part of the lamp stand and its own position is
        // measured there, not on the screen.
        return Point_At({279.04, 674.66});
    case All_Tidy:
        return RCV_Hand->HideHand();
    }
}

// The way across the rug passes only half of the dust. Once that is gone, the hand leads to what is left.
Vec2 Room_Cleaning_View::Vacuum_Hint_End()
{
    constexpr Vec2 Across_Rug{215.04, 237.76};
    const Sprite& Vacuum = *Current_Tool().Thing;
    const Rect Nozzle = Nozzle_Of(Vacuum);
    // From its stand at (520, 250) the way is (-304.96, -12.24). The swept area is thus 354.96
    // wide and 37.76 high, the band that the nozzle covers at both its first and its last height.
    // Way.x has to be negative for this to work.
    const Vec2 Way = Across_Rug - Vacuum.position();
    // What the nozzle is sure to pass, for the way slopes down a little.
    const Rect Swept{Nozzle.x + Way.x, Nozzle.y, Nozzle.width - Way.x, Nozzle.height + Way.y};
    if (First_Meeting(Dust_Points, Swept))
        return Across_Rug;
    // Where the cleaner must stand for the middle of its nozzle to lie on the first point left.
    // The list is not empty here, since the bar fills with one point to spare.
    return Dust_Points.front()->position() + Vacuum.position() - Nozzle.middle();
}

void Room_Cleaning_View::Tool_Tap_Indication()
{
    // The vacuum cleaner has no hint of its own here. The test for webs is needed because
    // Web_Duster_Move calls this right after removing the last one.
    if (Current == Sort_Floor)
        Sorting.Point_At_Its_Basket();
    else if (Current == Dust_Webs && !Webs.empty())
        RCV_Hand->Tap(Webs.front()->position(), 0.3, 0);
    else if (Current == Smooth_Bed)
        RCV_Hand->Tap({500.91, 544.1}, 0.3, 0);
}

// Touches

void Room_Cleaning_View::onTouchesBegan()
{
    // Tool_Finished shuts out new touches between the last rub and the moment the bar is full.
    if (PopupOpen || Proxy.Busy() || Tool_Finished)
        return;
    if (Current == Sort_Floor && Sorting.Take())
        Tool_Tap_Indication();
    else if (Is_Tool_Step() && Frame.Can_Take(*Current_Tool().Thing))
        Take_Tool();
    else if (Current == Straighten_Frames)
        Tap_Frame();
    else if (Current == Stand_Flowerpot && Frame.Touches(*Flowerpot))
        Tap_Flowerpot();
    else if (Current == Straighten_Shade && Frame.Touches(*Shade))
        Tap_Shade();
}

void Room_Cleaning_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    // The cleaner follows the finger sideways, but goes no higher than the top of the floor.
    if (Current == Vacuum_Floor)
        Proxy->set_position({Frame.Touch_Pos().x, std::min(Frame.Touch_Pos().y, Floor_Top)});
    else
        Proxy.Follow(Current == Dust_Webs ? Vec2{} : Above_Finger);

    // One rub counts for each growth of the bar, about 0.2 seconds, however many move events
    // arrive. Without this a single stroke would fill it almost at once.
    if (Progress.Is_Growing())
        return;
    if (Current == Vacuum_Floor)
        Vaccume_Move_Method();
    else if (Current == Dust_Webs)
        Web_Duster_Move();
    else if (Current == Smooth_Bed)
        Bed_Crease_Tool_Move();
}

void Room_Cleaning_View::onTouchesEnded()
{
    // A tool whose last rub is made goes back by itself when the bar is full.
    if (!Proxy.Held() || Tool_Finished)
        return;
    if (Current == Sort_Floor)
        return Drop_Object();
    // The tool goes back first, since Indiacation_Show gives the hints for carrying as long as the
    // proxy is held.
    Put_Tool_Back();
    Indiacation_Show();
}

// Sorting

void Room_Cleaning_View::Drop_Object()
{
    if (Sprite* const Basket = Sorting.Basket_Reached())
        Basket_Item_Create(*Basket);
    else
        Sorting.Send_Back([this] { Indiacation_Show(); });
}

void Room_Cleaning_View::Basket_Item_Create(Sprite& Basket)
{
    Sorting.Drop_Into(Basket);
    if (!Sorting.Unsorted().empty())
        return Indiacation_Show();
    Appriciation();
    RCV_Hand->HideHand();
    // Set before Tool_Entry, which reads it to send the baskets away and to bring in the right
    // tool.
    Current = Vacuum_Floor;
    Tool_Entry();
}

// The three tools

void Room_Cleaning_View::Take_Tool()
{
    const auto& [Thing, Dust] = Current_Tool();
    // The duster hangs from the finger by its lower end, the other tools by their middle.
    Proxy.Pick_Up(*Thing, Thing->file(), {.Anchor = {0.5, Current == Dust_Webs ? 0 : 0.5}});
    Progress_Entry_Exit(true);
    // Only this tool makes noise and dust from the moment it is taken; the other two start theirs
    // in Wipe, when they meet a mess.
    if (Current == Vacuum_Floor) {
        Dust->restart();
        Sound.Loop("Vaccume_Sfx.mp3");
    }
    Tool_Tap_Indication();
}

void Room_Cleaning_View::Rub_Step(double Percent, Callback Then)
{
    Progress.Rub(Percent, 0.2, std::move(Then));
    // Known as soon as the last rub is made, before the bar has grown to the end. Until
    // Finish_Tool clears it, letting go does not put the tool back a second time.
    Tool_Finished = Progress.Last_Rub_Made();
}

void Room_Cleaning_View::Wipe(Sprite& Mess, const Rub_Sound& Noise)
{
    RCV_Hand->HideHand();
    if (Sound.Rub_Afresh(*Background, Noise))
        Current_Tool().Dust->restart();
    Mess.set_opacity(Mess.opacity() - Wipe_Opacity);
}

void Room_Cleaning_View::Vaccume_Move_Method()
{
    Sprite* const Point = First_Meeting(Dust_Points, Nozzle_Of(*Proxy));
    if (!Point)
        return;
    // Taken off the list, so that each point counts once.
    std::erase(Dust_Points, Point);
    // 16 steps of 13 take away 208 of 255, so the dirt is still faintly there at the end, and
    // Vaccume_Tool_Complete_Check clears the rest.
    Dirt->run(fade_to(0.2, Dirt->opacity() - 13));
    Rub_Step(6.25, [this] { Vaccume_Tool_Complete_Check(); });
}

void Room_Cleaning_View::Vaccume_Tool_Complete_Check()
{
    if (!Progress.Is_Full())
        return;
    audio().stop_all_effects();
    // The last fade may still be running and would overwrite the opacity set below.
    Dirt->stop_actions();
    Dirt->set_opacity(0);
    Finish_Tool();
    Particle(*this, {208.21, 312}, 0.2, false, 1);
    schedule(1, &Room_Cleaning_View::Tool_Entry);
}

void Room_Cleaning_View::Web_Duster_Move()
{
    // The head of the duster: 150 wide from the left edge, and from 80 below the top of the box to
    // 10 above it.
    const Rect Feathers{Proxy->box().x, Proxy->box().top() - 80, 150, 90};
    Sprite* const Web = First_Meeting(Webs, Feathers);
    if (!Web)
        return;
    Wipe(*Web, Web_Sound);
    if (Web->opacity() == 0) {
        Particle(*this, Web->position(), 0.2, false, 1);
        // A web off the list can no longer be met, so the next wipe goes to another one, and the
        // hint moves on too.
        std::erase(Webs, Web);
        Tool_Tap_Indication();
    }
    // The pause is the bar's, so that no wipe counts during it.
    Rub_Step(100.0 / 51, [this] { Progress.Fill->run(wait(0.1), call([this] { Web_Duster_Tool_Complete_Check(); })); });
}

void Room_Cleaning_View::Web_Duster_Tool_Complete_Check()
{
    if (!Progress.Is_Full())
        return;
    Finish_Tool();
    schedule(1, &Room_Cleaning_View::Tool_Entry);
}

void Room_Cleaning_View::Bed_Crease_Tool_Move()
{
    if (!Crease->box().meets(Core(*Proxy, {40, 40})))
        return;
    Wipe(*Crease, Towel_Sound);
    // One crease takes 17 wipes, and so the bar is full just as its opacity reaches 0.
    Rub_Step(100.0 / 17, [this] { Bed_Crease_Tool_Complete_Check(); });
}

void Room_Cleaning_View::Bed_Crease_Tool_Complete_Check()
{
    if (!Progress.Is_Full())
        return;
    Finish_Tool();
    Particle(*this, Crease->position(), 0.2, false, 1);
    schedule(0.7, &Room_Cleaning_View::Indiacation_Show);
}

void Room_Cleaning_View::Put_Tool_Back(Callback Then)
{
    const auto& [Thing, Dust] = Current_Tool();
    Dust->stop();
    Sound.Stop();
    // The duster is held by its end, but stands by its middle.
    const Vec2 Held_At = Proxy->position() - Proxy->box().middle();
    Proxy.Send_Back(*Thing, {.To = Thing->position() + Held_At, .Then = std::move(Then)});
}

void Room_Cleaning_View::Finish_Tool()
{
    // The tool is captured now, because Current has moved on by the time the proxy is back and
    // Current_Tool would then give another one. Put_Tool_Back also reads Current and so has to run
    // before it changes.
    Put_Tool_Back([Used = Current_Tool().Thing] { Used->run(move_by(0.5, Tool_Way_Out)); });
    Appriciation();
    schedule("bar out", 0.7, [this] { Progress_Entry_Exit(false); });
    // Relies on the steps being declared in the order of play.
    Current = static_cast<Step>(Current + 1);
    Tool_Finished = false;
}

// The last taps

void Room_Cleaning_View::Set_Straight(Sprite& Crooked, const char* Noise, Vec2 Burst_Place)
{
    Frame.Accept_Tap();
    audio().play(Noise);
    Crooked.run(rotate_to(0.2, 0));
    Particle(*this, Burst_Place, 0.2, false, 1);
}

void Room_Cleaning_View::Tap_Frame()
{
    const auto Tapped = Frame.Choose(Crooked_Frames);
    if (Tapped == Crooked_Frames.end())
        return;
    // Uses the iterator while it is still valid; the erase below ends that.
    Set_Straight(**Tapped, "Frame_Move.mp3", (*Tapped)->position());
    Crooked_Frames.erase(Tapped);
    // The step must change once the list is empty, as the hint for Straighten_Frames reads its
    // first element.
    if (Crooked_Frames.empty()) {
        Appriciation();
        Current = Stand_Flowerpot;
    }
    Indiacation_Show();
}

void Room_Cleaning_View::Tap_Flowerpot()
{
    Set_Straight(*Flowerpot, "Frame_Move.mp3", Flowerpot->position());
    Current = Straighten_Shade;
    Indiacation_Show();
}

void Room_Cleaning_View::Tap_Shade()
{
    // The burst gets a screen position of its own, for the same reason as the hint: the shade's
    // position belongs to the stand.
    Set_Straight(*Shade, "Lamp_ON.mp3", {278.19, 679.78});
    Appriciation();
    Current = All_Tidy;
    schedule(1, &Room_Cleaning_View::View_Done);
}

void Room_Cleaning_View::View_Done()
{
    Frame.Finish_Level(0);
}

} // namespace tindrel
