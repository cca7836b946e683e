// Level 7, the newborn: a clean diaper and socks, six care items from a panel, and at last the pacifier.
#pragma once

#include "engine/skeleton.h"
#include "shell/mechanics/Readout.h"
#include "shell/mechanics/level.h"

namespace tindrel {

// Holds the state of one run through the level. The sprite pointers are null until init fills
// them, and the methods use them without a check.
class Tindrel_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Tindrel_View>("Tindrel_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // The order is the course of the level, and the code counts with it: Hints is indexed by the
    // value itself, Tabs, Feet and Items by the distance from First_Tab, Left_Sock and Towel. A
    // new step needs its entry in Hints at the same position.
    enum Step
    {
        Dirty_Diaper,
        Clean_Diaper,
        First_Tab,
        Second_Tab,
        Left_Sock,
        Right_Sock,
        Towel, // from here to the eye drops, each has its item on the care panel
        Powder,
        Oil,
        Thermometer,
        Syrup,
        Eye_Drops,
        Pacifier,
        All_Done,
    };

    struct Eye
    {
        Sprite* Probe;
        const char* Red_Slot;
        // Set as soon as the drops are on their way, and not reset.
        bool Treated = false;
    };

    bool init() override;
    void Create_Panel();
    void Create_Boy();
    void Create_Bin_And_Plates();
    void Create_Proxy();

    void Animation_Play(int Code);
    void Dustbin_Entry_Effect(bool In);
    void Plate_Entry_Effect(bool In);
    void Panel_Entry_Effect(bool In);
    void Syrup_Entry_Effect(bool In);
    void Progress_Entry_Exit(bool In) { Progress.Set_In_Empty(In); }
    void Slide_Plate_After(Seconds Delay, bool In);
    void Indication_Show();
    void Syrup_Indication_Show();
    void Show_Way(Vec2 From, Vec2 To);
    void Cancel_Hints();

    void Touch_Care_Things();
    void Take(Node& Thing, const std::string& Picture, const Grip& How = {});
    void Take_Dirty_Diaper();
    void Take_From_Plate();
    void Take_Care_Item();
    void Take_Rubbing_Hand();
    void Take_Spoon();
    void Close_Tab();

    void Drop_Dirty_Diaper();
    void Diaper_Create();
    void Put_On_Diaper();
    void Put_On_Sock();
    void Drop_Plate_Item();
    void Put_Care_Item_Back();

    void Towel_Move();
    void Towel_Tool_Done();
    void Powder_Move();
    void Oil_Move();
    void Begin_Oil_Rub();
    void Oil_Rub_Move();
    void Oil_Tool_Done();
    void Thermometer_Move();
    void Fetch_Syrup();
    void Pour_Syrup();
    void Spoon_Move();
    void Eyedrop_Move();
    void Eye_Done(const Eye& Done);
    void Pacifier_Move();
    void Let_Drops_Fall(int Count, Vec2 From, double Height, double Scale);

    void Next_Step(Vec2 Burst_Place, Seconds Burst_Delay = 0);
    void Step_End(Vec2 Burst_Place);
    void Shelve_Item();
    void Enable_Tool();
    void View_Done() { Frame.Finish_Level(); }

    // Valid from Towel to Eye_Drops: Thermometer gives 9 - 6 = 3. Other steps fall outside the
    // array.
    Sprite& Item(int Of_Step) const { return *Items[Of_Step - Towel]; }
    // The oil step has two halves, told apart by the colour of the bottle on the panel: white
    // while it waits to be poured, grey once Begin_Oil_Rub has run.
    bool Rubbing_Oil() const { return Care_Step == Oil && Item(Oil).colour() != white; }
    const Eye* Sore_Eye() const;

    // Declared before Proxy, which is built from it, because members are initialised in the order
    // of their declaration.
    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Progress_Bar Progress;
    Tool_Sound Sound;
    Hand_Indication* TDV_Hand = nullptr;
    Setting_Panel* TDV_Stn = nullptr;

    Sprite* Background = nullptr;
    Skeleton* Baby = nullptr;
    std::array<Eye, 2> Eyes{};
    Sprite* Oil_Spread = nullptr;
    Sprite* Nose_Dirt = nullptr;
    Sprite* Care_Panel = nullptr;
    // 12 - 6 = 6 items, one for each step from Towel to Eye_Drops.
    std::array<Sprite*, Pacifier - Towel> Items{};
    Sprite* Dustbin = nullptr;
    Sprite* Diaper_Plate = nullptr;
    Sprite* Plate_Item = nullptr;
    Sprite* Syrup_Plate = nullptr;
    Sprite* Syrup_Bottle = nullptr;
    Sprite* Spoon = nullptr;
    Sprite* Spoon_Syrup = nullptr;
    Sprite* Proxy_Syrup = nullptr;
    Readout Thermo_Value;
    Particles* Powder_Puff = nullptr;
    Slider Panel_Slide, Dustbin_Slide, Plate_Slide, Syrup_Slide;

    // An int, so that ++ and the index arithmetic need no casts. It only goes up, one step at a
    // time.
    int Care_Step = Dirty_Diaper;
    bool Syrup_Poured = false;
    // The last voice that Animation_Play started, kept so that the next one can stop it.
    EffectId Voice_ID = 0;
};

} // namespace tindrel
