/*
 * Describes the grocery as data, its shelf places, pictures and measures, and hands that to the
 * shared Build, which sets up the scene.
 */
#include "levels/mother/Food_Collection_View.h"

namespace tindrel {
namespace {

// Where the second number is left out, Shelf_Place's own default applies.
constexpr Shelf_Place Places[]{
    {{32, 624}, 1},     {{105, 617}, 0.7}, {{178, 613}, 0.45}, {{252, 615}},      {{35, 503}, 1},    {{106, 508}, 0.7},
    {{182, 504}, 0.45}, {{266, 524}},      {{25, 865}, 1},     {{78, 872}, 0.75}, {{130, 865}, 0.5}, {{188, 869}, 0.25},
    {{24, 734}, 1},     {{72, 741}, 0.8},  {{123, 745}, 0.6},  {{175, 748}, 0.4}, {{229, 751}, 0.2}, {{264, 856}},
    {{25, 378}, 1},     {{58, 385}, 0.8},  {{91, 391}, 0.6},   {{119, 397}, 0.4}, {{289, 747}, 0.2}, {{174, 392}, 0.4},
    {{253, 398}},       {{212, 406}, 0.2}, {{311, 406}},       {{356, 410}}};

// Refers to Places without copying its rows by hand, so shelves are changed there. Level_End names
// the panel method for the end of this shop.
constexpr Shop Grocery{
    .Background = "Food_View_BG.png",
    .Item_Picture = "FCV_Food_Item_%d.png",
    .Places = Places,
    .Mother_Scale = Item_Scale - 0.1,
    .Mother_Y = 120,
    .Trolley_Y = 235,
    .Bubble_Place = {494, 800},
    .Hint_Gap_Share = 0.3,
    .Least_Turn = 360,
    .Burst_Place = {382, 294},
    .Deliveries_To_End = 11,
    .Level_End = &Setting_Panel::Level_Complete_Call,
};

} // namespace

bool Food_Collection_View::init()
{
    // Build's result is passed on as the result of init.
    return Build(Grocery, Food_Hand, Food_Stn);
}

} // namespace tindrel
