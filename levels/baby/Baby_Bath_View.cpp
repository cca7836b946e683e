/*
 * Runs a bath scene as a chain of stages that Tool_Entry_Exit steps through: bubbles, soaping,
 * four tap turns, drying and toys. The stage decides what a touch may take; a drag proxy carries
 * the soap, towel or toy. Rubbing reveals hidden foam or hides visible drops while a progress bar
 * fills, and a full bar or a finished tap action schedules the next stage. Stage_Finished holds
 * back tools and taps, though bubbles can still be popped. In the last stage a toy dropped in the
 * tub replaces the previous toy's show, and playing all six closes the level.
 */
#include "levels/baby/Baby_Bath_View.h"

#include "shell/characters/Baby_Girl.h"

namespace tindrel {
namespace {

// These two are in the girl's own space.
constexpr Vec2 Foam_Places[]{
    {-309.38, 684.37}, {-281.25, 781.24}, {-243.75, 887.49}, {-237.5, 1003.11}, {-131.25, 1040.61}, {-25, 1103.11},
    {78.12, 1084.36},  {181.25, 1043.74}, {259.37, 962.49},  {303.12, 859.37},  {340.62, 737.49},   {346.87, 634.37},
    {246.87, 565.62},  {150, 524.99},     {15.62, 531.24},   {-112.5, 521.87},  {-228.13, 581.24},  {-115.63, 584.37},
    {0, 612.49},       {115.62, 606.24},  {21.87, 737.49},   {12.5, 849.99},    {21.87, 956.24},    {-84.38, 924.99},
    {-150, 878.12},    {118.75, 949.99},  {181.25, 887.49},  {93.75, 828.12},   {-181.25, 424.99},  {-65.63, 415.62},
    {34.37, 421.87},   {137.5, 440.62},   {203.12, 418.74},  {-221.88, 346.87}, {-128.13, 331.24},  {-31.25, 324.99},
    {90.62, 321.87},   {184.37, 324.99},  {-128.13, 984.36}, {-25, 1009.36}};
// A drop falls 30 below its place and jumps back, so these are the tops of the runs.
constexpr Vec2 Drop_Places[]{{-75, 953.11},     {68.75, 881.24},   {159.37, 940.61}, {287.5, 831.24},
                             {300, 674.99},     {243.75, 599.99},  {175, 512.49},    {125, 596.87},
                             {25, 678.12},      {15.62, 796.87},   {-93.75, 606.24}, {-184.38, 584.37},
                             {-109.38, 499.99}, {-156.25, 434.37}, {159.37, 443.74}, {-278.13, 653.12},
                             {-293.75, 771.87}, {-221.88, 868.74}, {-165.63, 940.61}};

// An entry's index is the toy's number less one, so Toys[0] belongs to Duck_Toy.
struct Toy_Entry
{
    // In the table's space, so the thumbnails ride up with it.
    Vec2 On_Table;
    // The duck, octopus and submarine are carried by the picture that swims in the tub afterwards,
    // the other three by their thumbnail.
    const char* In_Hand;
};

constexpr Toy_Entry Toys[]{{{95.5, 542.66}, "BBV_Toys_Use_1.png"},  {{677.16, 541}, "BBV_Toys_Thumb_2.png"},
                           {{208.83, 486}, "BBV_Toys_Use_3.png"},   {{535.5, 446}, "BBV_Toys_Thumb_4.png"},
                           {{410.5, 604.33}, "BBV_Toys_Use_5.png"}, {{348.83, 447.66}, "BBV_Toys_Thumb_6.png"}};

struct Idle
{
    const char* Animation;
    const char* Sound;
};

using Idles = std::array<Idle, 3>;
// Used from the start of the scene until soaping begins.
constexpr Idles Intro_Idles{{{"Eyes_Moving", "BBV_Char_Happy_SFX1.mp3"},
                             {"Happy", "BBV_Char_Happy4_SFX.mp3"},
                             {"Normal", "BBV_Char_Happy_SFX2.mp3"}}};
// Used once she is dry, and again behind the duck, octopus, submarine and ring.
constexpr Idles Later_Idles{{{"Happy_Hand_Shake", "BBV_Char_Expression_2.mp3"},
                             {"Happy", "BBV_Char_Happy4_SFX.mp3"},
                             {"Normal", "BBV_Char_Expression_1.mp3"}}};

constexpr Vec2 Girl_Place{310, 453};
constexpr Vec2 Water_Place{325, 538};
constexpr Vec2 Rub_Hint_End{311, 685};
constexpr Vec2 Duck_Place{456, 500};
constexpr Vec2 Octopus_Place{150, 500};
constexpr Vec2 Submarine_Place{480, 500};
constexpr Vec2 Splash_Targets[]{{128, 734}, {480, 692}, {302, 618}};
constexpr Rect Tub_Zone{79, 430, 400, 164};
// The negative x flips a swimmer for its way back.
constexpr Vec2 Mirrored{-Item_Scale, Item_Scale};

constexpr int First_Bubble = 1; // its tag
constexpr int From_Right = -90; // the hand's rotation
// Both the size the drops are built with and the size the falling cycle brings them back to.
constexpr double Drop_Scale = 1.5;
constexpr Rub_Sound Lather_Sound{"BBV_Soap_Rubbing_SFX.mp3", 1.28};
constexpr const char* Giggle = "BBV_Char_Happy_SFX.mp3";

// Tells how long the idle lasts.
Seconds Play_One(Skeleton& Girl, const Idles& Choice)
{
    const Idle& Chosen = Choice[chance().between(0, Choice.size() - 1)];
    audio().play(Chosen.Sound);
    return Girl.set_animation(0, Chosen.Animation, false);
}

// Rides on the prop, but keeps its own size.
Particles* Add_Trail(Node& Prop, const char* File, Vec2 Position, int Z = 0)
{
    Particles* const Trail = Add_Particles(Prop, File, Position, Z);
    // A prop at Item_Scale scales its children too; the inverse brings the product to 1.
    Trail->set_scale(1 / Item_Scale);
    return Trail;
}

// The node removes itself at the end, so a pointer to it must not be kept for later. The first
// bubble is looked up by tag for that reason.
Action Float_Away(Seconds Time)
{
    return sequence(move_by(Time, {0, 500}), remove_self());
}

// A swimmer can be stopped anywhere on its course, so place, rotation and scale are set again in
// full. An octopus stopped on its way back, for instance, still has an x scale of -Item_Scale and
// a rotation of 40.
void Launch(Sprite& Swimmer, Vec2 Place, double Rotation)
{
    Swimmer.set_position(Place);
    Swimmer.set_rotation(Rotation);
    Swimmer.set_scale(Item_Scale);
    Swimmer.set_visible(true);
}

} // namespace

// The build

bool Baby_Bath_View::init()
{
    // Open is handed Bath_Hand and Bath_Stn to fill in, so it comes before anything that could use
    // them.
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 3, .Panel_Z = 3}, Bath_Hand, Bath_Stn);
    Background = Add_Background(*this, "BBV_BG.png");
    Towel = Add_Prop(*this, "BBV_Towel_Thumb.png", {535, 796});
    Create_Tub();
    Steam = Add_Prop(*this, "BBV_Hot_Frame_1.png", {316, 673}, {.Hidden = true});
    Soap = Add_Prop(*this, "BBV_Soap_Thumb.png", {1244, 71});
    Create_Table();
    // Two layers, because each numbers its bubbles from 1 and a tag is unique just within its own
    // layer.
    Intro_Bubbles = add<Layer>();
    Wand_Bubbles = add<Layer>();
    Fish = Add_Prop(*this, "BBV_Toys2_Use.png", {352, 710}, {.Scale = Item_Scale + 0.2, .Hidden = true});
    Progress.Create(*this, {610, 542.02});
    Create_Proxy();
    Tub_Steam = Add_Particles(*this, "BBV_Hot_Air1_Particle.plist", {328, 514}, 2);
    Shower = Add_Particles(*this, "BBV_Shower_Particle.plist", {162, 935}, 2);
    Shower_Steam = Add_Particles(*this, "BBV_Hot_Air_Particle.plist", {139, 907}, 2);
    Ghost.Create(*this, {.Z = 2});
    // Stays hidden: its box is what meets foam and drops. It waits far off until a drag moves it.
    Probe = Add_Prop(*this, "MenuBtn.png", Far_Away, {.Scale = Item_Scale - 0.3, .Z = 2, .Hidden = true});
    // The stages start from here: Entry_Effect after half a second, and the soaping 12 seconds
    // after that.
    schedule(0.5, &Baby_Bath_View::Entry_Effect);
    Frame.Start(*this);
    return true;
}

// The order of adding is the layering: tub back, rear water, girl, front water, swimmers, foam,
// tub front. That puts the girl between the two waters and the tub's wall in front of both, so
// moving a line moves its layer.
void Baby_Bath_View::Create_Tub()
{
    Add_Prop(*this, "BBV_BathTub_Back.png", Screen_Middle);
    Cold_Tap = Add_Prop(*this, "BBV_Water_Tap1.png", {57, 622});
    Hot_Tap = Add_Prop(*this, "BBV_Water_Tap2.png", {57, 710});
    Add_Prop(*this, "BBV_Water_Back.png", Water_Place)->run(Bob());
    Create_Girl();
    Add_Prop(*this, "BBV_Water_Front.png", Water_Place)->run(Bob());
    Create_Swimmers();
    Add_Prop(*this, "BBV_Bathtub_Foam.png", {325, 438})->run(Bob());
    Add_Particles(*this, "BBV_BathTub_Bubbles_Particle.plist", {325, 424})->restart();
    Add_Prop(*this, "BBV_BathTub_Front.png", Screen_Middle);
}

// Foam and drops are children of the girl, so they move with her. They are built hidden, and their
// visibility later tells rubbed spots from untouched ones.
void Baby_Bath_View::Create_Girl()
{
    Girl = Baby_Girl::Add(*this, Girl_Place, 0.35);
    Baby_Girl::Enter_All_Slot_Maintain(*Girl);
    Keep_Doing("Happy");
    for (const Vec2 Place : Foam_Places) {
        const double Scale = chance().real(2, 2.5);
        const double Rotation = chance().between(1, 360);
        Foam_Spots.push_back(Add_Prop(*Girl, "BBV_Soap_Bubbles.png", Place,
                                      {.Scale = Scale, .Rotation = Rotation, .Opacity = 0, .Hidden = true}));
    }
    for (const Vec2 Place : Drop_Places)
        Drops.push_back(Add_Prop(*Girl, "BBV_Water_Drops.png", Place, {.Scale = Drop_Scale, .Hidden = true}));
}

void Baby_Bath_View::Create_Swimmers()
{
    Duck = Add_Prop(*this, "BBV_Toys_Use_1.png", Duck_Place, {.Hidden = true});
    Octopus = Add_Prop(*this, "BBV_Toys_Use_3.png", Octopus_Place, {.Rotation = -40, .Hidden = true});
    Octopus_Bubbles = Add_Trail(*Octopus, "BBV_Octopus_Bubbles_Particls.plist", {140.24, 48.07});
    // The octopus sets out leaning by -40, which this cancels for its trail.
    Octopus_Bubbles->set_rotation(40);
    Submarine = Add_Prop(*this, "BBV_Toys_Use_5.png", Submarine_Place, {.Hidden = true});
    Submarine_Smoke = Add_Trail(*Submarine, "BBV_Submarin_Smoke_Particle.plist", {89.16, 179.16});
}

void Baby_Bath_View::Create_Table()
{
    // Built 800 too low; the Playing stage raises it by the same 800, to y 0.
    Table = Add_Prop(*this, "BBV_Table.png", {320, -800});
    for (int Each = 0; Each < Toy_Count; ++Each)
        Thumbs[Each] = Add_Part(*Table, Numbered("BBV_Toys_Thumb_%d.png", Each + 1), Toys[Each].On_Table);
}

void Baby_Bath_View::Create_Proxy()
{
    Proxy.Create(2);
    // Z -1 puts the trail behind the picture in the hand.
    Lather = Add_Trail(*Proxy, "BBV_bubblesSoap_Particle.plist", {116.67, 78.33}, -1);
    Towel_Spray = Add_Trail(*Proxy, "BBV_Towel_Particle.plist", {154.33, 171.66}, -1);
}

// The bubbles, and the girl when she is left to herself

void Baby_Bath_View::Entry_Effect()
{
    audio().play("BBV_Char_Happy4_SFX.mp3");
    // 31 times 0.3 is 9.3 seconds, so the stream of new bubbles is over before soaping starts at
    // 12.
    schedule_every(0.3, &Baby_Bath_View::Bubble_Create, 31);
    schedule(12, &Baby_Bath_View::Tool_Entry_Exit);
    schedule(0.2, &Baby_Bath_View::Frist_Random_Animation);
}

// Bubbles float off by themselves, except the first: it waits in the middle of the screen with the
// hand pointing at it, until an intro bubble is popped or soaping starts.
void Baby_Bath_View::Bubble_Create()
{
    const Vec2 Place{chance().real(100, 550), chance().real(-200, 1000)};
    Sprite* const Bubble = Add_Prop(*Intro_Bubbles, "BBV_Bubbles.png", Place, {.Scale = 0, .Z = 1});
    Bubble->set_tag(++Bubble_Count);
    const Action Grow = back_out(scale_to(0.5, chance().real(0.1, 0.4)));
    if (Bubble_Count != First_Bubble)
        return Bubble->run(Grow, wait(0.5), Float_Away(chance().between(3, 5)));
    Bubble->set_position(Screen_Middle);
    Bubble->run(Grow, call([this, Bubble] {
                    if (Bubble->position() == Screen_Middle) // or it has been sent on its way already
                        Bath_Hand->Tap(Screen_Middle, 0, From_Right);
                }));
}

// Popping any intro bubble ends the hint and lets the first bubble go. If the first was the one
// popped, the lookup by tag finds nothing. No hint hangs on the wand's bubbles, so their result is
// ignored.
void Baby_Bath_View::Pop_Bubbles()
{
    if (Pop_Bubble_In(*Intro_Bubbles, Bubble_Count)) {
        Bath_Hand->HideHand();
        Send_First_Bubble_Up(chance().between(3, 5));
    }
    Pop_Bubble_In(*Wand_Bubbles, Wand_Bubble_Count);
}

// Pops the one under the finger.
bool Baby_Bath_View::Pop_Bubble_In(const Node& Bubbles, int Newest_Tag)
{
    // Kept in a local because Under points into it and is still read after the choice.
    const std::vector<Node*> All = Bubbles.children();
    // Popping does not lower the counter, so a tag is not given out twice, and 1 to the newest
    // covers the bubbles made so far.
    const auto Under = Frame.Choose(
        All, [Newest_Tag](const Node* Each) { return Each->tag() >= First_Bubble && Each->tag() <= Newest_Tag; });
    if (Under == All.end())
        return false;
    Node* const Bubble = *Under;
    audio().play("BBV_Bubble_Pop_SFX.mp3");
    BridgeClass::Vibrate(40);
    // The burst takes its place from the bubble, so it has to come before the removal.
    Particle_Use(*this, "BBV_Bubble_Blast_Particle.plist", 0, Bubble->position(), 2, 4);
    Bubble->remove();
    return true;
}

// Does nothing when the first bubble has been popped or has already gone.
void Baby_Bath_View::Send_First_Bubble_Up(Seconds Time)
{
    if (Node* const Bubble = Intro_Bubbles->child_with_tag(First_Bubble))
        Bubble->run(Float_Away(Time));
}

// Plays one idle and schedules itself again for the end of it, until Tool_Entry_Exit breaks the
// chain for soaping.
void Baby_Bath_View::Frist_Random_Animation()
{
    schedule(Play_One(*Girl, Intro_Idles), &Baby_Bath_View::Frist_Random_Animation);
}

// The same kind of chain with the other idles. Stop_Toys breaks it, or the next idle would cut
// into a toy's own animation.
void Baby_Bath_View::Play_Random_Animation()
{
    schedule(Play_One(*Girl, Later_Idles), &Baby_Bath_View::Play_Random_Animation);
}

// The stages and their hints

void Baby_Bath_View::Tool_Entry_Exit()
{
    // Stages are consecutive numbers: Intro (-1) plus 1 gives Soaping (0), and the last step
    // reaches Playing (6). Nothing schedules this method during Playing, so it does not run past
    // the end.
    Bath_Stage = static_cast<Stage>(Bath_Stage + 1);
    Stage_Finished = false;
    if (Bath_Stage == Soaping) {
        Bath_Hand->HideHand();
        Send_First_Bubble_Up(0.5);
        unschedule(&Baby_Bath_View::Frist_Random_Animation);
        Keep_Doing("Normal");
        // The soap slides from x 1244 to 444 in one second. The hint waits 1.4, because its glide
        // starts from where the soap is at that moment.
        Soap->run(sound("Tool_Exit.mp3"), back_out(move_by(1, {-800, 0})));
        schedule(1.4, &Baby_Bath_View::Tool_Indication);
    } else if (Bath_Stage == Open_Cold) {
        Soap->run(back_in(move_by(1, {800, 0})));
        schedule(1.1, &Baby_Bath_View::Tool_Indication);
    } else if (Bath_Stage == Playing) {
        Table->run(sound("Tool_Exit.mp3"), back_out(move_by(1, {0, 800})), wait(0.1), call([this] {
                       if (Toy_No == No_Toy) // a quick child takes one while the table is still coming
                           Ghost.Glide("BBV_Toys_Use_1.png", {146, 152}, {454, 542});
                   }));
    } else {
        // These stages bring nothing into the picture, so the hint can come at once.
        Tool_Indication();
    }
}

// Shows what the current stage wants: a ghost of the tool gliding from its place, or the hand at
// the due tap. In Playing it just clears the hints.
void Baby_Bath_View::Tool_Indication()
{
    Hide_Hints();
    if (Bath_Stage == Soaping)
        Ghost.Glide("BBV_Soap_Use.png", Soap->position(), Rub_Hint_End);
    else if (Bath_Stage == Drying)
        Ghost.Glide("BBV_Towel_Use.png", Towel->position(), Rub_Hint_End);
    else if (const Sprite* Tap = Due_Tap())
        Bath_Hand->Tap(Tap->position(), 0, From_Right);
}

void Baby_Bath_View::Hide_Hints()
{
    // A hint still waiting on its timer has to go too, or it would appear with the tool already in
    // the hand.
    unschedule(&Baby_Bath_View::Tool_Indication);
    Bath_Hand->HideHand();
    Ghost.Park();
}

// Touches

void Baby_Bath_View::onTouchesBegan()
{
    // A touch is turned away while a popup is open, the proxy is busy or one of these is still in
    // action, such as the soap sliding in.
    if (PopupOpen || Proxy.Busy() || Any_Busy({Background, Towel, Progress.Back, Progress.Fill, Soap}))
        return;
    // Comes before the Stage_Finished test, so bubbles also pop between stages.
    Pop_Bubbles();
    if (Stage_Finished)
        return;
    // In Intro no branch applies, as Due_Tap is null there, and a touch can just pop bubbles.
    if (Bath_Stage == Soaping && Frame.Can_Take(*Soap))
        Take_Soap();
    else if (Bath_Stage == Drying && Frame.Can_Take(*Towel))
        Take_Towel();
    else if (Bath_Stage == Playing)
        Take_Toy();
    else if (Due_Tap() && Frame.Touches(*Due_Tap()))
        Use_Tap();
}

void Baby_Bath_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow();
    // The rubbing point lies 50 above the finger.
    Probe->set_position(Frame.Touch_Pos() + Vec2{0, 50});
    // While the bar is still growing from the last spot no other is taken, so a fast sweep cannot
    // clear several at once. A full bar is noticed on a later move, after the growth has ended.
    if (Progress.Is_Growing())
        return;
    if (Bath_Stage == Soaping)
        Soap_Action();
    else if (Bath_Stage == Drying && Drops_Running)
        Towel_Action();
}

void Baby_Bath_View::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    // Toy_Picked is false while soap or towel is held, so letting those go over the tub starts no
    // toy.
    if (Toy_Picked && Proxy.Meets(Tub_Zone))
        return Toy_Intersect_Action();
    Tool_End();
    schedule(0.2, &Baby_Bath_View::Tool_Indication);
}

// The soap and the towel

void Baby_Bath_View::Click_Common_Action(Sprite& Item, const std::string& Picture)
{
    const bool Is_Towel = &Item == Towel; // its hook stays on the wall
    Hide_Hints();
    // The towel is held by its middle, other things by their bottom edge.
    Proxy.Pick_Up(Item, Picture, {.Anchor = {0.5, Is_Towel ? 0.5 : 0}, .Hides_Item = !Is_Towel});
}

void Baby_Bath_View::Take_Tool(Sprite& Tool, const char* Picture)
{
    // The bar comes in empty, so it is brought in just for the first grab of a stage. Soap let go
    // halfway and taken again goes on from where the bar stood.
    if (!Progress.Motion.Is_In()) {
        Keep_Doing("Eyes_Closed");
        Progress_Entry_Exit(true);
    }
    Click_Common_Action(Tool, Picture);
}

void Baby_Bath_View::Take_Soap()
{
    log_line("Enter_Soap....");
    Take_Tool(*Soap, "BBV_Soap_Use.png");
}

void Baby_Bath_View::Take_Towel()
{
    // The picture on the wall differs while the towel is in the hand; Tool_End restores it after
    // the return flight.
    Towel->set_picture("BBV_Towel_Thumb1.png");
    Take_Tool(*Towel, "BBV_Towel_Use.png");
    Proxy->run(Sway(0.5, -10));
}

// A spot counts at its picture's own size, so a drop can be wiped even while it has shrunk to nothing.
Sprite* Baby_Bath_View::Spot_Under_Probe(const std::vector<Sprite*>& Spots, bool Shown) const
{
    // Gives the first match in list order, one spot per call even where several overlap. Positions
    // are taken in this view's space, because the spots hang on the girl and the probe does not.
    for (Sprite* Spot : Spots)
        if (Spot->visible() == Shown && Rect::around(Spot->position_in(*this), Spot->size()).meets(Probe->box()))
            return Spot;
    return nullptr;
}

// Hidden foam under the probe is shown and adds its share; being visible from then on, it is not
// counted twice. The test for a full bar comes first, so the stage ends on a move after the last
// share has gone in.
void Baby_Bath_View::Soap_Action()
{
    if (Progress.Is_Full()) {
        audio().play(Giggle);
        Keep_Doing("Happy");
        Finish_Rubbing();
    } else if (Sprite* const Spot = Spot_Under_Probe(Foam_Spots, false)) {
        Keep_Emitting(*Lather);
        Rub_Sound_ID.Rub_Afresh(*Background, Lather_Sound);
        // The build gave this spot a random size, and it throbs 0.3 either side of it: foam of 2.2
        // runs between 2.5 and 1.9.
        const double Scale = Spot->scale().x;
        Spot->set_visible(true);
        Spot->run(fade_in(0.7), forever(scale_to(1, Scale + 0.3), scale_to(1, Scale - 0.3)));
        // The 40 spots bring 2.5 each, 100 together.
        Progress.Rub(100.0 / Foam_Spots.size(), 0.1);
    }
}

// Soaping in reverse: drops start visible and wiping hides them. Drops_Running is cleared at the
// end, and onTouchesMoved then sends no more moves here.
void Baby_Bath_View::Towel_Action()
{
    if (Progress.Is_Full()) {
        Drops_Running = false;
        Play_Random_Animation();
        Finish_Rubbing();
    } else if (Sprite* const Drop = Spot_Under_Probe(Drops, true)) {
        Rub_Sound_ID.Rub_Afresh(*Background, Towel_Sound);
        Keep_Emitting(*Towel_Spray);
        // Otherwise the endless falling cycle would go on for a drop that is already wiped.
        Drop->stop_actions();
        Drop->set_visible(false);
        // The 100.0 matters: in whole numbers 100 / 19 is 5, and the 19 drops would add up to 95.
        Progress.Rub(100.0 / Drops.size(), 0.12);
    }
}

void Baby_Bath_View::Finish_Rubbing()
{
    Stage_Finished = true;
    Appriciation();
    Progress_Entry_Exit(false);
    Tool_End();
    schedule(1.1, &Baby_Bath_View::Tool_Entry_Exit);
}

// Outside soaping and drying the thing sent back is the thumbnail of Toy_No, so a toy must have
// been taken: with No_Toy, Thumb would read before its array.
void Baby_Bath_View::Tool_End()
{
    if (Bath_Stage == Drying)
        Proxy.Send_Back(*Towel, {.Then = [this] { Towel->set_picture("BBV_Towel_Thumb.png"); }});
    else
        Proxy.Send_Back(Bath_Stage == Soaping ? *Soap : Thumb(Toy_No));
    // The rubbing sound is given the Background to run on, and onTouchesBegan refuses touches
    // while that is busy.
    Background->stop_actions();
    Rub_Sound_ID.Stop();
}

// The taps

Sprite* Baby_Bath_View::Due_Tap() const
{
    // Null in the stages that have no tap, so callers test the result.
    if (Bath_Stage == Open_Cold || Bath_Stage == Close_Cold)
        return Cold_Tap;
    return Bath_Stage == Open_Hot || Bath_Stage == Close_Hot ? Hot_Tap : nullptr;
}

void Baby_Bath_View::Use_Tap()
{
    // Set at the touch, so a second tap during the turn is ignored until Tool_Entry_Exit clears
    // it.
    Stage_Finished = true;
    Hide_Hints();
    audio().play("BBV_Shower_Tap.mp3");
    if (Bath_Stage == Open_Cold)
        Clod_Water_On_Action();
    else if (Bath_Stage == Close_Cold)
        Clod_Water_Off_Action();
    else if (Bath_Stage == Open_Hot)
        Hot_Water_On_Action();
    else
        Hot_Water_Off_Action();
}

// Made to end a chain of actions: the next stage comes half a second after the steps before it are
// done.
Action Baby_Bath_View::Next_Stage_Soon()
{
    return call([this] { schedule(0.5, &Baby_Bath_View::Tool_Entry_Exit); });
}

void Baby_Bath_View::Start_Shower()
{
    Shower_Sound_ID.Loop("BBV_ShowerSFX.mp3");
    Shower->restart();
}

// Serves both taps, though the two steam emitters are started by the hot one alone.
void Baby_Bath_View::Stop_Shower()
{
    Shower_Sound_ID.Stop();
    for (Particles* Each : {Shower, Shower_Steam, Tub_Steam})
        Each->stop();
}

// The turn takes 0.5 seconds, the rinse 3 and Next_Stage_Soon 0.5, so closing falls due about four
// seconds after the touch. The foam needs 0.2 + 40 * 0.05 + 0.5 = 2.7 seconds from the start of
// the water and is gone by then.
void Baby_Bath_View::Clod_Water_On_Action()
{
    const auto Rinse = [this] {
        Start_Shower();
        schedule(0.2, &Baby_Bath_View::Shower_Click_Action);
        Girl->run(wait(1), call([this] { Keep_Doing("Cold"); }), sound("BBV_Char_Cold_SFX.mp3"));
    };
    Keep_Doing("Normal");
    Cold_Tap->run(rotate_by(0.5, -360), call(Rinse), wait(3), sound("BBV_Cold_Vocal.mp3"), Next_Stage_Soon());
}

void Baby_Bath_View::Shower_Click_Action()
{
    Drops_Running = true;
    for (int Number = 1; Sprite * Spot : Foam_Spots)
        Spot->run(wait(Number++ * 0.05), spawn(move_by(0.5, {0, -100}), fade_out(0.5)));
    for (int Number = 1; Sprite * Drop : Drops) {
        Drop->set_visible(true);
        // The wait is part of the endless cycle, so the drops fall out of step: the first takes
        // 0.16 + 1 = 1.16 seconds a round, the nineteenth 3.04 + 1 = 4.04. The fall of 30 is
        // undone while the size is 0, so the jump back is not seen and a drop does not wander.
        Drop->run(forever(wait(Number++ * 0.16), scale_to(0.3, Drop_Scale), move_by(0.5, {0, -30}), scale_to(0.2, 0),
                          move_by(0, {0, 30})));
    }
}

void Baby_Bath_View::Clod_Water_Off_Action()
{
    // Points at the hot tap straight away, half a second before the stage makes it the due one.
    const auto Shut = [this] {
        Stop_Shower();
        Bath_Hand->Tap(Hot_Tap->position(), 0, From_Right);
    };
    Cold_Tap->run(rotate_by(0.5, 360), call(Shut), Next_Stage_Soon());
}

void Baby_Bath_View::Hot_Water_On_Action()
{
    const auto Warm = [this] {
        Shower_Steam->restart();
        Start_Shower();
        Girl->run(wait(1), sound("BBV_Hot_SFX.mp3"), call([this] {
                      Keep_Doing("Hot");
                      Tub_Steam->restart();
                  }));
    };
    Hot_Tap->run(rotate_by(0.5, -360), call(Warm), wait(3), Next_Stage_Soon());
}

// The next stage hangs on the steam's chain, not on the tap's, so drying waits for the cloud to
// rise and go: 0.5 + 0.2 + 1 + 0.2 + 0.5, about 2.4 seconds after the touch.
void Baby_Bath_View::Hot_Water_Off_Action()
{
    const auto Shut = [this] {
        Stop_Shower();
        Frame_Animation_Use(0, 1, 2, "BBV_Hot_Frame_", *Steam, 1, 0.1);
        Steam->run(show(), wait(0.2), move_by(1, {0, 1000}), hide(), call([this] { Keep_Doing("Happy"); }), wait(0.2),
                   Next_Stage_Soon());
    };
    Hot_Tap->run(rotate_by(0.5, 360), call(Shut));
}

// The toys

void Baby_Bath_View::Take_Toy()
{
    // Counts 1 to 6, leaving out No_Toy.
    const auto Each_Toy = std::views::iota(static_cast<int>(Duck_Toy), Toy_Count + 1);
    const auto Taken = Frame.Choose(
        Each_Toy, [this](int Each) { return Scene_Frame::Is_Ready(Thumb(Each)); },
        [this](int Each) -> const Node& { return Thumb(Each); });
    if (Taken == Each_Toy.end())
        return;
    // Toy_No keeps its value after the toy has landed, while Toy_Picked is cleared. Offer_Again
    // needs both to tell a fish in the hand from one already thrown.
    Toy_No = static_cast<Toy>(*Taken);
    Toy_Picked = true;
    Click_Common_Action(Thumb(*Taken), Toys[*Taken - 1].In_Hand);
}

// Stop_Toys has to come before the play, because it ends the girl's actions and hides the swimmers
// and would undo what the play starts. It also needs the new Toy_No, to keep the dropped toy's
// thumbnail hidden.
void Baby_Bath_View::Toy_Intersect_Action()
{
    using Self = Baby_Bath_View;
    // Indexed by Toy_No - 1, so the order must stay that of Toy.
    static constexpr std::array<void (Self::*)(), Toy_Count> Plays{&Self::Duck_Action,      &Self::Fish_Throw_Action,
                                                                   &Self::Octopus_Action,   &Self::Toy4_Action,
                                                                   &Self::Submarine_Action, &Self::Toy6_Action};
    Proxy.Put_Away();
    Toy_Picked = false;
    BridgeClass::Vibrate(35);
    Stop_Toys();
    (this->*Plays[Toy_No - 1])();
    // Set before the check, so the sixth toy counts itself. For the wand, Bubble_Making_Action
    // makes the check 0.2 seconds later.
    Toy_Done.set(Toy_No - 1);
    if (Toy_No != Wand_Toy)
        End_If_All_Played();
}

// Brings back the thumbnails except that of the toy just dropped. This covers the wand too, whose
// own return is lost when the girl's actions are stopped.
void Baby_Bath_View::Stop_Toys()
{
    unschedule(&Baby_Bath_View::Play_Random_Animation);
    for (Tool_Sound* Each : {&Octopus_Sound_ID, &Submarine_Sound_ID, &Swim_Sound_ID})
        Each->Stop();
    for (Sprite* Each : Thumbs)
        Each->set_visible(Each != &Thumb(Toy_No));
    for (Sprite* Swimmer : {Duck, Octopus, Submarine}) {
        Swimmer->stop_actions();
        Swimmer->set_visible(false);
    }
    Octopus_Bubbles->stop();
    Girl->stop_actions();
    // The ring's bobbing may be cut short up to 10 below her place, and the next one would start
    // from there.
    Girl->set_position(Girl_Place);
}

// The ring or the wand; with any other toy she has neither.
void Baby_Bath_View::Show_Gear(Toy Worn)
{
    Girl->set_slot_alpha("Water_Tube", Worn == Ring_Toy ? 1 : 0);
    Girl->set_slot_alpha("Bubble_Tool", Worn == Wand_Toy ? 1 : 0);
}

Action Baby_Bath_View::Rejoice()
{
    return sequence(sound(Giggle), call([this] { Keep_Doing("Happy"); }));
}

void Baby_Bath_View::Duck_Action()
{
    Play_Random_Animation();
    audio().play("BBV_Duck_SFX.mp3");
    Launch(*Duck, Duck_Place, 0);
    Duck->run(forever(jump_by(0.5, {}, 50), repeat(4, sequence(rotate_by(0.2, -10), rotate_by(0.2, 10)))));
}

// She rejoices when the throwing animation ends; the splash has its own timer of 2.1 seconds.
void Baby_Bath_View::Fish_Throw_Action()
{
    Show_Gear(Fish_Toy);
    const Seconds Length = Girl->set_animation(0, "Fish_Throwing", false);
    log_line(std::to_string(Length));
    Girl->run(wait(Length), Rejoice());
    schedule(2.1, &Baby_Bath_View::Splash_Genrate);
}

void Baby_Bath_View::Splash_Genrate()
{
    audio().play("BBV_Fish_Trow_SFX.mp3");
    for (const Vec2 Target : Splash_Targets)
        Add_Prop(*this, "BBV_Splash_Effect.png", {352, 720}, {.Scale = 0, .Z = 1})
            ->run(spawn(scale_to(0.2, Item_Scale), move_to(0.2, Target)), back_out(scale_to(0.2, Item_Scale + 0.1)),
                  scale_to(0.2, Item_Scale), wait(1),
                  spawn(move_by(0.5, {0, -500}), scale_to(0.5, {Item_Scale * Item_Scale, Item_Scale * 2})),
                  remove_self());

    // Another toy may have brought the thumbnail back early, and the child may be holding it by now.
    const auto Offer_Again = [this] {
        if (!Toy_Picked || Toy_No != Fish_Toy)
            Thumb(Fish_Toy).set_visible(true);
    };
    // The zero-time fade_in undoes the last throw's fade_out. The thumbnail is offered again 2.1 +
    // 0.3 + 0.7 = 3.1 seconds after the drop.
    Fish->run(show(), fade_in(0), wait(0.3), fade_out(0.7), sound("BBV_Splassh_Effect_SFX.mp3"), hide(),
              call(Offer_Again));
}

void Baby_Bath_View::Octopus_Action()
{
    Play_Random_Animation();
    Launch(*Octopus, Octopus_Place, -40);
    Octopus_Bubbles->restart();
    Octopus_Sound_ID.Loop("BBV_Octopus_run_SFX.mp3");
    // Swims from x 150 to 450 and back, five seconds each way. The zero-time steps flip and tilt
    // it at the ends, and the last two restore the starting pose for the next round.
    Octopus->run(forever(move_by(5, {300, 0}), scale_to(0, Mirrored), rotate_to(0, 40), move_by(5, {-300, 0}),
                         scale_to(0, Item_Scale), rotate_to(0, -40)));
}

void Baby_Bath_View::Toy4_Action()
{
    const auto Put_Wand_Back = [this] {
        Show_Gear(No_Toy);
        Thumb(Wand_Toy).set_visible(true);
    };
    Show_Gear(Wand_Toy);
    // The wand is offered again when the animation ends, unlike the duck, whose thumbnail stays
    // away until another toy lands.
    Girl->run(wait(Girl->set_animation(0, "Bubble_Making", false)), call(Put_Wand_Back), Rejoice());
    schedule(0.2, &Baby_Bath_View::Bubble_Making_Action);
}

void Baby_Bath_View::Bubble_Making_Action()
{
    audio().play("BBV_Bubble_Making_SFX.mp3");
    for (int Number = 1; Number <= 5; ++Number) {
        const double Scale = chance().real(0.3, Item_Scale);
        const Vec2 Way{chance().real(-200, 200), chance().real(400, 500)};
        Sprite* const Bubble = Add_Prop(*Wand_Bubbles, "BBV_Bubbles.png", {324, 621}, {.Scale = 0, .Z = 1});
        Bubble->set_tag(++Wand_Bubble_Count);
        // The bubbles set out one by one between 0.5 and 2.5 seconds, and the last removes itself
        // at 4.5.
        Bubble->run(wait(Number * 0.5), spawn(scale_to(2, Scale), move_by(2, Way)), remove_self());
    }
    End_If_All_Played();
}

void Baby_Bath_View::Submarine_Action()
{
    Play_Random_Animation();
    Submarine_Sound_ID.Loop("BBV_Submarin_Run_SFX.mp3");
    Launch(*Submarine, Submarine_Place, 0);
    // Run at both ends of the course, so the smoke starts afresh with each leg.
    const Action Puff = call([this] { Submarine_Smoke->restart(); });
    Submarine->run(forever(Puff, move_by(5, {-300, 0}), scale_to(0, Mirrored), Puff, move_by(5, {300, 0}),
                           scale_to(0, Item_Scale)));
}

void Baby_Bath_View::Toy6_Action()
{
    Play_Random_Animation();
    Swim_Sound_ID.Play("Character_Swimming.mp3");
    Show_Gear(Ring_Toy);
    audio().play(Giggle);
    Girl->run(forever(move_by(2, {0, -10}), move_by(2, {0, 10})));
}

// Only the drop that completes the six counts, or a child who plays on would put the end off for ever.
void Baby_Bath_View::End_If_All_Played()
{
    if (!Toy_Done.all() || Level_Done)
        return;
    Level_Done = true;
    schedule(3, &Baby_Bath_View::View_Done);
}

void Baby_Bath_View::View_Done()
{
    Frame.Celebrate(0);
    Bath_Stn->Level_Complete_Call();
}

} // namespace tindrel
