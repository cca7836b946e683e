/*
 * Runs a laundry level: six cloths are sorted into two baskets, and then each load of three is put
 * in the machine, washed and hung on the line. Current holds the step; the touch handlers choose
 * their action by it, and Indiacation_Show points the hand at what it wants. A dragged cloth
 * travels as the one Proxy, while its shapes in the drum and on the line are separate sprites that
 * wait hidden. Next_To_Load and Hung_Count run on over both loads, and White_Load tells which
 * basket and pictures are in use.
 */
#include "levels/day/Cloth_Wash_View.h"

#include "levels/day/Iron_View.h"

#include <algorithm>

namespace tindrel {
namespace {

// Floor and Line are places in the scene, but Drum counts from the machine's layer, because the
// drum sprite is added there and shakes along with it.
struct Cloth_Places
{
    Vec2 Floor;
    Vec2 Line;
    Vec2 Drum;
};

// From cloth 1. The coloured load comes first, and then the white one.
constexpr Cloth_Places Places[]{
    {{325.12, 285.54}, {146.77, 975.89}, {256.85, 561.17}}, {{356.69, 296.64}, {241.49, 973.33}, {259.41, 543.25}},
    {{382.29, 315.41}, {334.51, 965.65}, {266.24, 556.05}}, {{560.64, 300.9}, {413.01, 965.65}, {248.32, 556.05}},
    {{557.23, 309.44}, {500.91, 969.06}, {274.77, 556.9}},  {{559.79, 286.4}, {602.45, 972.48}, {264.53, 567.14}}};
constexpr int Load_Size = 3;

constexpr auto White_Side = Basket_Sorting::Left;
constexpr auto Coloured_Side = Basket_Sorting::Right;
constexpr Basket_Sorting::Setup Whites_And_Colours{
    .Baskets{{{"RCV_Toy_Basket_Up1.png", -830, 1}, {"RCV_Cloth_Basket_Up1.png", 1480, 1}}},
    .Least_X = 160,
    .Most_X = 310};

// The door changes its place when it opens, so each state has its own zone. This one spans x 208
// to 321 and y 504 to 688, and the hints for opening, such as {281.6, 626.88}, have to stay inside
// it.
constexpr Rect Closed_Door_Zone{208, 504, 113, 184};
constexpr Rect Open_Door_Zone{60, 555, 113, 184};
constexpr Vec2 Door_Burst{258.56, 556.05};
// Where the hand points down at the machine's buttons.
constexpr Vec2 On_Hint{337.07, 728};
constexpr Vec2 Off_Hint{380.59, 728};
constexpr int Risen = 254; // the opacity of a cloth that has come up out of its basket
constexpr Seconds Wash_Time = 3;

// Gives both things compared the same 50 by 50 box, so they meet when their middles are less than
// about 50 apart on each axis, however large the pictures are. At 40 across they meet, at 60 they
// don't.
Rect Peg_Box(const Node& Thing)
{
    const Vec2 Middle = Thing.box().middle();
    return {Middle.x - 20, Middle.y - 20, 50, 50};
}

} // namespace

// The build

Cloth_Wash_View::Cloth_Wash_View() : Sorting(Frame, Proxy, Whites_And_Colours) {}

bool Cloth_Wash_View::init()
{
    Sub_Lvl = 0;
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 3, .Panel_Z = 3}, CWV_Hand, CWV_Stn);
    Add_Background(*this, "CWV_Bg.jpg");
    Add_Prop(*this, "CVM_Rope.png", {364.37, 1027.09}, {.Scale = 1});
    Create_Machine();
    Add_Prop(*this, "CWM_Powder.png", {191.15, 841.92});
    Add_Prop(*this, "CWM_ColoR_Bottle.png", {113.49, 853.86});
    Create_Clothes();
    Sorting.Add_Baskets();
    Proxy.Create(5);
    schedule(1, &Cloth_Wash_View::Basket_Entry_Exit);
    Frame.Start(*this);
    return true;
}

void Cloth_Wash_View::Create_Machine()
{
    Machine = add<Layer>();
    Add_Prop(*Machine, "CWM_Machine.png", {255, 559});
    Door = Add_Prop(*Machine, "CWM_Close_Door.png", {199.68, 554.34}, {.Z = 1});
    On_Button = Add_Prop(*Machine, "CWM_ON.png", {338.77, 707.94});
    Off_Button = Add_Prop(*Machine, "CWM_OFF.png", {383.15, 707.94});
}

void Cloth_Wash_View::Create_Clothes()
{
    for (int Number = std::ssize(Places); Number >= 1; --Number) {
        const Cloth_Places& Its = Places[Number - 1];
        // With a load of 3, cloth 3 goes to the coloured side and cloth 4 to the white one.
        // Next_In_Basket later looks a cloth up by this number.
        Sorting.Add_Thing("CWM_Floor_Cloth_%d.png", Number, Its.Floor, Number > Load_Size ? White_Side : Coloured_Side);
        auto& [In_Drum, On_Line] = Clothes[Number - 1];
        In_Drum = Add_Prop(*Machine, Numbered("CWM_Floor_Cloth_Use_%d.png", Number), Its.Drum, {.Hidden = true});
        On_Line =
            Add_Prop(*this, Numbered("CWM_Hanger_Cloth_%d.png", Number), Its.Line, {.Opacity = 150, .Hidden = true});
        // The dim grey is for the blinking preview of the free place. Move_To_Line sets full
        // opacity and white when the cloth really hangs there.
        On_Line->set_colour({70, 70, 70});
    }
}

// The baskets and the hints

Sprite& Cloth_Wash_View::Load_Basket() const
{
    return Sorting.Basket(White_Load ? White_Side : Coloured_Side);
}

void Cloth_Wash_View::Basket_Entry_Exit()
{
    Sorting.Bring_Baskets_In();
    schedule(1, &Cloth_Wash_View::Indiacation_Show);
}

void Cloth_Wash_View::White_Cloth_Basket_Exit()
{
    Sorting.Basket(White_Side).run(sound("PanelIn.mp3"), Basket_Sorting::Set_Off(Basket_Sorting::Left));
}

void Cloth_Wash_View::Indiacation_Show()
{
    const auto Point_At = [this](Vec2 Place) { CWV_Hand->Tap(Place, 0, -110); };
    switch (Current) {
    case Sort_Floor:
        // A cloth may have been picked up before the baskets came.
        if (Proxy.Held())
            return Tool_Tap_Indicaton();
        return CWV_Hand->Tap(Sorting.Unsorted().front()->position(), 0.3, 0);
    case Open_To_Load:
        return Point_At({281.6, 626.88});
    case Load_Drum:
        return Offer_Next_Cloth();
    case Close_Door:
        return Point_At({111.79, 645});
    case Press_On:
        return Point_At(On_Hint);
    case Press_Off:
        return Point_At(Off_Hint);
    case Open_To_Unload:
        return Point_At({267.95, 606.4});
    case Hang_Up:
        return Point_At({272.21, 562.02});
    }
}

// May run again for the same cloth after a miss. The opacity check lets the upward move of 170
// happen just once, or the cloth would climb higher with each hint.
void Cloth_Wash_View::Offer_Next_Cloth()
{
    const Vec2 From = Load_Basket().position() + Vec2{White_Load ? 20 : -20, 150};
    CWV_Hand->Lead(From, {263.68, 570}, 0.2, 0);
    if (Node& Next = Next_In_Basket(); Next.opacity() != Risen) {
        Next.set_opacity(Risen);
        Next.run(move_by(0.2, {0, 170}));
    }
}

void Cloth_Wash_View::Tool_Tap_Indicaton()
{
    CWV_Hand->HideHand();
    if (Current == Hang_Up)
        Hanging.On_Line->run(forever(blink(1, 5)));
    else if (Current == Sort_Floor)
        Sorting.Point_At_Its_Basket();
}

// Touches

void Cloth_Wash_View::onTouchesBegan()
{
    // The turning On_Button holds back touches for the whole wash, though Current is Press_Off
    // from its start. The coloured basket does the same while it slides away in Reset_Data.
    if (PopupOpen || Proxy.Busy() || Any_Busy({On_Button, &Sorting.Basket(Coloured_Side)}))
        return;
    if (Current == Sort_Floor && Sorting.Take())
        Cloth_Taken();
    else if ((Current == Open_To_Load || Current == Open_To_Unload) && Frame.Touches(Closed_Door_Zone))
        Open_Door();
    else if (Current == Load_Drum && Frame.Touches(Next_In_Basket()) && Next_In_Basket().visible())
        Take_From_Basket();
    else if (Current == Close_Door && Frame.Touches(Open_Door_Zone))
        Tap_Open_Door();
    else if (Current == Press_On && Frame.Touches(*On_Button, On_Hint))
        Start_Machine();
    else if (Current == Press_Off && Frame.Touches(*Off_Button, Off_Hint))
        Stop_Machine();
    else if (Current == Hang_Up && !Door->busy())
        Take_From_Drum();
}

// Loading and hanging finish as soon as the cloth meets its goal, with the finger still down.
// Sorting is decided on release, in Floor_Item_Click.
void Cloth_Wash_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow(Above_Finger);
    if (Current == Load_Drum)
        Move_To_Drum();
    else if (Current == Hang_Up)
        Move_To_Line();
}

void Cloth_Wash_View::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    if (Current == Sort_Floor)
        Floor_Item_Click();
    else if (Current == Load_Drum)
        Proxy.Send_Back(Next_In_Basket(), {.To = Load_Basket().position(), .Then = [this] { Indiacation_Show(); }});
    else
        Return_To_Drum();
}

void Cloth_Wash_View::Cloth_Taken()
{
    // A hint still waiting from the last step would otherwise bring the hand back while the cloth
    // is being dragged.
    unschedule(&Cloth_Wash_View::Indiacation_Show);
    Tool_Tap_Indicaton();
}

// Moves on by adding one, so the order of the Step values is the order of play. That lets
// Open_Door serve two steps: from Open_To_Load it leads to Load_Drum, and from Open_To_Unload to
// Hang_Up.
void Cloth_Wash_View::Step_Done(Vec2 Burst_Place, Seconds Hint_Delay)
{
    Frame.Praise(Burst_Place, 0, 3);
    Current = static_cast<Step>(Current + 1);
    schedule(Hint_Delay, &Cloth_Wash_View::Indiacation_Show);
}

// Sorting

void Cloth_Wash_View::Floor_Item_Click()
{
    Sprite* const Basket = Sorting.Basket_Reached();
    Frame.Lock_Input(Basket ? 0.31 : 0.21);
    if (Basket)
        Basket_Item_Create(*Basket);
    else
        Sorting.Send_Back([this] { Indiacation_Show(); });
}

void Cloth_Wash_View::Basket_Item_Create(Sprite& Basket)
{
    Sorting.Drop_Into(Basket);
    if (!Sorting.Unsorted().empty())
        return Indiacation_Show();
    Appriciation();
    Current = Open_To_Load;
    schedule(0.3, &Cloth_Wash_View::Indiacation_Show);
    schedule(0.3, &Cloth_Wash_View::White_Cloth_Basket_Exit);
}

// Washing

void Cloth_Wash_View::Open_Door()
{
    Tap_Taken();
    audio().play("door_open.mp3");
    Door->set_picture("CWM_Open_Door.png");
    // This wait moves nothing. It keeps the door busy for a second, in which onTouchesBegan won't
    // take a cloth out of the drum.
    Door->run(wait(1));
    Step_Done(Door_Burst, 0.2);
}

void Cloth_Wash_View::Shut_Door()
{
    audio().play("snd_doorclose.mp3");
    Door->set_picture("CWM_Close_Door.png");
}

void Cloth_Wash_View::Tap_Open_Door()
{
    Tap_Taken();
    Shut_Door();
    Step_Done(Door_Burst, 0.2);
}

void Cloth_Wash_View::Take_From_Basket()
{
    Proxy.Pick_Up(Next_In_Basket(), Numbered("CWM_Floor_Cloth_Use_%d.png", Next_To_Load));
    Cloth_Taken();
}

void Cloth_Wash_View::Move_To_Drum()
{
    Sprite& In_Drum = *Clothes[Next_To_Load - 1].In_Drum;
    if (!Proxy.Meets(In_Drum))
        return;
    Proxy.Put_Away();
    In_Drum.set_visible(true);
    Particle(*this, {257.71, 563.73}, 0.2, false, 3);
    // Counting down, the coloured load gives 2, 1, 0 and the white one 5, 4, 3, so the remainder
    // is 0 exactly when a load is in. Then the count goes to 6, the highest white cloth.
    if (--Next_To_Load % Load_Size == 0) {
        Appriciation();
        Next_To_Load = std::ssize(Clothes);
        Current = Close_Door;
    }
    Indiacation_Show();
}

void Cloth_Wash_View::Start_Machine()
{
    Tap_Taken();
    Sound.Loop("Washing_machine_cycle.mp3");
    On_Button->run(rotate_by(Wash_Time, 360));
    Machine->run(forever(scale_to(0.1, 0.95), scale_to(0.1, 1)));
    Step_Done(On_Button->position(), Wash_Time);
    Machine_Action();
}

void Cloth_Wash_View::Machine_Action()
{
    Spinning_Drum = Add_Prop(*Machine, "", {261.97, 549.22});
    Spinning_Drum->run(Frames(White_Load ? "CWM_White_Cloth_Frame_" : "CWM_Color_Cloth_Frame_", 1, 6, 0.2),
                       forever(rotate_by(1, 360)));
}

void Cloth_Wash_View::Stop_Machine()
{
    Tap_Taken();
    Sound.Stop();
    Off_Button->run(rotate_by(0.3, 360));
    Machine->stop_actions();
    // The endless shaking may be cut off at a scale between 0.95 and 1, so the full size is set
    // again.
    Machine->set_scale(1);
    Spinning_Drum->remove();
    Spinning_Drum = nullptr;
    // Whole loads have been hung before each wash, so Hung_Count is 0 or 3 here and the loop
    // covers cloths 1 to 3 or 4 to 6.
    for (int Number = Hung_Count + 1; Number <= Hung_Count + Load_Size; ++Number)
        Clothes[Number - 1].In_Drum->set_picture(Numbered("CWM_Move_Cloth_%d.png", Number));
    Step_Done(Off_Button->position(), 0.3);
}

// Hanging up

void Cloth_Wash_View::Take_From_Drum()
{
    const auto Taken = Frame.Choose(
        Clothes, [](const Cloth& Each) { return Each.In_Drum->visible(); }, &Cloth::In_Drum);
    if (Taken == Clothes.end())
        return;
    Hanging = *Taken;
    Proxy.Pick_Up(*Hanging.In_Drum, Hanging.In_Drum->file());
    Cloth_Taken();
}

void Cloth_Wash_View::Move_To_Line()
{
    Sprite& On_Line = *Hanging.On_Line;
    if (!Peg_Box(*Proxy).meets(Peg_Box(On_Line)))
        return;
    Proxy.Put_Away();
    // Ends the blinking that Tool_Tap_Indicaton began, which would go on hiding the hung cloth by
    // turns.
    On_Line.stop_actions();
    On_Line.set_visible(true);
    On_Line.set_opacity(255);
    On_Line.set_colour(white);
    Particle(*this, On_Line.position(), 0.2, false, 3);
    if (++Hung_Count % Load_Size != 0)
        return;
    Appriciation();
    if (White_Load)
        schedule(1, &Cloth_Wash_View::View_Done);
    else
        Reset_Data();
}

void Cloth_Wash_View::Return_To_Drum()
{
    Hanging.On_Line->stop_actions();
    Hanging.On_Line->set_visible(false);
    Proxy.Send_Back(*Hanging.In_Drum, {.Silent = true, .Then = [this] { Indiacation_Show(); }});
}

// Takes the white load back to the second step. Next_To_Load is 6 already and Hung_Count stays at
// 3, because both count on through the white cloths.
void Cloth_Wash_View::Reset_Data()
{
    Current = Open_To_Load;
    White_Load = true;
    Shut_Door();
    // The move to the right is the opposite of the one that took this basket away, and the hint
    // waits until it has ended.
    Sorting.Basket(White_Side).run(sound("PanelIn.mp3"), Basket_Sorting::Set_Off(Basket_Sorting::Right), call([this] {
                                       Indiacation_Show();
                                   }));
    Sorting.Basket(Coloured_Side).run(Basket_Sorting::Set_Off(Basket_Sorting::Left));
}

void Cloth_Wash_View::View_Done()
{
    Shut_Door();
    Sorting.Basket(White_Side).run(Basket_Sorting::Set_Off(Basket_Sorting::Left));
    Frame.Celebrate();
    Frame.Hand_Over_After(3, Iron_View::createScene);
}

} // namespace tindrel
