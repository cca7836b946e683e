/*
 * Runs a meal in stages, kept in Feed_Stage, which decides what a touch does and where the hand
 * points. A tap on the chair, the bottle or the bowl pushes a scene of its own, and the callback
 * given to Visit changes the stage once this scene runs again. Food is then dragged by Proxy to
 * the mouth, where the action for the current stage feeds him. The end of each course serves the
 * next dish and asks for it, and the last cookie finishes the level.
 */
#include "levels/baby/BabyEating_View.h"

#include "levels/baby/BF_Beans_Juice_Making.h"
#include "levels/baby/BF_Chair_Jigsaw.h"
#include "levels/baby/BF_Milk_View.h"
#include "shell/characters/Boy.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr Vec2 Chair_Place{355.84, 627.73};
constexpr Vec2 Tray_Middle{320, 676.37};
constexpr Vec2 Cookie_Places[]{{333.65, 637.12}, {384.85, 642.24}, {349.01, 607.25}, {389.97, 612.37}};
constexpr Rect Mouth{290, 815, 72, 35};

constexpr double Bottle_Scale = 0.3;
constexpr double Cookie_Scale = 0.4; // and their box's
constexpr Look Not_Served{.Scale = 0, .Hidden = true};

constexpr int Spoonfuls = 3;
// Three spoonfuls take the soup from scale 1 to 0.4, so some is left when the bowl goes.
constexpr double Spoonful_Share = 0.2;
constexpr Seconds Hint_Delay = 0.2;
constexpr int Eating = 5; // the code that follows the boy's moods

Action Serve(double Scale = Item_Scale)
{
    // A dish waits hidden at scale 0, so it has to be shown before it can be seen to grow.
    return sequence(show(), back_out(scale_to(0.5, Scale)));
}

} // namespace

// The build

bool BabyEating_View::init()
{
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 3, .Panel_Z = 3}, BE_Hand, BE_Stn);
    Add_Background(*this, "BE_BG.jpg");
    Create_Chair();
    Create_Dishes();
    Proxy.Create();
    Spoonful = Add_Part(*Proxy, "BE_Beans_Liquid_Spoon.png", Vec2{50.35, 35}, {.Hidden = true});
    Tool_Indication();
    Frame.Start(*this);
    return true;
}

void BabyEating_View::Create_Chair()
{
    Chair = Add_Prop(*this, "BF_CJ_Chair_Shadow.png", Chair_Place);
    Baby = Boy::Add(*this, {323.41, 347.84}, Item_Scale + 0.1);
    // The boy and the chair's front stay hidden until Chair_Built shows them with the finished
    // chair.
    Baby->set_visible(false);
    for (const char* Slot : {"Dirty_Diaper", "Right_red_eye", "Left_red_eye"})
        Baby->set_slot_alpha(Slot, 0);
    Chair_Front = Add_Prop(*this, "BE_Chair_Up.png", Chair_Place, {.Hidden = true});
}

void BabyEating_View::Create_Dishes()
{
    Bottle = Add_Prop(*this, "BE_Milk_Empty.png", Tray_Middle, Not_Served);

    Bowl = Add_Prop(*this, "Soup_Bowl_Back.png", {324.27, 650.77}, Not_Served);
    Steam = Add_Particles(*Bowl, "Soup_Bowl_Particle.plist", {179.2, 177.17});
    Soup = Add_Part(*Bowl, "BJM_Beans_Frame_5.png", Vec2{178.35, 122.56}, {.Scale = 0, .Anchor = {0.5, 0}});
    Add_Part(*Bowl, "Soup_Bowl_Front.png");
    Spoon = Add_Prop(*this, "MEV_Table_Blank_Spoon.png", {365.23, 701.97}, Not_Served);

    Plate = Add_Prop(*this, "BE_Plate.png", {358.4, 623.46}, Not_Served);
    Cookie_Box = Add_Prop(*this, "BE_Cookies_Box.png", {230.4, 672.96}, Not_Served);
    Add_Part(*Cookie_Box, "BE_Cookies_Box_Shadow.png", Vec2{93.01, 3.95}, {.Z = -1});
    // The places are written into a fixed array of four without a check, so Cookie_Places must not
    // hold more than that.
    std::ranges::transform(Cookie_Places, Cookies.begin(), [this](Vec2 Place) {
        return Add_Prop(*this, "BE_Cookies.png", Place, {.Scale = Cookie_Scale, .Hidden = true});
    });

    Drinking_Bottle = Add_Prop(*this, "BE_Bottle_Back.png", {327.68, 773.65}, {.Hidden = true});
    Milk = Add_Part(*Drinking_Bottle, "BE_Milk_Frame_1.png", {}, {.Z = 1});
    Add_Part(*Drinking_Bottle, "BE_Bottle_Front.png", {}, {.Z = 1});
}

// The boy and the hints

void BabyEating_View::Animation_Play(int Kind)
{
    // This kind is played here and not by the Boy helper, which gets the other moods.
    if (Kind == Eating)
        Baby->set_animation(0, "idle_eating", false);
    else
        Boy::Animation_Play(*Baby, Kind);
}

void BabyEating_View::Tool_Indication()
{
    BE_Hand->HideHand();
    switch (Feed_Stage) {
    case Build_Chair:
        return BE_Hand->Tap({331.09, 824}, Hint_Delay, From_Above);
    case Make_Milk:
    case Make_Soup:
        return BE_Hand->Tap(Tray_Middle, Hint_Delay, From_Above);
    case Feed_Milk:
    case Feed_Soup:
        return BE_Hand->Lead({346.45, 664.42}, {321, 828.26}, 0, From_Above);
    case Open_Box:
        return BE_Hand->Tap(Cookie_Box->position(), Hint_Delay, From_Above);
    case Feed_Cookies:
        // Once the cookies are gone there is nothing to point at, and the hand stays hidden.
        if (const Sprite* Next = Next_Cookie())
            BE_Hand->TapEffect(Next->position(), Hint_Delay, 0.3, endless, From_Above);
    }
}

void BabyEating_View::Enter_Effect()
{
    audio().play("PanelIn.mp3");
    Bottle->run(Serve(Bottle_Scale), call([this] { Ask_For(Make_Milk); }));
}

// He cries for each new course.
void BabyEating_View::Ask_For(Stage Next)
{
    Animation_Play(Boy::Crying);
    // The stage has to be set first, because Tool_Indication reads it to place the hand.
    Feed_Stage = Next;
    Tool_Indication();
}

void BabyEating_View::Praise(Vec2 Burst_Place, int Burst_Z)
{
    Animation_Play(Boy::Happy);
    Frame.Praise(Burst_Place, 0, Burst_Z);
}

void BabyEating_View::Dish_Ready(Stage Next, Vec2 Burst_Place)
{
    Feed_Stage = Next;
    Tool_Indication();
    Praise(Burst_Place);
}

// Touches

void BabyEating_View::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy() || Any_Busy({Bottle, Bowl, Cookie_Box}))
        return;
    if (Feed_Stage == Build_Chair && Frame.Can_Take(*Chair))
        Tap_Chair();
    else if (Frame.Can_Take(*Bottle))
        Feed_Stage == Make_Milk ? Tap_Bottle() : Click_Common_Action(*Bottle, Bottle_Scale);
    else if (Frame.Can_Take(*Bowl))
        Feed_Stage == Make_Soup ? Tap_Bowl() : Take_Spoonful();
    else if (Feed_Stage == Open_Box && Frame.Can_Take(*Cookie_Box))
        Tap_Box();
    else
        Take_Cookie();
}

void BabyEating_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow(Above_Finger);
    if (!Proxy.Meets(Mouth))
        return;
    BE_Hand->HideHand();
    if (Feed_Stage == Feed_Milk)
        Milk_Bottle_Action();
    else if (Feed_Stage == Feed_Soup)
        Spoon_Action();
    else
        Cookies_Action();
}

void BabyEating_View::onTouchesEnded()
{
    const auto Back_In_Place = [this] {
        // Take_Spoonful has already lowered the soup, so a miss gives the share back: 1 to 0.8 on
        // taking, and 1 again on return.
        if (Held_Item == Spoon)
            Change_Soup(Spoonful_Share);
        Tool_Indication();
    };
    if (Proxy.Held())
        Proxy.Send_Back(*Held_Item, {.Then = Back_In_Place});
}

// Getting things ready

void BabyEating_View::Press(Sprite& Pressed, const Action& Response)
{
    Frame.Accept_Tap();
    Pressed.run(Response);
}

// The delay stands still while the sub-scene covers this one.
Action BabyEating_View::Visit(SceneMaker Sub_Scene, Seconds Delay, Callback On_Return)
{
    // The wait follows the push in the same sequence, so On_Return runs that long after this scene
    // resumes and can rely on the sub-scene being over.
    return sequence(call([this, Sub_Scene] { Frame.Push(Sub_Scene); }), wait(Delay), call(std::move(On_Return)));
}

void BabyEating_View::Tap_Chair()
{
    const auto Cheer = [this] {
        Animation_Play(Boy::Happy);
        Appriciation();
    };
    // After the return the chair is built at 1 s and the cheer comes at 1.5 s. Chair_Built delays
    // Enter_Effect by 2 s, so the bottle appears at 3 s, after the cheer.
    Press(*Chair, sequence(Pulse(0.1), Visit(BF_Chair_Jigsaw::createScene, 1, [this] { Chair_Built(); }), wait(0.5),
                           call(Cheer)));
}

void BabyEating_View::Chair_Built()
{
    Chair->set_picture("BE_Chair.png");
    Baby->set_visible(true);
    Chair_Front->set_visible(true);
    Particle(*this, Chair_Place, 0.3, false, 3);
    Feed_Stage = Make_Milk;
    schedule(2, &BabyEating_View::Enter_Effect);
}

void BabyEating_View::Tap_Bottle()
{
    const auto Filled = [this] {
        Dish_Ready(Feed_Milk, Tray_Middle);
        Bottle->set_picture("BE_Milk_Fill.png");
    };
    // The bottle swells from 0.3 to 0.4 and ends at its own scale again, so it is not left at the
    // wrong size for dragging.
    Press(*Bottle,
          sequence(scale_to(0.1, 0.4), scale_to(0.1, Bottle_Scale), Visit(BF_Milk_View::createScene, 1.3, Filled)));
}

void BabyEating_View::Tap_Bowl()
{
    const auto Filled = [this] {
        Dish_Ready(Feed_Soup, Tray_Middle);
        Steam->restart();
        // The soup was at scale 0 until now. Change_Soup counts down from this 1.
        Soup->set_scale(1);
    };
    Spoon->run(Pulse(0.1));
    Press(*Bowl, sequence(Pulse(0.1), Visit(BF_Beans_Juice_Making::createScene, 1.3, Filled)));
}

void BabyEating_View::Tap_Box()
{
    // Way turns the same tilt round: 1 moves by (-20, 50) and turns by 45, -1 moves by (20, -50)
    // and turns by -45, so the box ends where it began.
    const auto Tilt = [](double Way) { return spawn(move_by(0.3, Vec2{-20, 50} * Way), rotate_by(0.3, 45 * Way)); };
    Press(*Cookie_Box, sequence(Tilt(1), call([this] { Let_Cookies_Out(); }), wait(1.3), Tilt(-1),
                                call([this] { Dish_Ready(Feed_Cookies, Plate->position()); })));
}

void BabyEating_View::Let_Cookies_Out()
{
    int Turn = 0;
    for (Sprite* Cookie : Cookies) {
        const Action Land =
            sequence(jump_to(0.24, Cookie->position(), 100), call([Cookie] { Cookie->set_visible(true); }));
        Add_Prop(*this, Cookie->file(), {255.15, 733.54}, {.Hidden = true})->run(Drop_In_Turn(++Turn, Land));
    }
}

// Feeding

void BabyEating_View::Click_Common_Action(Sprite& Item, double Scale)
{
    // Cookies_Action may have left a hint due. If it ran now, it would take the hand from the
    // mouth to another cookie.
    unschedule(&BabyEating_View::Tool_Indication);
    // Take_Spoonful and onTouchesEnded depend on this: it says where a missed item returns to and
    // whether soup must be given back.
    Held_Item = &Item;
    Proxy.Pick_Up(Item, Item.file(), {.Scale = Scale});
    BE_Hand->Tap({331.09, 818.02}, 0.1, 30);
}

void BabyEating_View::Take_Spoonful()
{
    Click_Common_Action(*Spoon, Item_Scale);
    Change_Soup(-Spoonful_Share);
    Spoonful->set_visible(true);
}

void BabyEating_View::Take_Cookie()
{
    const Sprite* const Next = Next_Cookie();
    if (Sprite* const Taken = Frame.Thing_To_Take(Cookies, Next, Next ? Next->position() : Vec2{}))
        Click_Common_Action(*Taken, Item_Scale);
}

const Sprite* BabyEating_View::Next_Cookie() const
{
    // Visibility alone marks a cookie as still on the plate; the first visible one in the array is
    // next.
    const auto Next = std::ranges::find_if(Cookies, &Node::visible);
    return Next == Cookies.end() ? nullptr : *Next;
}

void BabyEating_View::Change_Soup(double By)
{
    // The soup is scaled evenly, so x stands for both directions.
    Soup->set_scale(Soup->scale().x + By);
}

void BabyEating_View::Milk_Bottle_Action()
{
    audio().play("Tool_Exit.mp3");
    Proxy.Put_Away();
    // This wait does nothing but keep the proxy occupied for 3 s, while the drinking bottle plays
    // its frames in the scene.
    Proxy->run(wait(3));
    Drinking_Bottle->set_visible(true);
    Frame_Animation();
}

void BabyEating_View::Frame_Animation()
{
    Drink_Sound.Loop("snd_drink_syrup.mp3");
    // The sound loops, so it must be stopped by hand. The stop follows the last frame in the
    // sequence and so fits the drinking however long it takes.
    Milk->run(Frames("BE_Milk_Frame_", 1, 4, 0.2), hide(), call([this] { Drink_Sound.Stop(); }), wait(0.2),
              call([this] { Milk_Drunk(); }));
}

void BabyEating_View::Milk_Drunk()
{
    Praise({324.27, 865.81});
    Drinking_Bottle->set_visible(false);
    audio().play("PanelIn.mp3");
    Bowl->run(wait(0.5), Serve(), call([this] { Ask_For(Make_Soup); }));
    // The spoon repeats the bowl's times so that they appear together. Only the bowl carries the
    // call to Ask_For, which must run once.
    Spoon->run(wait(0.5), Serve());
}

void BabyEating_View::Spoon_Action()
{
    Proxy.Put_Down_At({370, 820});
    audio().play("snd_drink_syrup.mp3");
    Spoonful->run(scale_to(0.2, 0));
    Animation_Play(Eating);
    Proxy->run(wait(0.5), move_to(0.3, Spoon->position()),
               call([this] { ++Spoon_Count < Spoonfuls ? Spoon_Back() : Soup_Eaten(); }));
}

void BabyEating_View::Spoon_Back()
{
    Animation_Play(Boy::Calm);
    // Spoon_Action shrank the liquid to 0, so its scale is restored here, or the next spoonful
    // would look empty. It stays hidden until Take_Spoonful.
    Spoonful->set_scale(1);
    Spoonful->set_visible(false);
    Proxy->set_visible(false);
    Spoon->set_visible(true);
}

void BabyEating_View::Soup_Eaten()
{
    Steam->stop();
    Praise({326.83, 833.38}, 2);
    Proxy->run(wait(0.5), hide());
    Bowl->run(wait(0.5), hide());
    Plate->run(wait(0.5), Serve());
    // The box starts after 0.6 s and grows for 0.5 s, so he asks for it at about 1.1 s, when it
    // has its full size.
    Cookie_Box->run(wait(0.6), sound("PanelIn.mp3"), Serve(Cookie_Scale), call([this] { Ask_For(Open_Box); }));
}

void BabyEating_View::Cookies_Action()
{
    Proxy.Put_Down_At({325.12, 824.85});
    Animation_Play(Eating);
    audio().play("eat.mp3");
    Proxy->run(scale_to(1, 0), call([this] { Cookie_Eaten(); }));
    // The cookie is eaten after 1 s, so the next hint comes just after Cookie_Eaten has raised the
    // count.
    schedule(1.1, &BabyEating_View::Tool_Indication);
}

void BabyEating_View::Cookie_Eaten()
{
    Animation_Play(Boy::Calm);
    // The first three cookies return here. The fourth clears the table and ends the level a second
    // later.
    if (++Cookie_Count < std::ssize(Cookies))
        return;
    Plate->set_visible(false);
    Cookie_Box->set_visible(false);
    Frame.Praise({331.95, 838.5}, 0, 3);
    schedule(1, &BabyEating_View::View_Done);
}

} // namespace tindrel
