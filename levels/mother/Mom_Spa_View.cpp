/*
 * Takes the mother's face through twelve tools on four pages of a panel. Current holds the tool in
 * turn: a touch on a thumbnail leads to Take_Tool, each move to Use_Tool and from there to the
 * tool's own method, and a release to Tool_End. Most tools fill the bar through Rub_Step, while
 * the cucumbers and the plucker finish when both eyes are covered or no hair is left.
 * Tool_Finished then shuts out new touches until Enable_Tool offers the next tool. The hair spray,
 * the last one, ends the level.
 */
#include "levels/mother/Mom_Spa_View.h"

#include "shell/characters/Mother.h"

#include <algorithm>

namespace tindrel {
namespace {

// One tool on the panel. Pop_Delay counts from the turn of the page, and Anchor is the point of
// the picture handed to Pick_Up.
struct Tool_Entry
{
    int Page;
    const char* Thumb;
    const char* In_Hand;
    Vec2 Place;
    Seconds Pop_Delay;
    Vec2 Anchor{0.5, 0.5};
};

// Indexed by Tool, so the rows have to keep the order of that enum. The tools of a page stand
// together, because the page turns as soon as the next row names another one. The delays grow in
// steps of 0.24, so the thumbnails pop up one after the other.
constexpr Tool_Entry Tools[]{
    {0, "MSV_Thumb_Soap.png", "MSV_Soap.png", {110.93, 216.42}, 0.24},
    {0, "MSV_Thumb_Shower.png", "MSV_Shower.png", {312.32, 205.33}, 0.48},
    {0, "MSV_Thumb_Towel.png", "MSV_Towel.png", {527.36, 206.18}, 0.72},
    {1, "MSV_Thumb_MASK_Brush.png", "MSV_Brush.png", {98.13, 267.62}, 0.24},
    {1, "MSV_Thumb_Shower.png", "MSV_Shower.png", {311.47, 207.04}, 0.48},
    {1, "MSV_Thumb_Towel.png", "MSV_Towel.png", {525.65, 206.18}, 0.72},
    {2, "MSV_Thumb_Cucumber.png", "MSV_Cucumber.png", {62.29, 212.16}, 0.24},
    {2, "MSV_Thumb_Cucumber.png", "MSV_Cucumber.png", {121.17, 212.16}, 0.48},
    {2, "MSV_Thumb_Steamer.png", "MSV_Steamer.png", {331.95, 271.04}, 0.72},
    {2, "MSV_Thumb_Plucker.png", "MSV_Plucker.png", {557.23, 207.04}, 0.96, {0.8, 0.5}},
    {3, "MSV_Thumb_Comb.png", "MSV_Comb.png", {197.97, 216.42}, 0.24, {0.5, 0}},
    {3, "MSV_Thumb_Hair_Spray.png", "MSV_Hair_Spray.png", {466.77, 274.45}, 0.48},
};

// The last two lie on the eyes, where no drop shows.
constexpr Vec2 Spot_Places[]{{296.96, 812.9},  {364.37, 806.93}, {331.95, 758.29}, {267.09, 684.05}, {411.31, 684.05},
                             {268.8, 632.85},  {297.81, 580.8},  {352.43, 571.41}, {413.87, 622.61}, {333.65, 668.69},
                             {475.31, 722.45}, {273.07, 725.86}, {398.51, 722.45}};
constexpr std::size_t Spots_With_Drops = 11;

struct Eyebrow_Hair
{
    Vec2 Place;
    double Rotation;
};

// Those that lean to the right are mirrored.
constexpr Eyebrow_Hair Eyebrow_Hairs[]{{{303.91, 763.8}, -10},  {{292.82, 766.02}, -20}, {{278.95, 768.24}, -30},
                                       {{265.64, 771.57}, -40}, {{257.87, 768.24}, -50}, {{299.48, 744.94}, 60},
                                       {{288.38, 752.15}, 70},  {{269.52, 757.7}, 80},   {{361.05, 758.25}, 15},
                                       {{373.8, 766.57}, 30},   {{390.44, 769.35}, 45},  {{408.75, 768.24}, 60},
                                       {{419.84, 758.81}, 75},  {{364.37, 742.72}, -60}, {{375.47, 749.38}, -70}};

constexpr Vec2 Body_Place{320, 548};
constexpr Vec2 Eyes_Place{332, 719};
constexpr Rect Hair_Zone{180, 700, 330, 250};
constexpr Vec2 Above_Thumb{0, 20};

constexpr Seconds Page_Time = 0.24;
// What one spot adds to the bar: 13 * 7.7 = 100.1, so a tool is done when it has passed each of
// the 13 spots once. Another number of spots needs another step; with 12 the bar would stop at
// 92.4.
constexpr double Spot_Step = 7.7;
constexpr Rub_Sound Comb_Sound{"comb_hair.mp3", 0.6};

} // namespace

// The build

bool Mom_Spa_View::init()
{
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 2, .Panel_Z = 2}, MSV_Hand, MSV_STN);
    Background = Add_Background(*this, "MSV_BG.png");
    // Has to come before Panel_Create, which raises Page: Visit_Sprite chooses the foam only while
    // Page is below 0.
    Character_Create();
    Eyelids = Add_Prop(*this, "MSV_Eye_Open.png", {331.65, 737.7});
    Create_Spots();
    Create_Hair();
    Cucumber_Slots = {Add_Prop(*this, "MSV_Cucumber.png", {271, 715.62}, {.Hidden = true}),
                      Add_Prop(*this, "MSV_Cucumber.png", {393.39, 719.04}, {.Hidden = true})};
    Panel_Create();
    Progress.Create(*this);
    Create_Proxy();
    Open_Close_Eye();
    Frame.Start(*this);
    return true;
}

void Mom_Spa_View::Character_Create()
{
    Layer& Character = *add<Layer>();
    Add_Prop(Character, "MSV_Character_White_Part.png", Eyes_Place);
    Eyeballs = Add_Prop(Character, "MSV_Character_Eyeball.png", Eyes_Place);
    Add_Prop(Character, "MSV_Character_Body.png", Body_Place);
    Add_Prop(Character, "MSV_Ch_Eyebrows.png", {336.08, 765.47});
    Lips = Add_Prop(Character, "MSV_Character_Lips_Normal.png", {333, 605.91}, {.Scale = 1, .Flipped = true});
    // One layer of skin for each towel; Towel_Move fades the first with the first towel and the
    // second with the second.
    for (Sprite*& Overlay : Skin_Overlays)
        Overlay = Add_Prop(Character, "MSV_Mask_1.png", {355.5, 685.04});
    Face_Overlay = Add_Prop(Character, "", {347.31, 684.9});
    Visit_Sprite();
    Character.run(Bob());
}

void Mom_Spa_View::Create_Spots()
{
    for (const Vec2 Place : Spot_Places) {
        // The size is read before the spot is added, so spots 0 to 10 get a drop that can be seen.
        const int Opacity = Spots.size() < Spots_With_Drops ? 255 : 0;
        Spots.push_back({Add_Prop(*this, "dummy_dot.png", Place, {.Hidden = true}),
                         Add_Prop(*this, "MSV_Drop.png", Place, {.Opacity = Opacity, .Hidden = true})});
        // Grows, slides 15 down, shrinks and jumps back up, so each round starts from the same
        // place. The random time of the slide keeps the drops out of step. The loop runs from the
        // start, but shows only once Shower_Move makes the drop visible.
        Spots.back().Drop->run(forever(scale_to(0.2, Item_Scale), move_by(chance().real(1, 1.5), {0, -15}),
                                       scale_to(0.2, 0), move_by(0, {0, 15})));
    }
}

void Mom_Spa_View::Create_Hair()
{
    for (const auto& [Place, Rotation] : Eyebrow_Hairs)
        Hairs_To_Pluck.push_back(
            Add_Prop(*this, "MSV_Eyebrow_hair.png", Place, {.Rotation = Rotation, .Flipped = Rotation > 0}));
    // The hair is not on the character's layer, so both pictures need a Bob() of their own to move
    // with the head. The done hair is uncovered as Comb_Move fades the messy one.
    Add_Prop(*this, "MSV_Character_Hair_Done.png", Body_Place)->run(Bob());
    Messy_Hair = Add_Prop(*this, "MSV_Character_Hair_Messy.png", Body_Place);
    Messy_Hair->run(Bob());
}

void Mom_Spa_View::Panel_Create()
{
    Layer& Panel = *add<Layer>();
    Add_Prop(Panel, "MSV_Panel.png", {320, 120})->set_scale({1, Item_Scale});
    Plate = Add_Prop(Panel, "MSV_Plate.png", {92.16, 203.62}, {.Scale = 0});
    Mask_Bowl = Add_Prop(Panel, "MSV_Thumb_MASK.png", {83.63, 230.08}, {.Scale = 0});
    for (int Each = Soap; Each < Tool_Count; ++Each) {
        Thumbs[Each] = Add_Prop(Panel, Tools[Each].Thumb, Tools[Each].Place, {.Scale = 0});
        Thumbs[Each]->set_colour(Each == Current ? white : Tool_Grey);
    }
    // Moves Page on to the first page and pops up its thumbnails, which were made at scale 0.
    Next_Prev_Function();
    schedule(1, &Mom_Spa_View::Indiacation_Show);
}

void Mom_Spa_View::Create_Proxy()
{
    Proxy.Create(2);
    Bubbles = Add_Particles(*Proxy, "bubblesSoap.plist", {70, 50}, -1);
    Water = Add_Particles(*Proxy, "water_Shower.plist", {50, 300});
    Towel_Sparkle = Add_Particles(*Proxy, "Towel_Particle.plist", {71, 300}, -1);
    Steam = Add_Particles(*Proxy, "steamParticle.plist", {100, 315});
    Spray = Add_Particles(*Proxy, "spray.plist", {50, 340});
}

// The panel, the face and the hints

void Mom_Spa_View::Next_Prev_Function()
{
    ++Page;
    // Everything shrinks, and what belongs to the new page pops up after its delay. Shrinking
    // lasts Page_Time, so a delay below 0.24 would have two actions scaling the same thing at
    // once.
    const auto Turn = [this](Sprite* Thing, int Its_Page, Seconds Delay) {
        const Action Shrink = back_in(scale_to(Page_Time, 0));
        Thing->stop_actions();
        Thing->run(Its_Page == Page ? spawn(Shrink, sequence(wait(Delay), Pop_In(Page_Time))) : Shrink);
    };
    for (int Each = Soap; Each < Tool_Count; ++Each)
        Turn(Thumbs[Each], Tools[Each].Page, Tools[Each].Pop_Delay);
    Turn(Mask_Bowl, Tools[Mask_Brush].Page, Page_Time);
    Turn(Plate, Tools[First_Cucumber].Page, Page_Time);
}

void Mom_Spa_View::Open_Close_Eye()
{
    Eyelids->stop_actions();
    Eyelids->run(Blinking("MSV_Eye_Close.png", "MSV_Eye_Open.png"));
}

// The overlay is the soap's foam at first, and the face mask from the first towel on.
void Mom_Spa_View::Visit_Sprite()
{
    Face_Overlay->set_picture(Page < 0 ? "MSV_Mask_3.png" : "MSV_Mask_2.png");
    // Soap_Move and Cream_Move build the overlay up from 0, spot by spot.
    Face_Overlay->set_opacity(0);
}

void Mom_Spa_View::Eye_Rotation()
{
    Frame.Drag_Within(*Eyeballs, Rect::around(Eyes_Place, {4, 2}));
}

void Mom_Spa_View::Indiacation_Show()
{
    MSV_Hand->HideHand();
    const Sprite* Thumb = Thumbs[Current];
    // The cucumbers may be taken in either order, so the hand points at the one still lying there.
    // With both on the eyes there is nothing to point at.
    if (Cucumbers_Turn()) {
        Thumb = Thumbs[Thumbs[First_Cucumber]->visible() ? First_Cucumber : Second_Cucumber];
        if (!Thumb->visible())
            return;
    }
    MSV_Hand->Tap(Thumb->position() + Above_Thumb, 0.2, From_Above);
}

void Mom_Spa_View::Tool_Tap_Indication(Tool Held)
{
    const auto Trace = [this](Vec2 A, Vec2 B, Vec2 C, Vec2 D) {
        MSV_Hand->FourMove(A, B, C, D, 0, 0.15, 0.5, endless);
    };
    if (Cucumbers_Turn()) {
        const Sprite* Free_Slot = Cucumber_Slots[Cucumber_Slots[0]->visible() ? 1 : 0];
        MSV_Hand->Tap(Free_Slot->position() + Above_Thumb, 0.4, From_Above);
    } else if (Held == Plucker) {
        // Needs at least one hair in the list. Eyebrow_Removal ends the tool as soon as the last
        // one is plucked.
        MSV_Hand->TapEffect(Hairs_To_Pluck.front()->position(), 0.5, 0.3, endless, From_Above);
    } else if (Held == Comb || Held == Hair_Spray) {
        Trace({202.24, 751.46}, {281.6, 876.9}, {413.87, 876.05}, {511.15, 733.54});
    } else {
        Trace({281.6, 791.57}, {438.61, 724.16}, {273.07, 614.93}, {395.95, 575.68});
    }
}

void Mom_Spa_View::Progress_Entry_Exit(bool In)
{
    // The cucumbers and the plucker never move the bar, so it stays out while they are in use.
    Progress.Set_In(In && !Cucumbers_Turn() && Current != Plucker);
}

// Touches

void Mom_Spa_View::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy() || Tool_Finished)
        return;
    // The hand points down at a thumbnail from just above its middle.
    for (int Each = Soap; Each < Tool_Count; ++Each) {
        const Sprite& Thumb = *Thumbs[Each];
        if (Frame.Can_Take_Tool(Thumb, Thumb.position() + Above_Thumb))
            return Take_Tool(static_cast<Tool>(Each));
    }
}

void Mom_Spa_View::onTouchesMoved()
{
    if (Proxy.Held()) {
        Proxy.Follow({0, Current == First_Towel || Current == Second_Towel ? 50 : 0});
        // A rub makes the bar grow for 0.2 seconds, and no other rub starts meanwhile. A quick
        // sweep therefore cannot mark spots or fade a picture faster than the bar follows.
        if (!Progress.Is_Growing())
            Use_Tool();
    }
    Eye_Rotation();
}

void Mom_Spa_View::onTouchesEnded()
{
    // Comes before the return, because the eyes follow the finger with or without a tool in hand.
    Eyeballs->set_position(Eyes_Place);
    // A tool whose last rub is made goes back by itself when the bar is full.
    if (!Proxy.Held() || Tool_Finished)
        return;
    Tool_End();
    schedule(0.5, &Mom_Spa_View::Indiacation_Show);
}

// Using a tool

void Mom_Spa_View::Take_Tool(Tool Taken)
{
    // Set first, because the hint, the bar and the effects below read Current.
    Current = Taken;
    // A release plans a hint 0.5 seconds later. If the tool is taken up again before that, the
    // hint would replace the one that shows how to use it.
    unschedule(&Mom_Spa_View::Indiacation_Show);
    Proxy.Pick_Up(*Thumbs[Taken], Tools[Taken].In_Hand, {.Anchor = Tools[Taken].Anchor});
    Lips->set_picture("MSV_Character_Lips_Sad.png");
    audio().play("Women_Sad.mp3");
    Tool_Tap_Indication(Taken);
    Progress_Entry_Exit(true);
    Start_Tool_Effects();

    Eyelids->stop_actions();
    // The blink may have been stopped at any point, so both the visibility and the picture are
    // set.
    Eyelids->set_visible(true);
    Eyelids->set_picture("MSV_Eye_Close.png");
}

void Mom_Spa_View::Start_Tool_Effects()
{
    const auto Run = [this](Particles* Jet, const char* Loop) {
        Jet->restart();
        Sound.Loop(Loop);
    };
    if (Current == Soap)
        Bubbles->restart();
    else if (Current == First_Shower || Current == Second_Shower)
        Run(Water, "snd_Shower.mp3");
    else if (Current == Steamer)
        Run(Steam, "steam machine.mp3");
    else if (Current == Hair_Spray)
        Run(Spray, "cleaningSpray.mp3");
}

void Mom_Spa_View::Use_Tool()
{
    using Self = Mom_Spa_View;
    // In the order of Tool, like the rows of Tools. Both towels share one method, which reads
    // Current to choose its layer of skin.
    static constexpr std::array<void (Self::*)(), Tool_Count> Moves{
        &Self::Soap_Move,   &Self::Shower_Move,     &Self::Towel_Move,    &Self::Cream_Move,
        &Self::Shower_Move, &Self::Towel_Move,      &Self::Cucumber_Move, &Self::Cucumber_Move,
        &Self::Steam_Move,  &Self::Eyebrow_Removal, &Self::Comb_Move,     &Self::Hair_Spray_Move};
    (this->*Moves[Current])();
}

bool Mom_Spa_View::Reaches(const Rect& Working_Part, const Rect& Target) const
{
    // Either one is enough, so a rub also counts when the finger is on the target and the picture
    // beside it.
    return Working_Part.meets(Target) || Frame.Fingertip_Area().meets(Target);
}

// Marks the first spot under the tool that it has not passed yet.
Mom_Spa_View::Face_Spot* Mom_Spa_View::Rub_Spot(const Rect& Working_Part)
{
    // Marks one spot per call. The marks outlast a release, so a tool taken up again goes on with
    // the spots it has left. The second shower and the second towel are tools of their own, so
    // every spot is open to them again.
    for (Face_Spot& Spot : Spots) {
        if (Spot.Last_Tool != Current && Reaches(Working_Part, Spot.Probe->box())) {
            Spot.Last_Tool = Current;
            return &Spot;
        }
    }
    return nullptr;
}

void Mom_Spa_View::Rub_Step(double Percent, Callback When_Full)
{
    MSV_Hand->HideHand();
    // The callback runs when the bar has stopped growing. When_Full goes first, so the pictures
    // have their final state before the tool is sent back and the next one is planned.
    Progress.Rub(Percent, 0.2, [this, When_Full] {
        if (!Progress.Is_Full())
            return;
        if (When_Full)
            When_Full();
        Common_Tool_Complete_End();
    });
    // Set at once, while the bar still has to grow for the last rub. If the finger is lifted in
    // that time, onTouchesEnded leaves the tool to the callback; otherwise Tool_End would run
    // twice.
    Tool_Finished = Progress.Last_Rub_Made();
}

void Mom_Spa_View::Soap_Move()
{
    Sound.Rub(*Background, Soap_Sound);
    if (!Rub_Spot(Proxy->box()))
        return;
    // 13 * 19.615 = 254.995, so the callback sets the full 255 at the end.
    Face_Overlay->set_opacity(Face_Overlay->opacity() + 19.615);
    Rub_Step(Spot_Step, [this] { Face_Overlay->set_opacity(255); });
}

void Mom_Spa_View::Shower_Move()
{
    const Face_Spot* Spot = Rub_Spot(Proxy->box());
    if (!Spot)
        return;
    Spot->Drop->set_visible(true);
    // 13 * 19 = 247 leaves 8 of 255, which the callback clears. The towel's fading below works in
    // the same way.
    Face_Overlay->set_opacity(Face_Overlay->opacity() - 19);
    Rub_Step(Spot_Step, [this] { Face_Overlay->set_opacity(0); });
}

void Mom_Spa_View::Towel_Move()
{
    // Only the middle of the towel wipes, not its whole picture.
    const Face_Spot* Spot = Rub_Spot(Core(*Proxy, {50, 50}));
    if (!Spot)
        return;
    Sprite* const Skin = Skin_Overlays[Current == First_Towel ? 0 : 1];
    Skin->set_opacity(Skin->opacity() - 19);
    Spot->Drop->set_visible(false);
    if (Sound.Rub(*Background, Towel_Sound))
        Keep_Emitting(*Towel_Sparkle);
    Rub_Step(Spot_Step, [this, Skin] {
        Skin->set_opacity(0);
        // The shower has already faded the overlay to 0, so the change from foam to face mask is
        // not seen. After the second towel the same picture is simply set again.
        Visit_Sprite();
    });
}

void Mom_Spa_View::Cream_Move()
{
    if (!Rub_Spot(Proxy->box()))
        return;
    // Thirteen of these steps come to 255 by themselves, so no callback is needed to round it off.
    Face_Overlay->set_opacity(Face_Overlay->opacity() + 19.6153846154);
    Sound.Rub(*Background, Cream_Sound);
    Rub_Step(Spot_Step);
}

void Mom_Spa_View::Cucumber_Move()
{
    const auto Slot = std::ranges::find_if(
        Cucumber_Slots, [this](const Sprite* Each) { return !Each->visible() && Reaches(Proxy->box(), Each->box()); });
    if (Slot == Cucumber_Slots.end())
        return;
    audio().play("Put_Sfx.mp3");
    (*Slot)->set_visible(true);
    (*Slot)->run(rotate_by(0.3, 360));
    // The cucumber is not sent back: its thumbnail stays hidden, and that is how Indiacation_Show
    // knows which one is left.
    Proxy.Put_Away();
    Indiacation_Show();
    if (std::ranges::all_of(Cucumber_Slots, &Node::visible))
        Cucumbers_Done();
}

void Mom_Spa_View::Cucumbers_Done()
{
    // Does the work of Common_Tool_Complete_End without sending a tool back. No page needs turning
    // either, as the steamer lies on the same one.
    Tool_Finished = true;
    Look_Happy();
    for (Sprite* Slot : Cucumber_Slots)
        Slot->run(wait(1), move_by(1, {0, -1000}));
    // The slots wait 1 second and slide off for 1 more, so the thumbnails reappear, and the eyes
    // open, just as the cucumbers are gone.
    for (const Tool Each : {First_Cucumber, Second_Cucumber})
        Thumbs[Each]->run(wait(2), show());
    schedule(2, &Mom_Spa_View::Open_Close_Eye);
    schedule(2, &Mom_Spa_View::Enable_Tool);
}

void Mom_Spa_View::Steam_Move()
{
    const Rect Box = Proxy->box();
    // The working part is a field of 70 by 70 around the middle of the tool's upper edge. With
    // that middle at x 200 and the edge at y 600 it reaches from 170 to 240 and from 570 to 640.
    if (Rub_Spot({Box.middle().x - 30, Box.top() - 30, 70, 70}))
        Rub_Step(Spot_Step);
}

void Mom_Spa_View::Eyebrow_Removal()
{
    // The plucker grips with the lower left corner of its picture.
    const Rect Tip{Proxy->box().x, Proxy->box().y, 30, 30};
    const auto Found =
        std::ranges::find_if(Hairs_To_Pluck, [&](const Sprite* Hair) { return Reaches(Tip, Hair->box()); });
    // The plucker is busy while its frames play, so hairs come out one at a time even if several
    // lie under the tip.
    if (Found == Hairs_To_Pluck.end() || Proxy->busy())
        return;
    // A copy of the pointer, because std::erase shifts the elements and a reference into the list
    // would change on the way. The sprite itself stays in the scene and goes on falling.
    Sprite* const Hair = *Found;
    MSV_Hand->HideHand();
    Plucker_Frame_Animation();
    audio().play("Pluck.mp3");
    Hair->run(spawn(rotate_by(1.5, 360), move_by(1.5, {0, -1000})));
    std::erase(Hairs_To_Pluck, Hair);
    if (Hairs_To_Pluck.empty())
        Common_Tool_Complete_End();
}

void Mom_Spa_View::Plucker_Frame_Animation()
{
    Proxy->run(animate({"MSV_Plucker_1.png", "MSV_Plucker.png"}, 0.2));
}

void Mom_Spa_View::Comb_Move()
{
    if (!Reaches(Proxy->box(), Hair_Zone) || Messy_Hair->opacity() == 0)
        return;
    // 255 / 15 = 17 strokes fade the messy hair completely, and 17 steps of 100 / 17 fill the bar,
    // so both end together. Any place in the zone counts, without spots to pass.
    Messy_Hair->set_opacity(Messy_Hair->opacity() - 15);
    Sound.Rub(*Background, Comb_Sound);
    Rub_Step(100.0 / 17);
}

void Mom_Spa_View::Hair_Spray_Move()
{
    // Six rubs make 90, and the seventh takes the bar past 100. The level ends 3 seconds later,
    // which leaves time for the praise.
    if (Reaches(Proxy->box(), Hair_Zone))
        Rub_Step(15, [this] { schedule(3, &Mom_Spa_View::View_Done); });
}

// Putting it down

void Mom_Spa_View::Tool_End()
{
    // With one cucumber in place the eyes stay shut while the other is put down. The slots remain
    // visible even after they have slid away, so without asking for the cucumbers' turn the eyes
    // would never open again after the later tools.
    const bool Cucumber_On_Eye = Cucumbers_Turn() && std::ranges::any_of(Cucumber_Slots, &Node::visible);
    if (!Cucumber_On_Eye)
        Open_Close_Eye();
    // Stops every jet, whichever tool was in use, so none goes on after the tool is put down.
    for (Particles* Jet : {Bubbles, Water, Towel_Sparkle, Steam, Spray})
        Jet->stop();
    Sound.Stop();
    Proxy.Send_Back(*Thumbs[Current], {.Time = 0.5});
    Progress_Entry_Exit(false);
}

void Mom_Spa_View::Common_Tool_Complete_End()
{
    Tool_Finished = true;
    Tool_End();
    Look_Happy();
    // The tool takes 0.5 seconds to go back. The page turns then, and the next tool is offered at
    // 0.6.
    schedule(0.6, &Mom_Spa_View::Enable_Tool);
    // Looks at the next row while Current is still the finished tool. After the first towel that
    // row says page 1 and Page is 0, so it turns; after the soap both are 0. The hair spray is
    // left out because no row follows it.
    if (Current != Hair_Spray && Tools[Current + 1].Page != Page)
        schedule(0.5, &Mom_Spa_View::Next_Prev_Function);
}

void Mom_Spa_View::Look_Happy()
{
    Mother::Sound_Happy();
    Lips->set_picture("MSV_Character_Lips_Happy.png");
}

void Mom_Spa_View::Enable_Tool()
{
    Progress.Reset();
    for (Sprite* Thumb : Thumbs)
        Thumb->set_colour(Tool_Grey);
    Frame.Praise({331.95, 659.3}, 0.2, 1);
    // Tool_Finished stays true here, so no tool can be taken while the end of the level is
    // pending.
    if (Current == Hair_Spray)
        return;

    // The cucumbers are offered together, and finished together.
    Current = Cucumbers_Turn() ? Steamer : static_cast<Tool>(Current + 1);
    Thumbs[Current]->set_colour(white);
    if (Current == First_Cucumber)
        Thumbs[Second_Cucumber]->set_colour(white);
    Tool_Finished = false;
    Indiacation_Show();
}

} // namespace tindrel
