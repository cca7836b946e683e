/*
 * Lets the child drag things from seven buttons onto the girl and shows the matching slots on her
 * skeleton. A touch hands a button's thing to the proxy; reaching the hidden target puts it on,
 * sets off the reaction and moves the button to its next item, while a release before that flies
 * the thing back. Selected_Category ties these steps together, so it must not change before the
 * last thing's button is shown again. When no offer is new any more, the button for the next level
 * is enabled.
 */
#include "levels/baby/New_Dressup_View.h"

#include "shell/characters/Baby_Girl.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr const char* Happy = "Happy";
constexpr const char* Eyes_Moving = "Eyes_Moving";
constexpr const char* Shakes_Toy = "Holding_Toy_Move";

struct Category_Entry
{
    // Items are numbered from 1 to this, and after the last comes 1 again.
    int Items;
    Vec2 Button;
    Vec2 Mark; // in the button
    // The point the held thing has to reach.
    Vec2 Target;
    Vec2 Silhouette;
    // Gives way to Shakes_Toy while she holds a toy.
    const char* Reaction;
    double Drag_Scale = 1;
    double Silhouette_Scale = 1;
    double Rotation = 0;
};

constexpr Category_Entry Categories[]{
    {5, {93, 970}, {186, 237}, {324, 203}, {324, 203}, Happy},
    {5, {85, 786}, {160, 165}, {325, 262}, {325, 250}, Eyes_Moving},
    {10, {84, 648}, {181, 105}, {320, 115}, {320, 115}, Happy},
    {5, {263, 940}, {148, 158}, {330, 318}, {330, 330}, Eyes_Moving, 0.9, 0.9},
    {7, {386, 954}, {213, 155}, {545, 260}, {545, 260}, Shakes_Toy, 1, 1.1},
    {8, {386, 804}, {186, 97}, {330, 420}, {320, 410}, Happy, 1.5, 1.5, -5},
    {5, {263, 804}, {199, 118}, {330, 560}, {285, 545}, Eyes_Moving},
};

// The first two buttons hang by their top edge.
struct Hanger
{
    Vec2 Place;
    // The clothes' button hangs from {93, 970}, so with {0, -70} their middle is at {93, 900}.
    Vec2 To_Middle; // of what hangs there, from its button's place
    double First_Swing;
};

constexpr Hanger Hangers[]{{{98, 977}, {0, -70}, -4}, {{86, 790}, {0, -40}, 4}};
constexpr int Hanger_Count = std::size(Hangers);

// By the number in the particle file's name, which is its category's. Each sock and each lens has its own.
constexpr std::pair<int, Vec2> Burst_Places[]{{1, {320, 177}}, {2, {320, 245}}, {3, {192, 112}},
                                              {3, {454, 112}}, {4, {330, 328}}, {5, {560, 370}},
                                              {6, {265, 410}}, {6, {390, 407}}, {7, {310, 555}}};

// By category: the slots that have the item's number.
constexpr std::pair<int, const char*> Numbered_Slots[]{{1, "Cloth_%d"},   {2, "Nepkin_%d"},   {3, "L_Socks_%d"},
                                                       {3, "R_Socks_%d"}, {4, "Pacifier_%d"}, {5, "Toy_%d"},
                                                       {6, "Googles_%d"}, {7, "Bow_%d"}};

// By item: the pieces of the clothes that have names of their own.
constexpr std::pair<int, const char*> Clothes_Pieces[]{
    {0, "Default_Cloth"}, {1, "Cloth_1_Back"}, {1, "Cloth_1_Top"}, {2, "L_Hand_Cloth_2"}, {2, "R_Hand_Cloth_2"}};

constexpr Size Hit_Square{50, 50};

} // namespace

// The build

bool New_Dressup_View::init()
{
    Frame.Open({.Direction = 4, .IS_Print = true, .Hand_Z = 1, .Panel_Z = 2}, NDV_Hand, NDV_Setting);
    Add_Background(*this, "NDV_BG.png");
    Girl = Baby_Girl::Add(*this, {320, 85}, 0.46);
    Girl->set_animation(1, Happy, true);
    Baby_Girl::Enter_All_Slot_Maintain(*Girl);
    Silhouette = Add_Prop(*this, "", Far_Away, {.Hidden = true});
    Create_Buttons();
    Create_Bursts();
    Ghost.Create(*this, {.Opacity = 150, .Hidden = true});
    // Comes after the buttons and the ghost, since it reads the one and moves the other.
    Hint_Call();
    // An empty node whose running wait serves as the timer between praises.
    Praise_Throttle = add<Node>();
    Proxy.Create();
    Frame.Start(*this);
    Enter_Effect();
    return true;
}

void New_Dressup_View::Create_Buttons()
{
    for (int Each = Clothes; Each < Category_Count; ++Each) {
        const Category_Entry& Entry = Categories[Each];
        const bool Hangs = Each < Hanger_Count;
        if (Hangs)
            Add_Prop(*this, Numbered("NDV_Hanger_%d.png", Each + 1), Hangers[Each].Place);
        Offer& Its = Offers[Each];
        // Anchored at the top edge, a hanging button swings from its hook; the others are placed
        // by their middle.
        Its.Button = Add_Prop(*this, Thumb_Picture(Each), Entry.Button, {.Anchor = {0.5, Hangs ? 1 : 0.5}});
        Its.Target = Add_Part(*this, Numbered("NDV_Thumb_%d.png", Each + 1), Entry.Target, {.Hidden = true});
        Its.Mark = Add_Prop(*Its.Button, "NRDC_Exclamatory.png", Entry.Mark);
    }
}

void New_Dressup_View::Create_Bursts()
{
    for (const auto& [Number, Place] : Burst_Places) {
        Particles* const Burst = Add_Particles(*this, Numbered("DV_Tool_Complete_Particle_%d.plist", Number), Place);
        Burst->set_grouped(true);
        // Numbers 3 and 6 stand twice in the table, so those offers get two bursts.
        Offers[Number - 1].Bursts.push_back(Burst);
    }
}

void New_Dressup_View::Enter_Effect()
{
    for (int Each = Clothes; Each < Hanger_Count; ++Each)
        Offers[Each].Button->run(Sway(1, Hangers[Each].First_Swing));
    // The wait is repeated with the hop, so button 2 hops every 1.4 seconds and button 6 every
    // 2.2. Jumping to its own place keeps a button from drifting.
    for (int Each = Hanger_Count; Each < Category_Count; ++Each)
        Offers[Each].Button->run(forever(wait(Each * 0.2), jump_to(1, Categories[Each].Button, 10)));
}

// Shows the drag with the clothes, and does nothing once they are no longer new.
void New_Dressup_View::Hint_Call()
{
    if (Offers[Clothes].Is_New())
        Ghost.Repeat(
            Thumb_Picture(Clothes), Item_Place(Clothes),
            sequence(show(), spawn(move_to(1.5, Categories[Clothes].Target), scale_to(1.5, 1)), hide(), wait(2)));
}

std::string New_Dressup_View::Thumb_Picture(int Of) const
{
    // The inner call fills the first number and the outer one the second: item 3 of the clothes
    // gives NDV_Thumb_1_3.png.
    return Numbered(Numbered("NDV_Thumb_%d_%d.png", Of + 1), Offers[Of].Category_Item);
}

// Socks in the hand are as far apart as her feet.
std::string New_Dressup_View::Held_Picture() const
{
    return Selected_Category == Socks ? Numbered("NDV_Thumb_33_%d.png", Offers[Socks].Category_Item)
                                      : Thumb_Picture(Selected_Category);
}

// The middle of the thing as it is seen, where the ghost sets out and a returning proxy lands.
Vec2 New_Dressup_View::Item_Place(int Of) const
{
    return Categories[Of].Button + (Of < Hanger_Count ? Hangers[Of].To_Middle : Vec2{});
}

// Touches

void New_Dressup_View::onTouchesBegan()
{
    // The button of a thing in the hand or on its way back is hidden, so it cannot be chosen.
    const auto Taken = Frame.Choose(
        Offers, [](const Offer& Each) { return Each.Button->visible(); }, &Offer::Button);
    if (Taken != Offers.end())
        Take(static_cast<Category>(Taken - Offers.begin()));
}

void New_Dressup_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow({0, 25});
    // A thing goes on as soon as it reaches the target, without waiting for the release.
    if (Proxy.Is_Over(*Selected().Target, Hit_Square))
        Set_Action();
}

void New_Dressup_View::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    Stop_Target_Blink(*Silhouette);
    audio().play("Tool_Exit.mp3");
    // The flight goes on after Let_Go; End_Return then swaps the proxy for the button.
    Proxy->run(move_to(0.5, Item_Place(Selected_Category)), call([this] { End_Return(); }));
    Proxy.Let_Go();
    schedule(1, &New_Dressup_View::Hint_Call);
}

// Holding a thing

void New_Dressup_View::Take(Category Taken)
{
    // Has to come before Selected_Category changes: it shows the button of the old category, whose
    // thing may still be in flight.
    End_Return();
    Ghost.Park();
    Selected_Category = Taken;
    Proxy.Pick_Up(*Selected().Button, Held_Picture(), {.Scale = Categories[Taken].Drag_Scale, .Hides_Hud = false});
    Proxy->set_rotation(Categories[Taken].Rotation);
    if (Selected().Is_New())
        Set_Hint_Show();
}

void New_Dressup_View::Set_Hint_Show()
{
    const Category_Entry& Entry = Categories[Selected_Category];
    Silhouette->set_picture(Held_Picture());
    Silhouette->set_position(Entry.Silhouette);
    Silhouette->set_scale(Entry.Silhouette_Scale);
    Silhouette->set_rotation(Entry.Rotation);
    Start_Target_Blink(*Silhouette);
}

// The last thing has flown back to its button, or the next one needs the proxy.
void New_Dressup_View::End_Return()
{
    Proxy->stop_actions();
    Proxy->set_visible(false);
    Selected().Button->set_visible(true);
}

// Putting it on

void New_Dressup_View::Set_Action()
{
    Offer& Applied = Selected();
    Ghost.Park();
    Buzz();
    Proxy.Put_Away();
    Applied.Mark->set_visible(false);
    Stop_Target_Blink(*Silhouette);
    Put_On(Applied.Category_Item);
    Selected_Item_Show(Selected_Category);

    // With 5 items, 4 leads to 5 and 5 back to 1. Put_On needs the old number and Thumb_Picture
    // the new one, so this step stands between them.
    Applied.Category_Item = Applied.Category_Item % Categories[Selected_Category].Items + 1;
    Applied.Button->set_picture(Thumb_Picture(Selected_Category));
    Applied.Button->set_scale(0);
    Applied.Button->set_visible(true);
    Applied.Button->run(back_out(scale_to(0.5, Item_Scale)));
    schedule(0, &New_Dressup_View::Offer_Next_Level);
}

void New_Dressup_View::Put_On(int Item)
{
    // Goes through the whole table, because socks have two rows, one for each foot.
    for (const auto& [Number, Format] : Numbered_Slots)
        if (Number == Selected_Category + 1)
            Choose_Slot(*Girl, Format, Categories[Selected_Category].Items, Item);
    // Items start at 1, so Default_Cloth at 0 goes off with any clothes. Item 2 shows its two hand
    // pieces and hides the other three; item 3 hides all five.
    if (Selected_Category == Clothes)
        for (const auto& [Number, Slot] : Clothes_Pieces)
            Girl->set_slot_alpha(Slot, Number == Item ? 1 : 0);
    if (Selected_Category == Bow)
        Girl->set_slot_alpha("Default_Bow", 0);
}

void New_Dressup_View::Selected_Item_Show(Category Applied)
{
    Reaction_Type = Holds_Toy() ? Shakes_Toy : Categories[Applied].Reaction;
    if (Applied == Toy) // however soon after the last praise
        Random_Animation();
    audio().play("tool_particle.mp3");
    Tool_Done_Particle();
}

void New_Dressup_View::Tool_Done_Particle()
{
    for (Particles* Burst : Selected().Bursts)
        Burst->restart();
    // The bursts come each time, but praise waits until 3.5 seconds have passed since the last.
    if (Praise_Throttle->busy())
        return;
    Praise_Throttle->run(wait(3.5));
    Appriciation();
    Random_Animation();
}

void New_Dressup_View::Random_Animation()
{
    // The build loops Happy on track 1, which would go on playing over the reaction on track 0.
    Girl->clear_tracks();
    // The reaction plays once, and Rest takes over when its length has passed.
    schedule(Girl->set_animation(0, Reaction_Type, false), &New_Dressup_View::Rest);
}

void New_Dressup_View::Rest()
{
    Girl->set_animation(0, Holds_Toy() ? "Holding_Toy_Idle" : "Normal", true);
}

void New_Dressup_View::Offer_Next_Level()
{
    // Once enabled the button stays so, and later calls stop here.
    if (Next_Enabled || std::ranges::any_of(Offers, &Offer::Is_New))
        return;
    Next_Enabled = true;
    NDV_Setting->Enable_Next_Button();
}

} // namespace tindrel
