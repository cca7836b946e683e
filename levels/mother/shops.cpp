/*
 * Keeps the three shops as constant tables and sets up each scene by handing its table to Build,
 * with the scene's hand and panel members and a callback. The callback leads to the scene's own
 * Trolly function, which calls Drop_In_Trolley with the few numbers that are not in the table. A
 * change to one shop's layout, length or ending is thus made in its table, and a change to how its
 * items drop in that call.
 */
#include "levels/mother/shops.h"

namespace tindrel {
namespace {

// Four rows of three, but not listed row by row, so the index of a place does not tell its row.
constexpr Shelf_Place Fruit_Places[]{{{83.63, 517.65}, 1},  {{250.03, 436.58}, 1}, {{279.04, 585.92}, 1},
                                     {{151.04, 434.88}, 1}, {{22.19, 350.4}, 1},   {{264.53, 512.53}, 1},
                                     {{128, 353.81}, 1},    {{235.52, 352.96}, 1}, {{196.27, 586.77}, 1},
                                     {{54.61, 436.58}, 1},  {{173.23, 513.38}, 1}, {{110.08, 591.04}, 1}};

// Of the three tables only this one sets Stand. The mother's scale is taken from Item_Scale, so a
// change to that shared value resizes her here too.
constexpr Shop Fruit_Stand{
    .Background = "FCV_BG.png",
    .Stand = Shop::Painted_Stand{"FCV_Fruit_Stand.png", {{179.2, 416.1}, 1}, "FCV_Fruit_Click.png"},
    .Item_Picture = "FCV_Item_%d.png",
    .Places = Fruit_Places,
    .Mother_Scale = Item_Scale - 0.1,
    .Mother_Y = 120,
    .Trolley_Y = 235,
    .Bubble_Place = {494, 800},
    .Deliveries_To_End = 7,
    .Level_End = &Setting_Panel::Level_Complete_Call,
};

// There are 28 places. Along a shelf the second value mostly falls from left to right: the first
// four have 1, 0.7, 0.45 and then the default.
constexpr Shelf_Place Food_Places[]{
    {{32, 624}, 1},     {{105, 617}, 0.7}, {{178, 613}, 0.45}, {{252, 615}},      {{35, 503}, 1},    {{106, 508}, 0.7},
    {{182, 504}, 0.45}, {{266, 524}},      {{25, 865}, 1},     {{78, 872}, 0.75}, {{130, 865}, 0.5}, {{188, 869}, 0.25},
    {{24, 734}, 1},     {{72, 741}, 0.8},  {{123, 745}, 0.6},  {{175, 748}, 0.4}, {{229, 751}, 0.2}, {{264, 856}},
    {{25, 378}, 1},     {{58, 385}, 0.8},  {{91, 391}, 0.6},   {{119, 397}, 0.4}, {{289, 747}, 0.2}, {{174, 392}, 0.4},
    {{253, 398}},       {{212, 406}, 0.2}, {{311, 406}},       {{356, 410}}};

// Takes eleven deliveries where the other two shops take seven, and is the only one to set
// Hint_Gap_Share.
constexpr Shop Grocery{
    .Background = "Food_View_BG.png",
    .Item_Picture = "FCV_Food_Item_%d.png",
    .Places = Food_Places,
    .Mother_Scale = Item_Scale - 0.1,
    .Mother_Y = 120,
    .Trolley_Y = 235,
    .Bubble_Place = {494, 800},
    .Hint_Gap_Share = 0.3,
    .Deliveries_To_End = 11,
    .Level_End = &Setting_Panel::Level_Complete_Call,
};

constexpr Shelf_Place Toy_Places[]{{{276.48, 863.25}}, {{170.67, 851.3}, 0.5},  {{65.71, 860.69}, 1},
                                   {{267.95, 748.05}}, {{156.16, 736.1}, 0.5},  {{48.64, 736.96}, 1},
                                   {{277.33, 627.73}}, {{157.01, 631.14}, 0.5}, {{62.29, 602.13}, 1},
                                   {{276.48, 509.12}}, {{163.84, 513.38}, 0.5}, {{57.17, 509.12}, 1},
                                   {{302.08, 415.25}}, {{180.05, 400.74}, 0.5}, {{55.47, 375.14}, 1}};

// Ends through Open_Complete_Popup_Call, while the fruit and food tables end through
// Level_Complete_Call.
constexpr Shop Toy_Shop{
    .Background = "TCV_BG.png",
    .Item_Picture = "TCV_Thumb_%d.png",
    .Places = Toy_Places,
    .Mother_Scale = Item_Scale,
    .Mother_Y = 39.38,
    .Trolley_Y = 200,
    .Bubble_Place = {494, 856},
    .Deliveries_To_End = 7,
    .Level_End = &Setting_Panel::Open_Complete_Popup_Call,
};

} // namespace

bool Fruit_Collection_View::init()
{
    // The callback holds a bare `this`, so it must not be called once the scene is gone. The same
    // goes for the other two scenes.
    return Build(Fruit_Stand, FCV_Hand, FCV_STN, [this] { Trolly_Fruits_Create(); });
}

void Fruit_Collection_View::Trolly_Fruits_Create()
{
    // Only the fruit sets Check_Delay; the other two leave it at its default.
    Drop_In_Trolley({.Least_Turn = 300, .Burst_Place = {381, 282}, .Check_Delay = 1});
}

bool Food_Collection_View::init()
{
    return Build(Grocery, Food_Hand, Food_Stn, [this] { Trolly_Foods_Create(); });
}

void Food_Collection_View::Trolly_Foods_Create()
{
    // Asks for a Least_Turn of 360, against 300 in the other two shops.
    Drop_In_Trolley({.Least_Turn = 360, .Burst_Place = {382, 294}});
}

bool Toy_Collection_View::init()
{
    return Build(Toy_Shop, TCV_Hand, TCV_STN, [this] { Trolly_Toys_Create(); });
}

void Toy_Collection_View::Trolly_Toys_Create()
{
    Drop_In_Trolley({.Least_Turn = 300, .Burst_Place = {391, 256}});
}

} // namespace tindrel
