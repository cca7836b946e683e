/*
 * Describes the toy shop in one constant table and hands it to Build, along with the scene's hand
 * and panel members.
 */
#include "levels/mother/Toy_Collection_View.h"

namespace tindrel {
namespace {

// Five rows of three from the top down, each listed from right to left. The right-hand places
// leave out the second value and so take the default of Shelf_Place.
constexpr Shelf_Place Places[]{{{276.48, 863.25}}, {{170.67, 851.3}, 0.5},  {{65.71, 860.69}, 1},
                               {{267.95, 748.05}}, {{156.16, 736.1}, 0.5},  {{48.64, 736.96}, 1},
                               {{277.33, 627.73}}, {{157.01, 631.14}, 0.5}, {{62.29, 602.13}, 1},
                               {{276.48, 509.12}}, {{163.84, 513.38}, 0.5}, {{57.17, 509.12}, 1},
                               {{302.08, 415.25}}, {{180.05, 400.74}, 0.5}, {{55.47, 375.14}, 1}};

// The fields must be named in the order in which Shop declares them; a field left out keeps its
// default.
constexpr Shop Toy_Shop{
    .Background = "TCV_BG.png",
    .Item_Picture = "TCV_Thumb_%d.png",
    .Places = Places,
    .Mother_Scale = Item_Scale,
    .Mother_Y = 39.38,
    .Trolley_Y = 200,
    .Bubble_Place = {494, 856},
    .Least_Turn = 300,
    .Burst_Place = {391, 256},
    .Deliveries_To_End = 7,
    .Level_End = &Setting_Panel::Open_Complete_Popup_Call,
};

} // namespace

bool Toy_Collection_View::init()
{
    return Build(Toy_Shop, TCV_Hand, TCV_STN);
}

} // namespace tindrel
