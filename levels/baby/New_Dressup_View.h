// Level 14, the baby girl's dress-up: seven buttons, each of which offers the things of its kind in turn.
#pragma once

#include "engine/skeleton.h"
#include "shell/mechanics/Hint_Ghost.h"
#include "shell/mechanics/level.h"

namespace tindrel {

// Holds the state of a dress-up scene as one Offer for each category, in an array that a Category
// value indexes. Selected_Category picks the entry that Selected hands out. Whether an offer is
// new is not stored apart: Is_New reads it from the visibility of the offer's mark, and Holds_Toy
// asks the same of the toy's entry.
class New_Dressup_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<New_Dressup_View>("New_Dressup_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // Their pictures count from 1.
    enum Category
    {
        Clothes,
        Napkin,
        Socks,
        Pacifier,
        Toy,
        Goggles,
        Bow,
        // It must stay last: it counts the seven values before it, 0 to 6, and so sizes Offers.
        Category_Count,
    };

    struct Offer
    {
        Sprite* Button = nullptr;
        Sprite* Target = nullptr;
        Sprite* Mark = nullptr;
        std::vector<Particles*> Bursts;
        int Category_Item = 1; // the one that its button offers now

        // Mark must have been set before this is asked, as it is dereferenced without a test.
        bool Is_New() const { return Mark->visible(); }
    };

    bool init() override;
    void Create_Buttons();
    void Create_Bursts();
    void Enter_Effect();
    void Hint_Call();

    std::string Thumb_Picture(int Of) const;
    std::string Held_Picture() const;
    Vec2 Item_Place(int Of) const;
    void Take(Category Taken);
    void Set_Hint_Show();
    void End_Return();

    void Set_Action();
    void Put_On(int Item);
    void Selected_Item_Show(Category Applied);
    void Tool_Done_Particle();
    void Random_Animation();
    void Rest();
    void Offer_Next_Level();

    Offer& Selected() { return Offers[Selected_Category]; }
    bool Holds_Toy() const { return !Offers[Toy].Is_New(); }

    Scene_Frame Frame{*this};
    // Members are built in the order of their declaration, so Frame has to stand before the proxy
    // that is given it.
    Drag_Proxy Proxy{Frame};
    Hint_Ghost Ghost;
    Hand_Indication* NDV_Hand = nullptr;
    Setting_Panel* NDV_Setting = nullptr;

    Skeleton* Girl = nullptr;
    Sprite* Silhouette = nullptr;
    Node* Praise_Throttle = nullptr;
    std::array<Offer, Category_Count> Offers;

    Category Selected_Category = Clothes;
    const char* Reaction_Type = nullptr;
    bool Next_Enabled = false;
};

} // namespace tindrel
