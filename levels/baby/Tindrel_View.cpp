/*
 * Runs a level in which a baby is cared for in a fixed series of steps, with Care_Step as the
 * counter that decides what a touch means. onTouchesBegan accepts only what the current step
 * wants, and onTouchesMoved carries the taken thing in the shared Proxy. Diapers and socks are
 * judged on release in onTouchesEnded, the other carried things during a move. Success raises the
 * counter, mostly through Next_Step, and a miss sends the thing back. Between steps the bin,
 * plates and panel slide in and out, and most slides in bring the next hint.
 */
#include "levels/baby/Tindrel_View.h"

#include "shell/characters/Boy.h"

#include <algorithm>

namespace tindrel {
namespace {

// A gesture that the pointing hand shows. From is also the place that onTouchesBegan passes to
// Frame with each touch test, so changing a hint changes that test too.
struct Hint
{
    Vec2 From;
    std::optional<Vec2> To{}; // none for a tap
};

// By step. The eye drops go to whichever eye is still sore.
constexpr Hint Hints[]{{{319, 555}, Vec2{492, 253}},
                       {{135, 180}, Vec2{320, 537}},
                       {{250, 597}},
                       {{413, 597}},
                       {{151, 180}, Vec2{231, 397}},
                       {{151, 180}, Vec2{435, 381}},
                       {{103.25, 241.17}, Vec2{331.95, 785}},
                       {{360.11, 365.76}, Vec2{326.83, 660}},
                       {{562.35, 327.36}, Vec2{328.53, 610}},
                       {{123.73, 235}, Vec2{334.51, 792.42}},
                       {{368.64, 329.06}},
                       {{572.59, 300}},
                       {{131.41, 270}, Vec2{337.07, 775}}};

// Both pages of the care panel use them.
constexpr Vec2 Item_Places[]{{235, 387}, {600, 466}, {950, 447}};

// One entry for each sock step, found by Care_Step - Left_Sock: 4 - 4 = 0 is the left foot, 5 - 4
// = 1 the right. A sock let go over Zone turns on Slot and sets off the particles at Burst.
struct Foot
{
    Rect Zone;
    const char* Slot;
    Vec2 Burst;
};

constexpr Foot Feet[]{{{183, 339, 50, 50}, "Socks_Left", {233, 387}}, {{378, 356, 50, 50}, "Socks_Right", {447, 387}}};

constexpr Rect Diaper_Zone{270, 490, 100, 85};
// Indexed by Care_Step - First_Tab, so the order must stay that of the two tab steps.
constexpr Rect Tabs[]{{215, 555, 50, 50}, {397, 555, 50, 50}};
constexpr Rect Nose_Zone{306, 749, 100, 100};
constexpr Rect Powder_Zone{298, 625, 130, 130};
constexpr Rect Oil_Zone{280, 600, 150, 170};
constexpr Rect Rub_Zone{293, 602, 90, 235};
constexpr Rect Thermometer_Zone{306, 725, 50, 50};
constexpr Rect Spoon_Zone{307, 737, 30, 30};
// The spoon's hint ends above the mouth, and the spoon rides higher still. So a finger between the two will do too.
constexpr Rect Spoon_Finger_Zone{290, 737, 80, 100};
constexpr Rect Pacifier_Zone{310, 742, 30, 30};

// Shared by the syrup on the plate's spoon and the syrup on the proxy, so that it sits at the same
// spot when the proxy takes over the spoon's picture.
constexpr Vec2 In_The_Spoon{50.35, 30};
constexpr Seconds Hint_Delay = 0.3;

constexpr Rub_Sound Nose_Sound{"TDV_Nose_SFX.mp3", 1};

// The codes that follow the boy's moods.
enum Mouthful
{
    // Animation_Play picks these two out before it asks Boy, so neither may equal a mood code that
    // is in use there.
    Sucking = 5,
    Swallowing,
};

// A small bottle is tipped over, drips for a second, and is lowered again.
Action Tip_Bottle(Callback Drip)
{
    // Takes 0.2 + 1 + 0.2 + 0.2 = 1.6 seconds. The last move undoes the lift of {30, 50} that
    // Pour_Syrup makes beforehand, so that bottle ends where it began.
    return sequence(rotate_by(0.2, -120), call(std::move(Drip)), wait(1), rotate_by(0.2, 120),
                    move_by(0.2, {-30, -50}));
}

} // namespace

// The build

bool Tindrel_View::init()
{
    // Has to come before any hint, since TDV_Hand is null until it is passed in here.
    Frame.Open({.Direction = 2, .IS_Print = true, .Hand_Z = 1, .Panel_Z = 1}, TDV_Hand, TDV_Stn);
    Background = Add_Background(*this, "TDV_Bg.jpg");
    Create_Panel();
    Create_Boy();
    Create_Bin_And_Plates();
    Progress.Create(*this);
    Create_Proxy();
    Powder_Puff = Add_Particles(*this, "Salt_particle.plist", {398, 682.34}, 1);
    schedule("dustbin", 0.5, [this] { Dustbin_Entry_Effect(true); });
    Frame.Start(*this);
    return true;
}

// Puts six items on three places: Each % 3 gives items 3 to 5 the places of 0 to 2. The second
// three stay hidden until Enable_Tool turns the page after the oil.
void Tindrel_View::Create_Panel()
{
    Care_Panel = Add_Prop(*this, "TDV_Panel.png", {320, -400});
    Panel_Slide.Attach(*Care_Panel, {0, 500});
    for (int Each = 0; Each < std::ssize(Items); ++Each) {
        Items[Each] = Add_Part(*Care_Panel, Numbered("TDV_Panel_Item_%d.png", Each + 1), Item_Places[Each % 3],
                               {.Hidden = Each >= 3});
        // White marks the item whose turn it is. Rubbing_Oil reads this colour as state, so it is
        // more than looks.
        Items[Each]->set_colour(Each == 0 ? white : Tool_Grey);
    }
}

void Tindrel_View::Create_Boy()
{
    Baby = Boy::Add(*this, {328, 337}, Item_Scale);
    // These sprites stay hidden and only mark where the eyes are, for the drop test and for the
    // hint.
    Eyes = {Eye{Add_Part(*this, "CloseNormal.png", Vec2{292.69, 796.69}, {.Hidden = true}), "Left_red_eye"},
            Eye{Add_Part(*this, "CloseNormal.png", Vec2{370.35, 795.84}, {.Hidden = true}), "Right_red_eye"}};
    Oil_Spread = Add_Part(*Baby, "TDV_Spread_oil.png", Vec2{2.56, 509.97}, {.Opacity = 0});
    Nose_Dirt = Add_Part(*Baby, "TDV_Nose_Dirt.png", Vec2{6.67, 711.66});
}

void Tindrel_View::Create_Bin_And_Plates()
{
    Dustbin = Add_Prop(*this, "GCV_Trash_Back.png", {Level_Gap_Width() + 520 + 1000, 180});
    Add_Part(*Dustbin, "GCV_Trash_Front.png", {}, {.Z = 1});
    // Each slide makes up for an offset in the starting place: here 1000 to the right, for the
    // plates 500 to the left, for the panel 500 downwards.
    Dustbin_Slide.Attach(*Dustbin, {-1000, 0});

    Diaper_Plate = Add_Prop(*this, "TDV_Plate.png", {-436, 200});
    // One sprite serves as clean diaper, socks and pacifier in turn; Close_Tab and Eye_Done change
    // its picture before they call the plate in.
    Plate_Item = Add_Part(*Diaper_Plate, "TDV_Diaper_panel.png", Vec2{438, 92});
    Plate_Slide.Attach(*Diaper_Plate, {500, 0});

    Syrup_Plate = Add_Prop(*this, "MSV_Plate.png", {-407.84, 790});
    Syrup_Bottle = Add_Part(*Syrup_Plate, "TDV_Panel_Item_5.png", Vec2{133.12, 204.48});
    Spoon = Add_Part(*Syrup_Plate, "MEV_Table_Blank_Spoon.png", Vec2{161.28, 96.96});
    // Scale 0 is the empty spoon; Pour_Syrup grows the syrup to 1.
    Spoon_Syrup = Add_Part(*Spoon, "TDV_Spoon_Syrup.png", In_The_Spoon, {.Scale = 0});
    Syrup_Slide.Attach(*Syrup_Plate, {500, 0});
}

void Tindrel_View::Create_Proxy()
{
    Proxy.Create(2);
    Thermo_Value.Create(*Proxy, {107, 50}, 92, black);
    Thermo_Value.Set_Shown(false);
    Proxy_Syrup = Add_Part(*Proxy, "TDV_Spoon_Syrup.png", In_The_Spoon, {.Hidden = true});
}

// The boy, the things that slide, and the hints

void Tindrel_View::Animation_Play(int Code)
{
    // Both loop until another animation replaces them, which Next_Step does with Boy::Happy at the
    // end of the step.
    if (Code == Sucking || Code == Swallowing) {
        Baby->set_animation(0, Code == Sucking ? "idle_eating_2" : "idle_eating", true);
    } else if (const EffectId Voice = Boy::Animation_Play(*Baby, Code)) {
        // Reached only with an id other than 0, so a mood that brings no voice leaves the one
        // before it playing.
        audio().stop(Voice_ID);
        Voice_ID = Voice;
    }
}

void Tindrel_View::Dustbin_Entry_Effect(bool In)
{
    Dustbin_Slide.Set_In(In, Tool_Slide_Out);
    if (In)
        schedule(0.5, &Tindrel_View::Indication_Show);
}

void Tindrel_View::Plate_Entry_Effect(bool In)
{
    Plate_Slide.Set_In(In, Tool_Slide_Out);
    if (In) {
        Plate_Item->set_visible(true);
        schedule(0.6, &Tindrel_View::Indication_Show);
    }
}

// Of two wishes that are pending, the later holds.
void Tindrel_View::Slide_Plate_After(Seconds Delay, bool In)
{
    schedule("plate", Delay, [this, In] { Plate_Entry_Effect(In); });
}

void Tindrel_View::Panel_Entry_Effect(bool In)
{
    Panel_Slide.Set_In(In, Tool_Slide_Out);
    if (In)
        schedule(0.6, &Tindrel_View::Indication_Show);
}

void Tindrel_View::Syrup_Entry_Effect(bool In)
{
    Syrup_Slide.Set_In(In, Tool_Slide_Out);
    if (In)
        schedule(0.6, &Tindrel_View::Syrup_Indication_Show);
}

void Tindrel_View::Indication_Show()
{
    TDV_Hand->HideHand();
    // All_Done is 13 while the last entry of Hints is 12, so going on would read past the table.
    // During the rubbing, the oil entry would point at a bottle that is already used up.
    if (Care_Step == All_Done || Rubbing_Oil())
        return;
    const auto& [From, To] = Hints[Care_Step];
    if (Care_Step == Eye_Drops) {
        // The table has no target for the drops. The first untreated eye gives it, so once the
        // left one is treated, the hand leads to the right one.
        if (const Eye* Next = Sore_Eye())
            Show_Way(From, Next->Probe->position());
    } else if (To) {
        Show_Way(From, *To);
    } else {
        TDV_Hand->Tap(From, Hint_Delay, From_Above);
    }
}

void Tindrel_View::Syrup_Indication_Show()
{
    // The syrup step has two gestures, a tap to pour and then a drag of the spoon, which one entry
    // in Hints could not hold.
    if (Syrup_Poured)
        Show_Way({65.71, 850}, {329.39, 803.52});
    else
        TDV_Hand->Tap({87.04, 850}, Hint_Delay, From_Above);
}

void Tindrel_View::Show_Way(Vec2 From, Vec2 To)
{
    TDV_Hand->Lead(From, To, Hint_Delay, From_Above);
}

// Both pending hints go, since either could otherwise appear when a thing is already in the hand.
void Tindrel_View::Cancel_Hints()
{
    unschedule(&Tindrel_View::Indication_Show);
    unschedule(&Tindrel_View::Syrup_Indication_Show);
    TDV_Hand->HideHand();
}

const Tindrel_View::Eye* Tindrel_View::Sore_Eye() const
{
    // Searches in array order, so the left eye comes first while both are sore. Null means that
    // none is left.
    const auto Found = std::ranges::find(Eyes, false, &Eye::Treated);
    return Found == Eyes.end() ? nullptr : &*Found;
}

// Touches

void Tindrel_View::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy() || Any_Busy({Diaper_Plate, Dustbin, Care_Panel, Progress.Back, Syrup_Bottle}))
        return;
    // A lambda, so that the table is read only in the cases that have an entry; a plain value
    // would read Hints[13] in All_Done.
    const auto Hint = [this] { return Hints[Care_Step].From; };
    switch (Care_Step) {
    case Dirty_Diaper:
        if (Frame.Touches(Diaper_Zone, Hint()))
            Take_Dirty_Diaper();
        break;
    case First_Tab:
    case Second_Tab:
        if (Frame.Touches(Tabs[Care_Step - First_Tab], Hint()))
            Close_Tab();
        break;
    case Clean_Diaper:
    case Left_Sock:
    case Right_Sock:
    case Pacifier:
        if (Frame.Can_Take(*Plate_Item, Hint()))
            Take_From_Plate();
        break;
    case All_Done:
        break;
    default:
        Touch_Care_Things();
    }
}

void Tindrel_View::Touch_Care_Things()
{
    // Syrup is the one item that is not carried from the panel: touching it brings in a plate with
    // a bottle and a spoon.
    if (Frame.Can_Take_Tool(Item(Care_Step), Hints[Care_Step].From))
        Care_Step == Syrup ? Fetch_Syrup() : Take_Care_Item();
    else if (Rubbing_Oil() && Frame.Touches(*Oil_Spread))
        Take_Rubbing_Hand();
    else if (Syrup_Slide.Is_In() && (Frame.Touches(*Syrup_Plate) || Frame.Touches(*Syrup_Bottle)))
        Syrup_Poured ? Take_Spoon() : Pour_Syrup();
}

void Tindrel_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow(Above_Finger);
    // Steps without a case are only carried here and judged on release. The others are tested with
    // each move, so they take effect while the finger is still down.
    switch (Care_Step) {
    case Towel:
        return Towel_Move();
    case Powder:
        return Powder_Move();
    case Oil:
        return Rubbing_Oil() ? Oil_Rub_Move() : Oil_Move();
    case Thermometer:
        return Thermometer_Move();
    case Syrup:
        return Spoon_Move();
    case Eye_Drops:
        return Eyedrop_Move();
    case Pacifier:
        return Pacifier_Move();
    }
}

void Tindrel_View::onTouchesEnded()
{
    // A towel whose last rub is made goes back by itself when the bar is full.
    if (!Proxy.Held() || (Care_Step == Towel && Progress.Last_Rub_Made()))
        return;
    // Must come before the chain below, which would treat the rubbing hand as an oil bottle to be
    // sent back, and take the progress bar away.
    if (Rubbing_Oil())
        return Proxy.Put_Away();

    // Below, Care_Step < Towel stands for the clean diaper and the socks: the dirty diaper has its
    // own branch, and the tabs are tapped, not carried.
    if (Care_Step == Dirty_Diaper)
        Drop_Dirty_Diaper();
    else if (Care_Step == Syrup)
        Proxy.Send_Back(*Spoon, {.Silent = true});
    else if (Care_Step < Towel || Care_Step == Pacifier)
        Drop_Plate_Item();
    else
        Put_Care_Item_Back();
    // The step is read after the drop, so a success leads to the next hint and a miss repeats the
    // same one.
    schedule(1, Care_Step == Syrup ? &Tindrel_View::Syrup_Indication_Show : &Tindrel_View::Indication_Show);
}

// Picking things up

void Tindrel_View::Take(Node& Thing, const std::string& Picture, const Grip& How)
{
    Cancel_Hints();
    Proxy.Pick_Up(Thing, Picture, How);
    // These three are set on each take, so that nothing of the last thing stays on the shared
    // proxy. One sock picture does for both feet, flipped for the right one.
    Proxy->set_flipped(Care_Step == Right_Sock);
    Thermo_Value.Set_Shown(Care_Step == Thermometer);
    Proxy_Syrup->set_visible(Care_Step == Syrup);
}

void Tindrel_View::Take_Dirty_Diaper()
{
    // The diaper is a slot of the skeleton and not a sprite, so Baby is passed as the thing. It
    // has to stay visible, and only the slot is blanked.
    Take(*Baby, "TDV_Dirty_Diaper.png", {.Hides_Item = false});
    Baby->set_slot_alpha("Dirty_Diaper", 0);
}

void Tindrel_View::Take_From_Plate()
{
    Take(*Plate_Item, Care_Step == Clean_Diaper ? "TDV_Diaper_mOVE.png"
                      : Care_Step == Pacifier   ? "TDV_Nibbler_Move.png"
                                                : "TDV_Shocks_Baby.png");
}

void Tindrel_View::Take_Care_Item()
{
    Sprite& Taken = Item(Care_Step);
    Take(Taken, Care_Step == Towel       ? "TDV_Panel_Item_Move_1.png"
                : Care_Step == Eye_Drops ? "TDV_Eyedrop_Move.png"
                                         : Taken.file());
    if (Care_Step == Towel) {
        // Put_Care_Item_Back takes the bar away and calms the boy again if the towel is let go too
        // early.
        Progress_Entry_Exit(true);
        Animation_Play(Boy::Crying);
    }
}

// The hint goes on until the first rub, and the hand comes to the finger with the first move.
void Tindrel_View::Take_Rubbing_Hand()
{
    Proxy.Hold("TDV_Spread_oil_Rub_Hand.png");
}

void Tindrel_View::Take_Spoon()
{
    Take(*Spoon, Spoon->file());
}

// The diapers and the socks

void Tindrel_View::Drop_Dirty_Diaper()
{
    const Rect Bin = Dustbin->box();
    // The bin catches in a square of 100: with its middle at x 520, from 500 to 600, and from 70
    // below its top edge to 30 above it.
    if (!Proxy.Meets(Rect{Bin.middle().x - 20, Bin.top() - 70, 100, 100})) {
        // The slot returns only after the flight, so that the diaper is not seen twice. The target
        // is given because Baby's own position is not where the diaper sits.
        const auto Back_On = [this] { Baby->set_slot_alpha("Dirty_Diaper", 1); };
        return Proxy.Send_Back(*Baby, {.Silent = true, .To = Vec2{329, 550}, .Then = Back_On});
    }
    Proxy.Put_Away();
    Diaper_Create();
    ++Care_Step;
    Animation_Play(Boy::Happy);
}

void Tindrel_View::Diaper_Create()
{
    audio().play("Tool_Exit.mp3");
    Tumble_Into(*Dustbin, "TDV_Dirty_Diaper.png", 100, {200, 300}, chance().between(300, 360));
    Appriciation();
    Particle(*Dustbin, Dustbin->size().middle() + Vec2{0, 200}, 0.2, false, 2);
    // The bin starts to leave after 0.7 seconds and the plate starts to come after 1, so the two
    // slides follow each other.
    schedule("dustbin", 0.7, [this] { Dustbin_Entry_Effect(false); });
    Slide_Plate_After(1, true);
}

void Tindrel_View::Drop_Plate_Item()
{
    // The pacifier has no branch of its own: Pacifier_Move settles it during a move, so one that
    // is let go before that goes back to the plate.
    const bool Is_Sock = Care_Step == Left_Sock || Care_Step == Right_Sock;
    if (Care_Step == Clean_Diaper && Proxy.Meets(Diaper_Zone))
        Put_On_Diaper();
    else if (Is_Sock && Proxy.Meets(Feet[Care_Step - Left_Sock].Zone))
        Put_On_Sock();
    else
        Proxy.Send_Back(*Plate_Item, {.Silent = true});
}

void Tindrel_View::Put_On_Diaper()
{
    audio().play("Tool_Exit.mp3");
    Proxy.Put_Away();
    // Close_Tab blanks diaper_1 and diaper_2 again, one with each tab, so diaper_3 is what stays
    // on.
    for (const char* Slot : {"diaper_1", "diaper_2", "diaper_3"})
        Baby->set_slot_alpha(Slot, 1);
    Appriciation();
    Step_End({326, 536});
    Slide_Plate_After(0.2, false);
}

void Tindrel_View::Close_Tab()
{
    audio().play("Tool_Exit.mp3");
    TDV_Hand->HideHand();
    Baby->set_slot_alpha(Care_Step == First_Tab ? "diaper_1" : "diaper_2", 0);
    if (Care_Step == Second_Tab) {
        Plate_Item->set_picture("TDV_Shocks_Panel.png");
        Slide_Plate_After(0.2, true);
    }
    Step_End(Frame.Touch_Pos());
}

void Tindrel_View::Put_On_Sock()
{
    const Foot& Dressed = Feet[Care_Step - Left_Sock];
    audio().play("Tool_Exit.mp3");
    Proxy.Put_Away();
    Baby->set_slot_alpha(Dressed.Slot, 1);
    // After the left sock the plate stays and shows its sprite again for the right one. After the
    // right sock the plate leaves and the care panel comes.
    if (Care_Step == Left_Sock) {
        Plate_Item->set_visible(true);
    } else {
        Slide_Plate_After(0.2, false);
        schedule("panel", 0.5, [this] { Panel_Entry_Effect(true); });
    }
    Appriciation();
    Step_End(Dressed.Burst);
}

// The care items

void Tindrel_View::Put_Care_Item_Back()
{
    Proxy.Send_Back(Item(Care_Step), {.Silent = true});
    if (Care_Step == Towel) {
        Progress_Entry_Exit(false);
        Animation_Play(Boy::Calm);
    }
}

void Tindrel_View::Towel_Move()
{
    // Moves that arrive while the bar still grows from the last rub do not count, so a burst of
    // touch events cannot finish the step at once.
    if (Progress.Is_Growing() || !Core(*Proxy, {120, 120}).meets(Nose_Zone))
        return;
    TDV_Hand->HideHand();
    Sound.Rub(*Background, Nose_Sound);
    // 17 rubs of 15 take away 255, the full opacity, and each adds 100 / 17 to the bar, so dirt
    // and bar run out together.
    Nose_Dirt->set_opacity(Nose_Dirt->opacity() - 15);
    Progress.Rub(100.0 / 17, 0.2, [this] { Towel_Tool_Done(); });
}

void Tindrel_View::Towel_Tool_Done()
{
    // Every rub passes this method on, but only the one that fills the bar ends the step.
    if (!Progress.Is_Full())
        return;
    Nose_Dirt->set_opacity(0);
    Proxy.Send_Back(Item(Towel), {.Silent = true});
    Enable_Tool();
}

void Tindrel_View::Powder_Move()
{
    if (!Proxy.Meets(Powder_Zone))
        return;
    // Letting go comes first: onTouchesMoved then returns early, and the finger no longer pulls
    // the proxy out of its animation. The oil, thermometer, spoon and eye drops do the same.
    Proxy.Let_Go();
    Proxy->run(Use_Upside_Down({480, 750}, Shake_Out([this] { Powder_Puff->restart(); })),
               call([this] { Shelve_Item(); }));
}

void Tindrel_View::Oil_Move()
{
    if (!Proxy.Meets(Oil_Zone))
        return;
    const auto Drip = [this] {
        Let_Drops_Fall(5, {343.89, 691.73}, 70, 1);
        Oil_Spread->run(fade_in(3));
    };
    Proxy.Let_Go();
    // The step does not end here. Care_Step stays at Oil, and Begin_Oil_Rub starts its second
    // half.
    Proxy->run(Use_Upside_Down({410, 750}, sequence(call(Drip), wait(2.7))), call([this] { Begin_Oil_Rub(); }));
}

void Tindrel_View::Begin_Oil_Rub()
{
    Item(Oil).set_visible(true);
    // This grey is the switch: from now on Rubbing_Oil is true, and touches and moves go to the
    // rubbing instead of the pouring.
    Item(Oil).set_colour(Tool_Grey);
    Progress_Entry_Exit(true);
    TDV_Hand->Swing({284.16, 647.36}, {378.03, 645.65}, 0.2);
}

void Tindrel_View::Oil_Rub_Move()
{
    if (!Frame.Touches(Rub_Zone))
        return;
    TDV_Hand->HideHand();
    Sound.Rub(*Background, Cream_Sound);
    // From 255 down by 5 makes 51 moves, and 51 times 100 / 51 fills the bar.
    Oil_Spread->set_opacity(Oil_Spread->opacity() - 5);
    Progress.Rub_At_Once(100.0 / 51);
    if (Oil_Spread->opacity() == 0)
        Oil_Tool_Done();
}

void Tindrel_View::Oil_Tool_Done()
{
    Proxy.Send_Back(Item(Oil), {.Silent = true, .Then = [this] { Enable_Tool(); }});
}

void Tindrel_View::Thermometer_Move()
{
    if (!Proxy.Meets(Thermometer_Zone))
        return;
    const auto Rise = [this] { Thermo_Value.Count_Up(); };
    Animation_Play(Sucking);
    // Runs on the layer, beside the proxy's own actions. The counts start at 0.3, 1.3, 2.3, 3.3
    // and 4.3 seconds, all before the wait of 5.1 seconds in the mouth is over.
    run(wait(0.3), repeat(5, sequence(call(Rise), sound("beep_01.mp3"), wait(1))));
    Proxy.Let_Go();
    Proxy->run(Use_In_Mouth({248.32, 728}, wait(5.1)), call([this] { Shelve_Item(); }));
}

void Tindrel_View::Fetch_Syrup()
{
    Cancel_Hints();
    audio().play("Tap_Button.mp3");
    Item(Syrup).set_colour(Tool_Grey);
    Syrup_Entry_Effect(true);
}

void Tindrel_View::Pour_Syrup()
{
    const auto Drip = [this] {
        Let_Drops_Fall(2, {46.93, 850}, 40, Item_Scale);
        Spoon_Syrup->run(scale_to(1, 1));
    };
    Cancel_Hints();
    audio().play("Tap_Button.mp3");
    // Set before the bottle is done. That is early enough, because onTouchesBegan drops touches
    // while Syrup_Bottle is busy, so the spoon cannot be taken half filled.
    Syrup_Poured = true;
    Syrup_Bottle->run(take_picture("TDV_Open_Syrup.png"), move_by(0.2, {30, 50}), Tip_Bottle(Drip),
                      take_picture("TDV_Panel_Item_5.png"), call([this] { Syrup_Indication_Show(); }));
}

void Tindrel_View::Spoon_Move()
{
    if (!Proxy.Meets(Spoon_Zone) && !Frame.Touches(Spoon_Finger_Zone))
        return;
    const auto Swallow = [this] {
        Proxy_Syrup->run(scale_to(1, 0));
        Animation_Play(Swallowing);
    };
    const auto Clear_Away = [this] {
        Spoon->set_visible(true);
        Spoon_Syrup->set_visible(false);
        Syrup_Entry_Effect(false);
        Shelve_Item();
    };
    Proxy.Let_Go();
    // In the second of waiting, Swallow shrinks the syrup to nothing. The proxy then flies to the
    // spoon's place and hides just before Clear_Away shows the real spoon there.
    Proxy->run(move_to(0.2, {375, 741.22}), sound("snd_drink_syrup.mp3"), call(Swallow), wait(1),
               move_to(0.2, Spoon->position_in(*this)), hide(), call(Clear_Away));
}

void Tindrel_View::Eyedrop_Move()
{
    const auto Sore =
        std::ranges::find_if(Eyes, [this](const Eye& Each) { return !Each.Treated && Proxy.Meets(*Each.Probe); });
    if (Sore == Eyes.end())
        return;
    const Vec2 Place = Sore->Probe->position();
    // Marked before the drops fall, so that Sore_Eye already gives the other eye in Eye_Done. The
    // iterator may be captured, since the elements of the array Eyes do not move.
    Sore->Treated = true;
    TDV_Hand->HideHand();
    Animation_Play(Boy::Upset);
    Proxy.Let_Go();
    Proxy->run(move_to(0.2, Place + Vec2{55, 100}), Tip_Bottle([this, Place] {
                   Let_Drops_Fall(2, Place + Vec2{0, 70}, 70, Item_Scale);
               }),
               call([this, Sore] { Eye_Done(*Sore); }));
}

void Tindrel_View::Eye_Done(const Eye& Done)
{
    Baby->set_slot_alpha(Done.Red_Slot, 0);
    // With one eye left the step goes on, and the hint comes again once the bottle is back.
    if (Sore_Eye())
        return Proxy.Send_Back(Item(Eye_Drops), {.Silent = true, .Then = [this] { Indication_Show(); }});

    // Enable_Tool is not used here, because the item after Eye_Drops would lie past the end of
    // Items. The next hint comes with the plate.
    Proxy.Send_Back(Item(Eye_Drops), {.Silent = true});
    Plate_Item->set_picture("TDV_Nibbler_Thumb.png");
    schedule("panel", 1, [this] { Panel_Entry_Effect(false); });
    Slide_Plate_After(1.5, true);
    Appriciation();
    Next_Step({331.95, 794.13}, 0.2);
}

void Tindrel_View::Pacifier_Move()
{
    if (!Proxy.Meets(Pacifier_Zone))
        return;
    Proxy.Put_Away();
    Baby->set_slot_alpha("Nibler", 1);
    // Raises the step to All_Done, which takes no touches, so nothing can be picked up in the
    // second before the level ends.
    Next_Step({332.8, 751.46});
    Slide_Plate_After(0.5, false);
    schedule(1, &Tindrel_View::View_Done);
}

void Tindrel_View::Let_Drops_Fall(int Count, Vec2 From, double Height, double Scale)
{
    Add_Drops(*this, "TDV_Drops.png", Count, From, Height, Scale);
}

// The end of a step

void Tindrel_View::Next_Step(Vec2 Burst_Place, Seconds Burst_Delay)
{
    // Schedules no hint, for callers whose next hint comes with a plate or not at all; Step_End
    // adds one.
    ++Care_Step;
    Animation_Play(Boy::Happy);
    Particle(*this, Burst_Place, Burst_Delay, false, 2);
}

void Tindrel_View::Step_End(Vec2 Burst_Place)
{
    Next_Step(Burst_Place);
    schedule(1, &Tindrel_View::Indication_Show);
}

void Tindrel_View::Shelve_Item()
{
    Item(Care_Step).set_visible(true);
    Enable_Tool();
}

void Tindrel_View::Enable_Tool()
{
    // Works with the step that is ending, so it must run before Step_End raises Care_Step. It is
    // called from Towel to Syrup, where Care_Step + 1 is still an item.
    Item(Care_Step).set_colour(Tool_Grey);
    Item(Care_Step + 1).set_colour(white);
    Progress_Entry_Exit(false);
    if (Care_Step == Oil)
        for (int Each = Towel; Each <= Eye_Drops; ++Each)
            Item(Each).set_visible(Each > Oil);
    Appriciation();
    Step_End({329.39, 619.2});
}

} // namespace tindrel
