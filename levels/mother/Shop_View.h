// What the three shops of level 1 share: the mother thinks of one thing after another, and the child puts it in
// her trolley.
#pragma once

#include "shell/characters/Mother.h"
#include "shell/mechanics/Thinking_Bubble.h"
#include "shell/mechanics/level.h"

#include <span>

namespace tindrel {

struct Shelf_Place
{
    Vec2 At;
    double Gap_Share = 0; // how much of a wide screen's margin it moves to the left
};

// What tells one shop from another.
struct Shop
{
    // Goods that are painted on a stand, and taken from hidden zones over it.
    struct Painted_Stand
    {
        const char* Picture;
        Shelf_Place Place;
        const char* Zone_Picture;
    };

    const char* Background;
    std::optional<Painted_Stand> Stand{};
    const char* Item_Picture;            // a format for the item's number
    std::span<const Shelf_Place> Places; // from item 1
    double Mother_Scale;                 // and her trolley's
    double Mother_Y;
    double Trolley_Y;
    Vec2 Bubble_Place;
    double Hint_Gap_Share = 0;
    int Deliveries_To_End;
    void (Setting_Panel::*Level_End)();
};

class Shop_View : public Layer
{
public:
    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

protected:
    // How the wanted thing falls into the trolley.
    struct Fall
    {
        int Least_Turn; // the most is a full turn
        Vec2 Burst_Place;
        Seconds Check_Delay = 0;
    };

    // `Delivery` is called for each thing that is bought.
    bool Build(const Shop& Which, Hand_Indication*& Scene_Hand, Setting_Panel*& Scene_Panel, Callback Delivery);
    void Drop_In_Trolley(const Fall& How);

private:
    void Fill_Shelves();
    void Create_Shopper();
    void Enter_All_Slot_Maintain() { Mother::Enter_All_Slot_Maintain(*Mom); }
    void Random_Animation() { Mother::Random_Animation(*Mom); }
    void Entry_Effect();
    void Walk_Left();

    void Thinking_Popup_Open_Close();
    void Indiacation_Show();

    void Take_Item(int Number);
    void Buy_Item();
    void Put_Item_Back();
    void View_Done();

    int Wanted_Item() const { return Wish_Order[Wish_Pos]; }
    // Where the hand starts its way from the wanted thing.
    Vec2 Hint_Start() const;
    bool Is_Last_Wish() const { return Wish_Pos + 1 >= std::ssize(Wish_Order); }
    Sprite& Item(int Number) const { return *Items[Number - 1]; }
    std::string Picture_Of(int Number) const { return Numbered(Kind->Item_Picture, Number); }
    Rect Trolley_Opening() const;

    const Shop* Kind = nullptr;
    Callback Deliver;
    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Thinking_Bubble Bubble;

    Sprite* Background = nullptr;
    // One that is held or bought is not visible.
    std::vector<Sprite*> Items;
    Skeleton* Mom = nullptr;
    Sprite* Trolley = nullptr;

    std::vector<int> Wish_Order;
    int Wish_Pos = -1;
    int Picked_Item = 0;
};

} // namespace tindrel
