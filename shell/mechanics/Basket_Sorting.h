// Things on the floor that the child drags into two baskets, each into the one that takes its kind.
#pragma once

#include "shell/mechanics/Drag_Proxy.h"

#include <map>

namespace tindrel {

class Basket_Sorting final
{
public:
    enum Side
    {
        Left,
        Right,
    };

    struct Basket_Look
    {
        const char* Front; // it shows what the basket takes
        double Parked_X;   // 1000 units from its place on the screen
        double Scale_Inside;
    };

    struct Setup
    {
        std::array<Basket_Look, 2> Baskets;
        // Where things come to rest, in a basket's space.
        int Least_X;
        int Most_X;
    };

    Basket_Sorting(Scene_Frame& Owner, Drag_Proxy& Carrier, const Setup& Numbers)
        : Frame(Owner), Proxy(Carrier), With(Numbers)
    {
    }

    // The picture is the format with the number. Of two things under a finger, the one added first is taken.
    Sprite* Add_Thing(const std::string& Format, int Number, Vec2 Place, Side Belongs);
    void Add_Baskets();

    Sprite& Basket(Side Which) const { return *Baskets[Which]; }
    // The right basket, and half a second later the left one.
    void Bring_Baskets_In();
    void Take_Baskets_Out();
    // A basket draws back, and then slides as far as from its place to where it is parked.
    static Action Set_Off(Side Towards);

    // What is not in a basket yet, in the order of adding.
    const std::vector<Sprite*>& Unsorted() const { return On_Floor; }

    // Picks up what is under the finger, if anything.
    bool Take();
    void Point_At_Its_Basket();
    // The basket that takes the held thing, if that is at its mouth.
    Sprite* Basket_Reached() const;
    // The held thing tumbles in, and stays as the basket's child, with its number as its tag.
    void Drop_Into(Sprite& Its_Basket);
    void Send_Back(Callback Then) { Proxy.Send_Back(*Held, {.Then = std::move(Then)}); }

private:
    Side Held_Side() const { return Sides.at(Held); }
    // Where the hand points for the held thing: just above its basket's mouth.
    Vec2 Hint_Point() const;

    Scene_Frame& Frame;
    Drag_Proxy& Proxy;
    Setup With;
    std::array<Sprite*, 2> Baskets{};
    std::vector<Sprite*> On_Floor;
    std::map<const Sprite*, Side> Sides;
    Sprite* Held = nullptr;
};

} // namespace tindrel
