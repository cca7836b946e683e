/*
 * Runs a room-tidying game and then a decorating game, both led by Room_Step. While tidying, a
 * touch puts a piece or a tool on the proxy, moves drag it and rub stains, and the last piece
 * dropped or a full bar leads to Tool_Entry_Exit, which raises the step and swaps the tools. From
 * Floor_Step on, touches go to the panel: a thumbnail changes the part of the room that the step
 * names, and the done button raises the step through Next_Category. At the end the baby is shown
 * and the level finishes.
 */
#include "levels/baby/New_Room_Decoration_View.h"

#include "shell/characters/Baby_Girl.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr Vec2 Garbage_Places[]{{60.59, 54.5}, {328.53, 124.33}, {507.73, 240.14}, {154.45, 258.88}};
constexpr Vec2 Broken_Toy_Places[]{{594.77, 300.27}, {160.2, 64.72}, {422.4, 208.63},  {274.77, 272.5},
                                   {290.65, 40.87},  {41.81, 274.2}, {214.19, 160.95}, {77.65, 164.35}};
constexpr Vec2 Dirt_Places[]{{330, 568}, {310, 326}, {315, 85}};
constexpr Vec2 Toy_Places[]{{408.75, 486.25}, {408.75, 492.21}, {408.75, 493.91}, {408.75, 572.26}, {440.75, 560.33}};

// Where the tools stand when they have risen from below the screen.
constexpr Vec2 Rise{0, 1000};
// The tools are created at their place less Rise, so this basket waits at y 75 - 1000 = -925, and
// a move by Rise brings it to 75.
constexpr Vec2 Toy_Basket_Place{550, 75};
constexpr Vec2 Cloth_Basket_Place{490, 90};
constexpr Vec2 Blower_Place{570, 200};
constexpr Vec2 Towel_Place{500, 150};

constexpr Vec2 Carpet_Place{320, 296};
constexpr Vec2 Cradle_Place{344, 529};
constexpr Vec2 Hanging_Toy_Place{325, 1500};
constexpr Vec2 Backdrop_Place{320, 1175};

constexpr Vec2 By_Its_Middle{0.5, 0.5};
// What is anchored here keeps its top still while it sways or stretches, as the hanging toy and
// the backdrop do. The towel is dragged by this point.
constexpr Vec2 By_Its_Top{0.5, 1};
constexpr Vec2 Blower_Grip{0.75, 0.9};

// One entry for each step from Floor_Step to Backdrop_Step, in the same order, because Bring_In
// indexes the table, and Category_Sparkle the sparkles made from it, by Room_Step - Floor_Step.
// Carpet_Step is 5 and Floor_Step is 3, so the carpet is entry 2.
struct Category
{
    const char* Picture;
    const char* Sparkle;
    // Far_Away is for the two whose spot depends on the choice: Change_Sticker and Change_Toy move
    // the sparkle before they restart it.
    Vec2 Sparkle_Place;
};

constexpr Category Categories[]{
    {"NRDC_FloorBg_%d.png", "NRDC_FloorParticle.plist", {320, 195}},
    {"NRDC_WallBg_%d.png", "NRDC_CillingParticle.plist", {320, 815}},
    {"NRDC_Carpet_%d.png", "NRDC_CarpetParticle.plist", {320, 300}},
    {"NRDC_CraddlesBack_%d.png", "NRDC_CraddleParticle.plist", {320, 500}},
    {"NRDC_Curtains_%d.png", "NRDC_CurtainParticle.plist", {320, 630}},
    {"NRDC_HangingToy_%d.png", "NRDC_HangingParticle.plist", {320, 930}},
    {"NRDC_Stickers_%d.png", "NRDC_StickerParticle.plist", Far_Away},
    {"NRDC_Toy_%d.png", "NRDC_ToyParticle.plist", Far_Away},
    {"NRDC_Backdrop_%d.png", "NRDC_BackdropParticle.plist", {320, 970}},
};

// Found by Cradle_Choice - 1. The two places are in different coordinates: the sticker's in those
// of the cradle's front, the baby's in those of the layer.
struct Cradle_Fit
{
    Vec2 Sticker; // on the cradle's front
    Vec2 Baby;
};

constexpr Cradle_Fit Cradle_Fits[]{{{467, 141}, {218, 493}},
                                   {{500, 132}, {237, 489}},
                                   {{465, 545}, {217, 522}},
                                   {{508, 113}, {208, 504}},
                                   {{555, 642}, {220, 494}}};

// A choice runs from 1 to this number and indexes Toys and, through Cradle_Choice, Cradle_Fits.
// Raising it needs more entries there and more pictures in each category.
constexpr int Choices = 5;
constexpr int Tidied = 1;          // the tag of a piece in its basket, and of a stain that is gone
constexpr int Straight_Down = 180; // the hand's rotation
constexpr double Hand_Scale = 0.4;
constexpr Vec2 Hint_Start{-10, 40};   // from the thing to take
constexpr Vec2 Over_Basket{-10, 100}; // where the hand's way ends, from the basket
constexpr Rub_Sound Wipe_Sound{"towel_face_clean.mp3", 0.8};

bool Is_Left(const Node* Thing)
{
    return Thing->tag() != Tidied;
}

// Null when everything is tidied, so callers test the result before they aim the hand.
const Sprite* First_Left(const std::vector<Sprite*>& Things)
{
    const auto Found = std::ranges::find_if(Things, Is_Left);
    return Found == Things.end() ? nullptr : *Found;
}

std::string Any_Of(const char* Format)
{
    return Numbered(Format, chance().between(1, Choices));
}

// The inner call fills in the step and leaves the second %d for the choice: the floor, step 3,
// with choice 2 gives NRDC_Thumbs_3_2.png.
std::string Thumb_Picture(int Step, int Choice)
{
    return Numbered(Numbered("NRDC_Thumbs_%d_%d.png", Step), Choice);
}

void Chime()
{
    Play_One_Of("ToolDone_SFX_%d.mp3", 3);
}

} // namespace

// The build

bool New_Room_Decoration_View::init()
{
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 3, .Panel_Z = 3}, NRDV_Hand, NRDV_STN);
    Wall = Furnish(Any_Of("NRDC_WallBg_%d.png"), Screen_Middle, {.Scale = 1});
    Floor = Furnish(Any_Of("NRDC_FloorBg_%d.png"), Screen_Middle, {.Scale = 1});
    Carpet = Furnish(Any_Of("NRDC_Carpet_%d.png"), Carpet_Place, {});
    Create_Cradle();
    // The pieces have to exist before Create_Tools, which puts a copy of each one in its basket.
    Create_Mess();
    Hanging_Toy = Furnish("NRDC_HangingToy_2.png", Hanging_Toy_Place, {.Anchor = By_Its_Top, .Hidden = true});
    Curtains = Furnish("NRDC_Curtains_4.png", Screen_Middle, {.Scale = 1, .Hidden = true});
    Backdrop = Furnish("NRDC_Backdrop_1.png", Backdrop_Place, {.Anchor = By_Its_Top, .Hidden = true});
    Create_Panel();
    Create_Tools();
    Frame.Start(*this);
    // The step is still Opening, so this first call raises it to Garbage_Step and brings in the
    // first basket.
    schedule(1, &New_Room_Decoration_View::Tool_Entry_Exit);
    return true;
}

// The cover gets the same place and look as the thing, so that the picture it brings in ends up
// just where the thing will show it.
auto New_Room_Decoration_View::Furnish(const std::string& File, Vec2 Place, const Look& How) -> Furnishing
{
    return {Add_Prop(*this, File, Place, How), Add_Prop(*this, "", Place, How)};
}

void New_Room_Decoration_View::Create_Cradle()
{
    // The toys and the baby are added after the back and before the front, so that they come
    // between the two halves.
    Cradle_Back = Add_Prop(*this, "NRDC_CraddlesBack_1.png", Cradle_Place);
    for (const Vec2 Place : Toy_Places)
        Toys.push_back(Add_Prop(*this, Numbered("NRDC_Toy_%d.png", Toys.size() + 1), Place, {.Hidden = true}));

    Baby = Baby_Girl::Add(*this, Far_Away, 0.32);
    Baby->set_visible(false);
    Baby_Girl::Enter_All_Slot_Maintain(*Baby);
    // A pose on a track of its own, so that she stays tucked in whatever else she plays.
    Baby->set_animation(2, "Lying", true);
    Baby_Sparkle = Add_Particles(*this, "NRDC_CharParticle.plist", Far_Away, 1);

    Cradle_Front = Add_Prop(*this, "NRDC_CraddlesFront_1.png", Cradle_Place);
    Sticker = Add_Part(*Cradle_Front, "NRDC_Stickers_1.png", Cradle_Fits[0].Sticker, {.Hidden = true});
}

void New_Room_Decoration_View::Create_Mess()
{
    // The number is the count so far plus one: the first piece gets picture 1, and the files have
    // to run on without gaps.
    const auto Add_Next = [this](std::vector<Sprite*>& Things, const char* Format, Vec2 Place) {
        Things.push_back(Add_Prop(*this, Numbered(Format, Things.size() + 1), Place));
    };
    for (const Vec2 Place : Dirt_Places)
        Add_Next(Dirt_Spots, "NRDC_Dirt_%d.png", Place);
    Puddle = Add_Prop(*this, "NRDC_Water.png", {225, 100}, {.Scale = 0.9});
    // There are eight broken toys and four pieces of garbage, so rounds 0 to 3 add one of each and
    // rounds 4 to 7 add a toy alone.
    for (std::size_t Each = 0; Each < std::size(Broken_Toy_Places); ++Each) {
        if (Each < std::size(Garbage_Places))
            Add_Next(Garbage.Pieces, "NRDV_Object_%d.png", Garbage_Places[Each]);
        Add_Next(Broken_Toys.Pieces, "NRDV_BrokenToy_%d.png", Broken_Toy_Places[Each]);
    }
}

void New_Room_Decoration_View::Create_Panel()
{
    Panel = Add_Prop(*this, "NRDC_Panel.png", {320, -400}, {.Scale = 0.65, .Hidden = true});
    Done_Button = Add_Part(*Panel, "NDV_Done.png", Vec2{940, 210}, {.Hidden = true});
    // They stand at x 140, 315, 490, 665 and 840, in the panel's own coordinates.
    for (int Each = 0; Each < Choices; ++Each)
        Thumbs.push_back(Add_Part(*Panel, Thumb_Picture(Offered, Each + 1), Vec2{140 + 175 * Each, 108}));
    for (const Category& Each : Categories) {
        Sparkles.push_back(Add_Particles(*this, Each.Sparkle, Each.Sparkle_Place, 1));
        Sparkles.back()->set_scale(Item_Scale);
    }
}

void New_Room_Decoration_View::Create_Basket(Mess& Kind, const std::string& Name, Vec2 Place, Vec2 Mouth)
{
    Kind.Basket = Add_Prop(*this, Name + "_Back.png", Place - Rise, {.Hidden = true});
    // The copies keep the order of Pieces, because Drop_Piece finds the copy of a dropped piece by
    // the piece's index.
    for (const Sprite* Piece : Kind.Pieces)
        Kind.Copies.push_back(Add_Part(*Kind.Basket, Piece->file(), Mouth, {.Hidden = true}));
    Add_Part(*Kind.Basket, Name + "_Up.png");
}

void New_Room_Decoration_View::Create_Tools()
{
    Create_Basket(Garbage, "NRDC_Toy_Basket", Toy_Basket_Place, {125, 375});
    Create_Basket(Broken_Toys, "NRDC_Cloth_Basket", Cloth_Basket_Place, {250, 300});
    Blower = Add_Prop(*this, "NRDC_Blower.png", Blower_Place - Rise, {.Anchor = Blower_Grip, .Hidden = true});
    Towel = Add_Prop(*this, "NRDC_Towel.png", Towel_Place - Rise, {.Hidden = true});

    Progress.Create(*this, {610, 568});
    Progress.Back->set_scale(1);
    Progress.Back->set_visible(false);

    // The wind and the foam are parts of the proxy, so it must be created first. They then travel
    // with the tool in hand.
    Proxy.Create(2);
    Blower_Wind = Add_Particles(*Proxy, "NRDC_Blower_Particle.plist", {3, 108}, -1);
    Blower_Wind->set_grouped(true);
    Towel_Foam = Add_Particles(*Proxy, "NRDC_TowelParticle.plist", {129, 150}, -1);
    Towel_Foam->set_scale(1.5);
}

// The tools' turns and the hints

void New_Room_Decoration_View::Tool_Entry_Exit()
{
    const Action Small = scale_to(0.25, Item_Scale - 0.1);
    const Action Large = scale_to(0.25, Item_Scale);
    // The step is raised before the switch, so each case prepares the turn that now begins. A
    // second call within one turn would skip a tool.
    Room_Step = static_cast<Step>(Room_Step + 1);
    switch (Room_Step) {
    case Garbage_Step:
        for (Sprite* Piece : Garbage.Pieces)
            Piece->run(forever(Small, Large));
        Garbage.Basket->run(sound("Tool_Exit.mp3"), show(), back_out(move_by(0.5, Rise)));
        // The basket rises for 0.5, and the hint comes just after.
        return schedule(0.51, &New_Room_Decoration_View::Tool_Indication);
    case Broken_Toy_Step:
        // Even and odd toys pulse in opposite phase, so that neighbours in the list do not swell
        // together.
        for (std::size_t Each = 0; Each < Broken_Toys.Pieces.size(); ++Each)
            Broken_Toys.Pieces[Each]->run(Each % 2 == 0 ? forever(Large, Small) : forever(Small, Large));
        return Commom_Tool_Done(*Garbage.Basket, *Broken_Toys.Basket);
    case Blower_Step:
        return Commom_Tool_Done(*Broken_Toys.Basket, *Blower);
    case Towel_Step:
        return Commom_Tool_Done(*Blower, *Towel);
    default:
        // Floor_Step arrives here. The panel rises from y -400 by 1200 to 800, where Next_Category
        // expects it.
        Towel->run(wait(0.2), move_by(0.5, -Rise), hide());
        Panel->run(wait(0.7), show(), sound("PanelIn.mp3"), move_by(0.5, {0, 1200}));
    }
}

void New_Room_Decoration_View::Commom_Tool_Done(Sprite& Out, Sprite& In)
{
    audio().play("Tool_Exit.mp3");
    Proxy->run(back_in(move_by(0.5, {-1200, 0})));
    Out.run(wait(0.2), back_in(move_by(0.5, -Rise)), hide());
    In.run(wait(0.7), show(), sound("Tool_Exit.mp3"), move_by(0.5, Rise));
    // The newcomer waits 0.7 and rises for 0.5, so at 1.21 it has reached its place and can be
    // pointed at.
    schedule(1.21, &New_Room_Decoration_View::Tool_Indication);
}

// It aims at where a basket will stand, for a piece can be missed before the basket has risen.
void New_Room_Decoration_View::Tool_Indication()
{
    // With a null thing, which is what First_Left gives when nothing is left, the hand stays
    // hidden.
    const auto Lead = [this](const Sprite* Thing, Vec2 To) {
        if (Thing)
            NRDV_Hand->OneWayMove(Thing->position() + Hint_Start, To, Straight_Down, 0, Hand_Scale, endless);
    };
    NRDV_Hand->HideHand();
    if (Room_Step == Garbage_Step)
        Lead(First_Left(Garbage.Pieces), Toy_Basket_Place + Over_Basket);
    else if (Room_Step == Broken_Toy_Step)
        Lead(First_Left(Broken_Toys.Pieces), Cloth_Basket_Place + Over_Basket);
    else if (Room_Step == Blower_Step)
        Lead(Blower, {200, 140});
    else if (Room_Step == Towel_Step)
        Lead(Towel, {300, 430});
}

// For the time when something is held: with a tool the hand points at the next stain to rub, and
// with a piece it just goes away.
void New_Room_Decoration_View::Tap_Indication()
{
    NRDV_Hand->HideHand();
    if (Room_Step < Blower_Step)
        return;
    // The puddle is put in a list of one so that First_Left serves both steps. The result points
    // to the sprite and not into the list, so it may outlive the list.
    if (const Sprite* Stain = First_Left(Room_Step == Blower_Step ? std::vector{Puddle} : Dirt_Spots))
        NRDV_Hand->Arrow1Indi(Stain->position() + Vec2{0, 120}, 0, Hand_Scale, Straight_Down, endless, true);
}

void New_Room_Decoration_View::Progress_Entry_Exit(bool In)
{
    // The bar stays visible until its way out has ended, and only the callback hides it.
    if (!In)
        return Progress.Motion.Slide_Out(Usual_Slide_Out, [this] { Progress.Back->set_visible(false); });
    Progress.Back->set_visible(true);
    Progress.Set_In_Empty(true);
}

// Touches

void New_Room_Decoration_View::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy() || Any_Busy({Progress.Fill, Progress.Back}))
        return;
    // After the done button, Room_Step runs ahead of Offered until Thumb_Change, so no branch
    // applies and the touch is dropped. At Ending it never catches up, which closes the panel to
    // touches for good.
    if (Room_Step == Garbage_Step)
        Take_Piece(Garbage);
    else if (Room_Step == Broken_Toy_Step)
        Take_Piece(Broken_Toys);
    else if (Room_Step == Blower_Step && Can_Take_Blower())
        Take_Tool(*Blower, Blower_Grip);
    else if (Room_Step == Towel_Step && Frame.Can_Take(*Towel))
        Take_Tool(*Towel, By_Its_Top);
    else if (Room_Step == Offered)
        Touch_Panel();
}

// It stands by a point near its top, so the hand starts above it. A finger on the hand takes it too.
bool New_Room_Decoration_View::Can_Take_Blower() const
{
    return Frame.Can_Take(*Blower, Blower->position() + Hint_Start);
}

void New_Room_Decoration_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    if (Room_Step == Blower_Step) {
        Proxy.Follow();
        Water_Action();
    } else if (Room_Step == Towel_Step) {
        // Held by its top, the towel would hang below the finger. The offset lifts it by 150.
        Proxy.Follow({0, 150});
        Towel_Action();
    } else {
        Proxy.Follow(Above_Finger);
    }
}

// A piece may land in its basket, but a tool goes home whenever the finger lifts. The stains stay
// as faded as they are, so the next take carries on from there.
void New_Room_Decoration_View::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    if (Room_Step == Garbage_Step)
        Garbage_Action();
    else if (Room_Step == Broken_Toy_Step)
        BrokenToy_Action();
    else
        Miss();
}

// Tidying up

void New_Room_Decoration_View::Click_Common_Action(Sprite& Item, Vec2 Anchor)
{
    // A hint that is still pending would otherwise bring the hand back in the middle of the drag.
    unschedule(&New_Room_Decoration_View::Tool_Indication);
    Held_Item = &Item;
    Proxy.Pick_Up(Item, Item.file(), {.Anchor = Anchor, .Hides_Hud = false});
    Tap_Indication();
}

// Any piece that is left, or the hand on the one that it shows.
void New_Room_Decoration_View::Take_Piece(const Mess& Kind)
{
    const Sprite* const Shown = First_Left(Kind.Pieces);
    const auto Piece =
        Frame.Choose(Kind.Pieces, Is_Left, std::identity{}, Shown, Shown ? Shown->position() + Hint_Start : Vec2{});
    if (Piece == Kind.Pieces.end())
        return;
    // Drop_Piece shows the copy with this index in the basket.
    Held_Index = Piece - Kind.Pieces.begin();
    Click_Common_Action(**Piece, By_Its_Middle);
}

void New_Room_Decoration_View::Take_Tool(Sprite& Tool, Vec2 Anchor)
{
    Click_Common_Action(Tool, Anchor);
    Progress_Entry_Exit(true);
    if (&Tool == Blower)
        Sound.Loop("Vaccume_Sfx.mp3");
}

// Over its basket the piece is swapped for the hidden copy inside. Anywhere else it counts as a
// miss and returns to the floor.
void New_Room_Decoration_View::Drop_Piece(Mess& Kind, Vec2 Sparkle_Offset)
{
    // The piece rides above the finger, so a finger where the hand's way ends counts too.
    Sprite* const Basket = Kind.Basket;
    if (!Proxy.Meets(*Basket) && !Frame.Is_At_Way_End(Basket->position() + Over_Basket))
        return Miss();

    // This ends the endless pulsing that Tool_Entry_Exit began, and the tag below takes the piece
    // out of reach of touches and hints.
    Held_Item->stop_actions();
    Held_Item->set_tag(Tidied);
    Proxy->run(move_to(0.15, Basket->position() + Vec2{0, 100}), hide());
    // The copy appears after 0.15, just as the proxy arrives above the basket and hides, and falls
    // for 0.5. The basket waits 0.15 + 0.5 = 0.65 so that its bump meets the landing.
    Kind.Copies[Held_Index]->run(wait(0.15), show(), sound("Trash_Object.mp3"),
                                 spawn(rotate_by(0.5, 360), move_by(0.5, {0, -200})), call([=, this] {
                                     Chime();
                                     Particle_Use(*this, "RCV_Dustbin_Particle.plist", 0,
                                                  Basket->position() + Sparkle_Offset, 2, 0);
                                 }));
    Basket->run(wait(0.65), move_by(0.1, {0, -10}), call(Buzz), move_by(0.1, {0, 10}));
    Quieten();
    Proxy.Let_Go();

    // With four pieces, counts 1 to 3 bring the hint back, and the fourth praises and starts the
    // next turn.
    if (++Kind.Count < Kind.Pieces.size())
        return schedule(0.82, &New_Room_Decoration_View::Tool_Indication);
    Appriciation();
    schedule(1, &New_Room_Decoration_View::Tool_Entry_Exit);
}

void New_Room_Decoration_View::Water_Action()
{
    // Moves that come while the bar still grows are passed over, so a burst of them cannot clear
    // the puddle at once.
    if (Progress.Is_Growing())
        return;
    // Only the 50 by 50 square in the top left corner of the blower's box dries the puddle, not
    // the whole picture.
    const Rect Nozzle{Proxy->box().x, Proxy->box().top() - 50, 50, 50};
    if (Is_Left(Puddle) && Nozzle.meets(Puddle->box()))
        Rub_Away(*Puddle, 5, *Blower_Wind, "Tool_Complete_3.plist");
    Finish_If_Clean();
}

void New_Room_Decoration_View::Towel_Action()
{
    if (Progress.Is_Growing())
        return;
    // One spot for each move, the first in the list that the towel meets. A towel across two spots
    // therefore fills the bar no faster.
    const auto Spot =
        std::ranges::find_if(Dirt_Spots, [this](const Sprite* Each) { return Is_Left(Each) && Proxy.Meets(*Each); });
    if (Spot != Dirt_Spots.end()) {
        Sound.Rub_Afresh(*Wall.Thing, Wipe_Sound);
        Rub_Away(**Spot, 15, *Towel_Foam, "RCV_Complete_Shine_Particls.plist");
    }
    Finish_If_Clean();
}

// Takes one step off a stain and adds one to the bar. At opacity 0 the stain is tagged, so that it
// is no longer rubbed, and the hand moves on to the next one.
void New_Room_Decoration_View::Rub_Away(Sprite& Stain, int Fading, Particles& Jet, const char* Shine)
{
    Keep_Emitting(Jet);
    Stain.set_opacity(Stain.opacity() - Fading);
    // Both tools need 51 rubs, so they share this step. From opacity 255 the puddle takes 255 / 5
    // = 51, and each of the three spots takes 255 / 15 = 17. Change a fading or the number of
    // spots and the bar no longer fills as the last stain goes.
    Progress.Rub(100.0 / 51, 0.1);
    if (Stain.opacity() > 0)
        return;
    Chime();
    Particle_Use(*this, Shine, 0, Stain.position(), 2, 0);
    Buzz();
    Stain.set_tag(Tidied);
    Tap_Indication();
}

// The bar's way out keeps touches off the tool until its turn is over.
void New_Room_Decoration_View::Finish_If_Clean()
{
    // The sum of 51 steps of 100 / 51 can end a hair below 100, hence the margin.
    if (!Progress.Is_Full(99.99))
        return;
    Progress_Entry_Exit(false);
    Appriciation();
    Tool_End();
    run(wait(0.5), call([this] { Tool_Entry_Exit(); }));
}

// Used for a piece dropped beside its basket and for a tool let go. The hint returns once the
// thing has been sent back.
void New_Room_Decoration_View::Miss()
{
    Tool_End();
    schedule(0.21, &New_Room_Decoration_View::Tool_Indication);
}

void New_Room_Decoration_View::Tool_End()
{
    Blower_Wind->stop();
    Towel_Foam->stop();
    // The towel is dragged by its top but does not stand by it. The proxy takes the item's own
    // anchor again so that it lines up with the item when it gets there.
    Proxy->set_anchor(Held_Item->anchor());
    Proxy.Send_Back(*Held_Item, {.Silent = true});
    Quieten();
}

void New_Room_Decoration_View::Quieten()
{
    NRDV_Hand->HideHand();
    // The wall is the node that Towel_Action gives to Rub_Afresh for the wiping sound, so its
    // actions are stopped along with the sound.
    Wall.Thing->stop_actions();
    Sound.Stop();
}

// Decorating

void New_Room_Decoration_View::Touch_Panel()
{
    const auto Thumbs_Shown = std::span(Thumbs).first(Choices);
    if (const Sprite* Taken = Frame.Thing_To_Take(Thumbs_Shown))
        return Choose(static_cast<int>(std::ranges::find(Thumbs_Shown, Taken) - Thumbs_Shown.begin()) + 1);
    // While the panel moves the button is refused, or a second tap would raise the step twice.
    if (Frame.Can_Take(*Done_Button) && !Panel->busy())
        Next_Category();
}

void New_Room_Decoration_View::Choose(int Choice)
{
    audio().play("Tap_Button.mp3");
    // The arrivals last up to 0.5, so the lock outlasts them and keeps a cover from being sent off
    // again midway.
    Frame.Lock_Input(0.51);
    Buzz();
    Thumbs[Choice - 1]->run(Pulse(0.1, 1));
    Decor_Choice = Choice;
    Decoartion();
}

void New_Room_Decoration_View::Decoartion()
{
    // The cover starts at the thing's place plus Height and ends on the place itself: a floor with
    // -1500 comes from below, a wall with 1500 from above.
    const auto Slide_In = [this](const Furnishing& Part, double Height, Seconds Time) {
        const Vec2 Place = Part.Thing->position();
        Bring_In(Part, Place + Vec2{0, Height}, move_to(Time, Place));
    };
    // The button shows only once something is chosen, so no category is passed without a choice.
    // Change_Sticker relies on that, as a Cradle_Choice of 0 would index before the table.
    Done_Button->set_visible(true);
    switch (Room_Step) {
    case Floor_Step:
        Slide_In(Floor, -1500, 0.5);
        break;
    case Wall_Step:
        Slide_In(Wall, 1500, 0.5);
        break;
    case Carpet_Step:
        Slide_In(Carpet, -1000, 0.5);
        break;
    case Cradle_Step:
        Change_Cradle();
        break;
    case Curtain_Step:
        // Curtains do not slide. Their cover starts at 2.5 times its size and shrinks into place.
        Curtains.Cover->set_scale(2.5);
        Bring_In(Curtains, Screen_Middle, scale_to(0.25, 1));
        break;
    case Hanging_Toy_Step:
        Slide_In(Hanging_Toy, 1000, 0.25);
        break;
    case Sticker_Step:
        Change_Sticker();
        break;
    case Toy_Step:
        Change_Toy();
        break;
    default:
        Slide_In(Backdrop, 1000, 0.25);
    }

    audio().play("tool_particle.mp3");
    // The count runs 1, 2, 3, 4, 0 across all categories, so every fifth choice is praised.
    Choice_Count = (Choice_Count + 1) % 5;
    if (Choice_Count == 0)
        Appriciation();
}

// The old picture stays on the thing while the cover brings the new one. The thing takes it over
// before the cover hides, so no gap shows between them.
void New_Room_Decoration_View::Bring_In(const Furnishing& Part, Vec2 From, const Action& Arrival)
{
    const std::string Picture = Numbered(Categories[Room_Step - Floor_Step].Picture, Decor_Choice);
    Part.Cover->set_picture(Picture);
    Part.Cover->set_position(From);
    Part.Cover->set_visible(true);
    // The action outlives this call, so the part and the picture are copied. The sparkle is bound
    // now, while the step still names this category.
    Part.Cover->run(Arrival, call([Part, Picture, &Sparkle = Category_Sparkle()] {
                        Part.Thing->set_picture(Picture);
                        Part.Thing->set_visible(true);
                        Sparkle.restart();
                    }),
                    hide());
}

void New_Room_Decoration_View::Change_Cradle()
{
    // Kept apart because the next categories overwrite Decor_Choice, and Change_Sticker needs to
    // know the cradle.
    Cradle_Choice = Decor_Choice;
    Cradle_Back->set_picture(Numbered("NRDC_CraddlesBack_%d.png", Cradle_Choice));
    Cradle_Front->set_picture(Numbered("NRDC_CraddlesFront_%d.png", Cradle_Choice));
    // Both hop to a fixed place and not by a distance, so the halves land together and repeated
    // choices cannot make them drift.
    for (Sprite* Half : {Cradle_Back, Cradle_Front})
        Half->run(jump_to(0.5, Cradle_Place, 10, 2));
    Category_Sparkle().restart();
}

void New_Room_Decoration_View::Change_Sticker()
{
    const Cradle_Fit& Fit = Cradle_Fits[Cradle_Choice - 1];
    // The baby is still hidden. Chacter_Show reveals her where this has put her, so the sticker's
    // step has to come before the end.
    Baby->set_position(Fit.Baby);
    Sticker->set_position(Fit.Sticker);
    Sticker->set_picture(Numbered("NRDC_Stickers_%d.png", Decor_Choice));
    Sticker->set_visible(true);
    Sticker->run(rotate_to(0.2, -10), rotate_to(0.2, 10), rotate_to(0.1, 0));
    // The sticker's own position is within the cradle's front, so it is converted to the layer's
    // coordinates for the sparkle.
    Category_Sparkle().set_position(Sticker->position_in(*this));
    Category_Sparkle().restart();
}

void New_Room_Decoration_View::Change_Toy()
{
    Sprite* const Chosen = Toys[Decor_Choice - 1];
    for (Sprite* Toy : Toys)
        Toy->set_visible(Toy == Chosen);
    Chosen->run(jump_by(0.3, {}, 10));
    Category_Sparkle().set_position(Chosen->position());
    Category_Sparkle().restart();
}

// The panel stands above the floor while that is chosen, and at the foot of the screen from then on.
void New_Room_Decoration_View::Next_Category()
{
    audio().play("Tap_Button.mp3");
    Buzz();
    Done_Button->set_visible(false);
    // The floor's panel falls from y 800 to -400, and the rise of 500 below then takes it to 100.
    // From there each change goes down 500 to -400 and up again.
    const Action Down = Room_Step == Floor_Step ? move_by(0.5, {0, -1200}) : move_by(0.25, {0, -500});
    Room_Step = static_cast<Step>(Room_Step + 1);
    if (Room_Step == Ending)
        Panel->run(Down, call([this] { schedule(1, &New_Room_Decoration_View::Chacter_Show); }));
    else
        Panel->run(Down, call([this] { Thumb_Change(); }), sound("PanelIn.mp3"), move_by(0.25, {0, 500}));
}

void New_Room_Decoration_View::Thumb_Change()
{
    // The panel is below the screen at this moment, so the pictures change unseen. With Offered
    // equal to Room_Step again, touches reach the panel.
    Offered = Room_Step;
    for (int Each = 0; Each < Choices; ++Each)
        Thumbs[Each]->set_picture(Thumb_Picture(Offered, Each + 1));
    // These movements start on the thing while it is still hidden, so it already moves when its
    // cover hands over to it.
    if (Offered == Curtain_Step)
        Curtains.Thing->run(forever(scale_to(1, {1, 0.995}), scale_to(1, 1)));
    else if (Offered == Hanging_Toy_Step)
        Hanging_Toy.Thing->run(Sway(1, -1));
    else if (Offered == Backdrop_Step)
        Backdrop.Thing->run(forever(scale_to(1, {0.6, 0.592}), scale_to(1, 0.6)));
}

// The end

void New_Room_Decoration_View::Chacter_Show()
{
    Baby_Sparkle->set_position(Baby->position() + Vec2{0, 100});
    Baby_Sparkle->restart();
    Baby->set_visible(true);
    Baby->set_animation(1, "Happy", true);
    audio().play("tool_particle.mp3");
    schedule("voice", 1, [this] { Voice_ID = Play_One_Of("Boy_Happy_%d.mp3", 3); });
    schedule(2.5, &New_Room_Decoration_View::View_Done);
}

void New_Room_Decoration_View::View_Done()
{
    // The voice starts after 1 and this runs after 2.5, so Voice_ID has been set by now. The voice
    // is cut off so that it does not run on past the level.
    audio().stop(Voice_ID);
    Frame.Finish_Level(0);
}

} // namespace tindrel
