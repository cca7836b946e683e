// A bag that is tapped open and filled with things from the room, in any order, and is shut when all are in.
#pragma once

#include "shell/mechanics/Drag_Proxy.h"

namespace tindrel {

class Packing_Bag final
{
public:
    Packing_Bag(Scene_Frame& Owner, Drag_Proxy& Carrier) : Frame(Owner), Proxy(Carrier) {}

    // The scene adds these in its own drawing order. Packed things lie between the back and the front.
    Sprite* Back = nullptr;
    Sprite* Front = nullptr;
    Sprite* Closed = nullptr;
    // In the order of the hints. One that is held or packed is transparent; a hidden one is out of reach.
    std::vector<Sprite*> Items;

    // The first that is still in its place, or none.
    Sprite* Next_Item() const;
    bool Waits_To_Be_Opened() const { return Closed->visible() && Next_Item(); }
    // Points at the closed bag, or from the next item to the open one.
    void Show_Hint();

    // These two tell whether the touch was on their thing.
    bool Try_To_Open();
    bool Try_To_Take_Item();
    // The item that was taken last.
    Sprite* Taken() const { return Last_Taken; }
    void Carry() { Proxy.Follow(Above_Finger); }

    // The bag is open, and what is held is over its mouth.
    bool Catches() const;
    void Drop_In();
    void Send_Item_Back();
    void Sparkle();
    void Shut() { Set_Open(false); }

private:
    void Set_Open(bool Open);

    Scene_Frame& Frame;
    Drag_Proxy& Proxy;
    Sprite* Last_Taken = nullptr;
};

} // namespace tindrel
