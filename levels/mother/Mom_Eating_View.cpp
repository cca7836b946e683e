/*
 * Runs the meal as a round of wish, cooking and feeding. The dishes come in a random Order, and
 * Wanted() reads the current one through Order_Position, which moves on only when the bubble
 * opens. A tap on the bubble closes it and pushes that dish's kitchen; after the return Bring_Dish
 * lays the dish out, and dragging it to the mouth calls Serve. Serve plans the next wish or, after
 * the fourth dish, the end of the level; the soup needs three servings before it counts as eaten.
 */
#include "levels/mother/Mom_Eating_View.h"

#include "levels/mother/Juice_View.h"
#include "levels/mother/Milk_View.h"
#include "levels/mother/Sandwich_View.h"
#include "levels/mother/Soup_View.h"
#include "shell/mechanics/random_order.h"

namespace tindrel {
namespace {

struct Dish_Entry
{
    ScenePtr (*Kitchen)();
    const char* On_Table;
    Vec2 Place;
    Vec2 At_Mouth;
};

// The rows follow the Dish numbers. The soup's row holds only its spoon, which is what the finger
// drags; the bowl is handled apart from the table.
constexpr Dish_Entry Dishes[]{
    {Juice_View::createScene, "MEV_Table_Item_1.png", {329.39, 410.98}, {340, 760}},
    {Milk_View::createScene, "MEV_Table_Item_2.png", {329.39, 410.98}, {340, 760}},
    {Sandwich_View::createScene, "MEV_Table_Item_3.png", {329.39, 410.98}, {340, 700}},
    {Soup_View::createScene, "MEV_Table_Blank_Spoon.png", {360.11, 454.5}, {455, 760}},
};

constexpr Rect Mouth{348, 727, 100, 50};
constexpr int Spoonfuls_In_Bowl = 3;
constexpr const char* Drinking = "snd_drink_syrup.mp3";

// Dishes count from 1 and rows from 0, so Soup, number 4, reads Dishes[3].
const Dish_Entry& Entry_Of(int Dish)
{
    return Dishes[Dish - 1];
}

// Only moves the thing out of the way. The proxy gets a hide() after it; the plate and the bowl
// stay visible where they end up.
Action Clear_Away(Seconds Delay)
{
    return sequence(wait(Delay), move_by(0.3, {700, -50}));
}

} // namespace

// The build

bool Mom_Eating_View::init()
{
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 1, .Panel_Z = 2}, MEV_Hand, MEV_Setting);
    Background = Add_Background(*this, "MEV_BG.png");
    Add_Prop(*this, "MEV_Chair.png", {387, 562});
    Mom = Mother::Add(*this, {407.04, -252.07}, Item_Scale + 0.2);
    Enter_All_Slot_Maintain();
    Random_Animation();
    Lay_Table();
    Proxy.Create();
    Soup_In_Spoon = Add_Part(*Proxy, "MEV_Spoon_Soup.png", Vec2{50.35, 38.93}, {.Hidden = true});
    Bubble.Create(*this, "MEV_Popup.png", {275, 829.97}, Item_Scale * 0.8);

    Order = generateRandom(Dish_Count);
    // Keeps Background busy, which onTouchesBegan checks. Until the bubble first opens, after 1
    // second, Order_Position is -1 and Wanted() would read before the start of Order.
    Background->run(wait(1.5));
    schedule(1, &Mom_Eating_View::Thinking_Popup_Open_Close);
    Frame.Start(*this);
    return true;
}

void Mom_Eating_View::Lay_Table()
{
    Add_Prop(*this, "MEV_Table.png", {300, 569}, {.Scale = 1});
    Plate = Add_Prop(*this, "MEV_Plate.png", {335.36, 395.62}, {.Hidden = true});
    Bowl = Add_Prop(*this, "Soup_Bowl_Back.png", {325.12, 405.86}, {.Hidden = true});
    Steam = Add_Particles(*Bowl, "Soup_Bowl_Particle.plist", {179.2, 177.17});
    // Anchored at its lower edge, so the soup sinks towards the bottom of the bowl when
    // Show_Soup_Left scales it down.
    Soup_In_Bowl = Add_Part(*Bowl, "Bowl_Soup.png", Vec2{180.05, 159.25}, {.Anchor = {0.5, 0}});
    Add_Part(*Bowl, "Soup_Bowl_Front.png");
    // Slot 0 stays null, because the dishes count from 1.
    for (int Each = Juice; Each <= Dish_Count; ++Each)
        Table_Items[Each] = Add_Prop(*this, Entry_Of(Each).On_Table, Entry_Of(Each).Place, {.Hidden = true});
}

// Touches

void Mom_Eating_View::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy() || Bubble->busy() || Background->busy())
        return;
    if (Frame.Can_Take(*Bubble))
        Go_Cooking();
    else if (Reaches_For_Dish())
        Take_Dish();
}

void Mom_Eating_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow();
    if (Proxy.Meets(Mouth))
        Serve();
}

void Mom_Eating_View::onTouchesEnded()
{
    if (Proxy.Held())
        Put_Dish_Back();
}

// The wish

void Mom_Eating_View::Thinking_Popup_Open_Close()
{
    // Closing leaves Order_Position as it is; opening moves it on. The calls therefore have to
    // alternate: init and Serve open the bubble, Go_Cooking closes it.
    if (Bubble.Is_Open())
        return Bubble.Close();
    ++Order_Position;
    Bubble.Open(Numbered("MEV_Table_Item_%d.png", Wanted()));
    MEV_Hand->Tap({185, 925}, 0.6, 0);
}

void Mom_Eating_View::Go_Cooking()
{
    Frame.Accept_Tap();
    // Wanted() still names the same dish once the bubble is closed, both for the kitchen here and
    // for Bring_Dish after the return.
    const auto Leave = [this] {
        Thinking_Popup_Open_Close();
        Frame.Push(Entry_Of(Wanted()).Kitchen);
    };
    // The wait outlasts the fade, and this scene then stands still, so the dish comes just after the return.
    Bubble->run(Pulse(0.1), call(Leave), wait(1.1), call([this] { Bring_Dish(); }));
}

void Mom_Eating_View::Bring_Dish()
{
    Table_Items[Wanted()]->set_visible(true);
    if (Wanted() == Soup) {
        Bowl->set_visible(true);
        Steam->restart();
    }
    if (Wanted() == Sandwich)
        Plate->set_visible(true);
    Show_Way_To_Mouth();
}

void Mom_Eating_View::Show_Way_To_Mouth()
{
    MEV_Hand->OneWayMove({329.39, 408.42}, {365.23, 744.64}, -150, 0.2, 0.5, endless);
}

// Feeding

// The hand sets off from the soup's bowl, below the spoon, so a touch on the bowl takes the spoon too.
bool Mom_Eating_View::Reaches_For_Dish() const
{
    const Sprite& Item = *Table_Items[Wanted()];
    return Item.visible() && (Frame.Touches(Item) || (Wanted() == Soup && Frame.Touches(*Bowl)));
}

void Mom_Eating_View::Take_Dish()
{
    Proxy.Pick_Up(*Table_Items[Wanted()], Entry_Of(Wanted()).On_Table);
    if (Wanted() == Soup) {
        Soup_In_Spoon->set_visible(true);
        // The spoon in the hand counts as taken out, though Spoonfuls grows only in
        // Serve_Spoonful. On the first one the soup drops from 1 to 0.8, and Put_Dish_Back raises
        // it to 1 again.
        Show_Soup_Left(Spoonfuls + 1);
    }
}

void Mom_Eating_View::Put_Dish_Back()
{
    const auto Back_On_Table = [this] {
        Show_Soup_Left(Spoonfuls);
        Show_Way_To_Mouth();
    };
    Proxy.Send_Back(*Table_Items[Wanted()], {.Then = Back_On_Table});
}

void Mom_Eating_View::Show_Soup_Left(int Spoonfuls_Out)
{
    // After three spoonfuls the scale is 1 - 0.2 * 3 = 0.4, so some soup still shows when the bowl
    // is cleared away.
    Soup_In_Bowl->set_scale(1 - 0.2 * Spoonfuls_Out);
}

void Mom_Eating_View::Serve()
{
    Proxy.Put_Down_At(Entry_Of(Wanted()).At_Mouth);
    Eat_Animation();
    switch (Wanted()) {
    case Juice:
        Frame_Animation(1, 7, 0.2, "MEV_Juice_Frame_");
        break;
    case Milk:
        Frame_Animation(1, 6, 0.2, "MEV_Milk_Frame_");
        break;
    case Sandwich:
        Serve_Sandwich();
        break;
    case Soup:
        Serve_Spoonful();
        break;
    }
    // Serve_Spoonful has already counted this one: the first two spoonfuls stop here, and the
    // third goes on to plan what follows.
    if (Wanted() == Soup && Spoonfuls < Spoonfuls_In_Bowl)
        return;
    // Positions run from 0 to 3. At 3 no wish is left, and opening the bubble once more would read
    // past the end of Order.
    const bool Was_Last = Order_Position == Dish_Count - 1;
    // The delay lets the table clear first. The sandwich's plate takes longest: 2.5 + 0.3 = 2.8
    // seconds.
    schedule(3, Was_Last ? &Mom_Eating_View::View_Done : &Mom_Eating_View::Thinking_Popup_Open_Close);
}

void Mom_Eating_View::Serve_Sandwich()
{
    Frame_Animation(1, 5, 0.2, "MEV_Sandwich_Frame_");
    // Shrinks over 1 second, as long as the five frames of 0.2 seconds that run beside it.
    Proxy->run(spawn(move_by(1, {50, 85}), scale_to(1, 0)));
    Plate->run(Clear_Away(2.5));
}

void Mom_Eating_View::Serve_Spoonful()
{
    audio().play(Drinking);
    ++Spoonfuls;
    Soup_In_Spoon->run(scale_to(0.2, 0));
    // The spoon is empty after 0.2 seconds, leaves the mouth at 0.5 and is back over the bowl at
    // 0.8.
    Proxy->run(wait(0.5), move_to(0.3, Entry_Of(Soup).Place), call([this] { End_Spoonful(); }));
}

void Mom_Eating_View::End_Spoonful()
{
    Soup_In_Spoon->set_visible(false);
    // The soup was shrunk to 0 at the mouth; without this the next spoon would be picked up empty.
    Soup_In_Spoon->set_scale(1);
    if (Spoonfuls < Spoonfuls_In_Bowl)
        return Table_Items[Soup]->set_visible(true);
    Praise();
    Proxy->run(Clear_Away(0.5), hide());
    Bowl->run(Clear_Away(0.5));
}

void Mom_Eating_View::Eat_Animation()
{
    Mom->stop_actions();
    Mom->clear_tracks();
    const char* const Motion = chance().between(1, 2) == 1 ? "idle_eating" : "idle_down_eating_time";
    // The motion is played twice in a row, so the idle animations are planned for twice its
    // length: a motion of 1.5 seconds puts them off by 3.
    const Seconds Length = Mom->set_animation(0, Motion, false);
    Mom->queue_animation(0, Motion, false);
    Mother::Plan_Random_Animation(*Mom, 2 * Length, Before_Idle);
}

void Mom_Eating_View::Frame_Animation(int First, int Last, Seconds Frame_Time, const std::string& Prefix)
{
    Eating_Sound.Loop(Wanted() == Sandwich ? "eat.mp3" : Drinking);
    Proxy->run(Frames(Prefix, First, Last, Frame_Time), hide(), call([this] {
                   Praise();
                   Eating_Sound.Stop();
               }));
}

void Mom_Eating_View::Praise()
{
    Frame.Praise({375.47, 753.17}, 0, 2);
}

void Mom_Eating_View::View_Done()
{
    Frame.Finish_Level();
}

} // namespace tindrel
