// Level 13, the baby room: it is tidied with four tools, and then decorated in nine categories for the baby girl.
#pragma once

#include "engine/skeleton.h"
#include "shell/mechanics/level.h"

namespace tindrel {

class New_Room_Decoration_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<New_Room_Decoration_View>("New_Room_Decoration_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // The categories' numbers are in their thumbnails' file names.
    enum Step
    {
        Opening = -2,
        Garbage_Step,
        Broken_Toy_Step,
        Blower_Step,
        Towel_Step,
        Floor_Step,
        Wall_Step,
        Carpet_Step,
        Cradle_Step,
        Curtain_Step,
        Hanging_Toy_Step,
        Sticker_Step,
        Toy_Step,
        Backdrop_Step,
        Ending,
    };

    // Things on the floor, and the basket that they belong in.
    struct Mess
    {
        std::vector<Sprite*> Pieces;
        std::vector<Sprite*> Copies; // in the basket
        Sprite* Basket = nullptr;
        std::size_t Count = 0;
    };

    // A part of the room whose new picture arrives on a cover.
    struct Furnishing
    {
        Sprite* Thing = nullptr;
        Sprite* Cover = nullptr;
    };

    bool init() override;
    Furnishing Furnish(const std::string& File, Vec2 Place, const Look& How);
    void Create_Cradle();
    void Create_Mess();
    void Create_Panel();
    void Create_Basket(Mess& Kind, const std::string& Name, Vec2 Place, Vec2 Mouth);
    void Create_Tools();

    void Tool_Entry_Exit();
    void Commom_Tool_Done(Sprite& Out, Sprite& In);
    void Tool_Indication();
    void Tap_Indication();
    void Progress_Entry_Exit(bool In);

    bool Can_Take_Blower() const;
    void Click_Common_Action(Sprite& Item, Vec2 Anchor);
    void Take_Piece(const Mess& Kind);
    void Take_Tool(Sprite& Tool, Vec2 Anchor);
    void Garbage_Action() { Drop_Piece(Garbage, {0, 30}); }
    void BrokenToy_Action() { Drop_Piece(Broken_Toys, {}); }
    void Drop_Piece(Mess& Kind, Vec2 Sparkle_Offset);
    void Water_Action();
    void Towel_Action();
    void Rub_Away(Sprite& Stain, int Fading, Particles& Jet, const char* Shine);
    void Finish_If_Clean();
    void Miss();
    void Tool_End();
    void Quieten();

    void Touch_Panel();
    void Choose(int Choice);
    void Decoartion();
    void Bring_In(const Furnishing& Part, Vec2 From, const Action& Arrival);
    void Change_Cradle();
    void Change_Sticker();
    void Change_Toy();
    void Next_Category();
    void Thumb_Change();
    void Chacter_Show();
    void View_Done();

    Particles& Category_Sparkle() const { return *Sparkles[Room_Step - Floor_Step]; }

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Progress_Bar Progress;
    Tool_Sound Sound;
    Hand_Indication* NRDV_Hand = nullptr;
    Setting_Panel* NRDV_STN = nullptr;

    Furnishing Wall, Floor, Carpet, Hanging_Toy, Curtains, Backdrop;
    Sprite* Cradle_Back = nullptr;
    Sprite* Cradle_Front = nullptr;
    Sprite* Sticker = nullptr;
    std::vector<Sprite*> Toys;
    Skeleton* Baby = nullptr;
    Particles* Baby_Sparkle = nullptr;

    Mess Garbage, Broken_Toys;
    std::vector<Sprite*> Dirt_Spots;
    Sprite* Puddle = nullptr;
    Sprite* Blower = nullptr;
    Sprite* Towel = nullptr;
    Particles* Blower_Wind = nullptr;
    Particles* Towel_Foam = nullptr;

    Sprite* Panel = nullptr;
    Sprite* Done_Button = nullptr;
    std::vector<Sprite*> Thumbs;
    std::vector<Particles*> Sparkles;

    Step Room_Step = Opening;
    // The category that the thumbnails show. It lags behind the step while the panel goes down.
    Step Offered = Floor_Step;
    Sprite* Held_Item = nullptr;
    std::size_t Held_Index = 0;
    int Decor_Choice = 0;
    int Cradle_Choice = 0;
    int Choice_Count = 0;
    EffectId Voice_ID = 0;
};

} // namespace tindrel
