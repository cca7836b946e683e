/*
 * Describes the fruit stand as constant data and hands it to Build, which sets up the shop from
 * it. Nothing is placed by hand here, so a change to the shop is a change to Fruit_Stand or
 * Places.
 */
#include "levels/mother/Fruit_Collection_View.h"

namespace tindrel {
namespace {

constexpr Shelf_Place Places[]{{{83.63, 517.65}, 1},  {{250.03, 436.58}, 1}, {{279.04, 585.92}, 1},
                               {{151.04, 434.88}, 1}, {{22.19, 350.4}, 1},   {{264.53, 512.53}, 1},
                               {{128, 353.81}, 1},    {{235.52, 352.96}, 1}, {{196.27, 586.77}, 1},
                               {{54.61, 436.58}, 1},  {{173.23, 513.38}, 1}, {{110.08, 591.04}, 1}};

constexpr Shop Fruit_Stand{
    .Background = "FCV_BG.png",
    .Stand = Shop::Painted_Stand{"FCV_Fruit_Stand.png", {{179.2, 416.1}, 1}, "FCV_Fruit_Click.png"},
    .Item_Picture = "FCV_Item_%d.png",
    .Places = Places,
    .Mother_Scale = Item_Scale - 0.1,
    .Mother_Y = 120,
    .Trolley_Y = 235,
    .Bubble_Place = {494, 800},
    .Least_Turn = 300,
    .Burst_Place = {381, 282},
    .Check_Delay = 1,
    .Deliveries_To_End = 7,
    .Level_End = &Setting_Panel::Level_Complete_Call,
};

} // namespace

// Build's result is passed on as it is, so a failed build is a failed init.
bool Fruit_Collection_View::init()
{
    return Build(Fruit_Stand, FCV_Hand, FCV_STN);
}

} // namespace tindrel
