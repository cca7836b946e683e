/*
 * Runs the dressing scene: a cupboard of four kinds of garment with a row of thumbnails each, and
 * the mother who wears what is tapped. A touch is turned into a kind and a number, Choose saves
 * that number, and Selected_Item_Show reads it back to change her slot. The level is complete once
 * each kind has been chosen at least once in this visit, but she can still be dressed afterwards.
 */
#include "levels/mother/Dressup_View.h"

#include <algorithm>

namespace tindrel {
namespace {

struct Thumb_Place
{
    Vec2 At;
    Vec2 Per_Gap{}; // its shift for each unit of a wide screen's margin
};

// One row for each Category, in the same order. With a margin of 40 the fifth top moves by -40 and
// 6, from (28, 814) to (-12, 820).
constexpr Thumb_Place Thumb_Places[][Mother::Choices]{
    {{{217, 790}},
     {{172, 798}, {-0.25, 0}},
     {{120, 805}, {-0.5, 0.05}},
     {{78, 807}, {-0.75, 0.15}},
     {{28, 814}, {-1, 0.15}}},
    {{{213, 581}},
     {{167, 582}, {-0.25, 0}},
     {{120, 581}, {-0.5, 0.05}},
     {{71, 582}, {-0.75, 0.07}},
     {{23, 585}, {-1, 0.07}}},
    {{{45, 331}, {-1, 0}}, {{168, 200}}, {{148, 336}}, {{90, 188}, {-0.5, 0}}, {{36, 145}, {-1, 0}}},
    {{{305, 770}}, {{316, 650}}, {{308, 361}}, {{303, 503}}, {{302, 241}}},
};
constexpr const char* Thumb_Prefix[]{"DV_Top_Thumb_", "DV_Pant_Thumb_", "DV_Shoes_Thumb_", "DV_Bag_Thumb_"};
constexpr Vec2 Particle_Point[]{{458.24, 610.66}, {485.55, 323.09}, {501.76, 86.72}, {539.31, 494.61}};

constexpr Seconds Between_Taps = 0.3;

} // namespace

bool Dressup_View::init()
{
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 1, .Panel_Z = 2}, DV_Hand, DV_Setting);
    Background = Add_Background(*this, "DV_BG.png");
    Fill_Cupboard();
    Mom = Mother::Add(*this, {1510, 39.38});
    // She walks in from the right, from x = 1510 to 510 in two seconds.
    Mom->run(move_by(2, {-1000, 0}));
    Enter_All_Slot_Maintain();
    Random_Animation();
    DV_Hand->Tap(Thumbs[Top][1]->position(), 1, 0);
    Frame.Start(*this);
    return true;
}

void Dressup_View::Fill_Cupboard()
{
    Add_Prop(*this, "DV_Cupboard_Shadow.png", {323, 703});
    for (int Kind = Top; Kind < Category_Count; ++Kind) {
        for (int Each = 0; Each < Mother::Choices; ++Each) {
            const auto& [At, Per_Gap] = Thumb_Places[Kind][Each];
            const std::string File = Thumb_Prefix[Kind] + std::to_string(Each + 1) + ".png";
            Thumbs[Kind][Each] = Add_Prop(*this, File, At + Per_Gap * Level_Gap_Width());
        }
    }
}

// The clothes overlap on their rails. An open popup does not stop the dressing.
void Dressup_View::onTouchesBegan()
{
    // The background does not move; the wait that Choose runs on it serves as a lock of 0.3
    // seconds between taps.
    if (Background->busy())
        return;
    const auto All = Thumbs | std::views::join;
    const auto Taken = Frame.Choose(All, [](const Sprite* Each) { return Scene_Frame::Is_Ready(*Each); });
    if (Taken == All.end())
        return;
    // The rows are joined into one run of thumbnails, so the position gives both parts: 13 is kind
    // 2, Shoes, and number 4, as numbers start from 1.
    const auto Place = std::ranges::distance(All.begin(), Taken);
    Choose(static_cast<Category>(Place / Mother::Choices), static_cast<int>(Place % Mother::Choices) + 1);
}

void Dressup_View::Choose(Category Kind, int Number)
{
    Frame.Accept_Tap();
    Background->run(wait(Between_Taps));
    Category_Used[Kind] = true;
    // Saved before Selected_Item_Show, which takes the number from the store and would otherwise
    // dress her in the previous choice.
    store().set_number(Mother::Garments[Kind].Key, Number);
    store().flush();
    Selected_Item_Show(Kind);
    Thumbs[Kind][Number - 1]->run(Pulse(0.1));

    // Level_Done keeps the celebration to a single time, since later taps still find all kinds
    // used.
    if (!Level_Done && std::ranges::all_of(Category_Used, std::identity{})) {
        Level_Done = true;
        Frame.Celebrate(0);
        DV_Setting->Level_Complete_Call();
    }
}

void Dressup_View::Selected_Item_Show(Category Kind)
{
    Particle(*this, Particle_Point[Kind], 0, false, 1);
    // The whole row is stilled and set back to its normal scale, so a pulse cut short leaves no
    // thumbnail at an odd size. Choose starts the new pulse after this, or it would be stopped
    // here too.
    for (Sprite* Thumb : Thumbs[Kind]) {
        Thumb->stop_actions();
        Thumb->set_scale(Item_Scale);
    }
    const auto& [Key, Slot] = Mother::Garments[Kind];
    Choose_Slot(*Mom, Slot, Mother::Choices, store().number(Key));
}

} // namespace tindrel
