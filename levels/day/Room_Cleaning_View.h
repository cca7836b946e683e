// Level 5, the messy bedroom: sort what lies about, vacuum, dust, smooth the bed, and set straight what is crooked.
#pragma once

#include "shell/mechanics/Basket_Sorting.h"
#include "shell/mechanics/level.h"

namespace tindrel {

// Declares the bedroom scene, a Layer whose state is the step held in Current. Touches enter
// through the three public handlers; the floor is cleared with a basket sorter, three steps in the
// middle use a rubbing tool each, and the remaining chores have a tap method each. Frame, Proxy,
// Progress and Sound are shared by the steps, so only one thing can be in hand at a time.
class Room_Cleaning_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Room_Cleaning_View>("Room_Cleaning_View"); }

    Room_Cleaning_View();

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    // The order matters: Is_Tool_Step compares these values and Current_Tool subtracts them, so
    // the three tool steps must stay side by side.
    enum Step
    {
        Sort_Floor,
        Vacuum_Floor,
        Dust_Webs,
        Smooth_Bed,
        Straighten_Frames,
        Stand_Flowerpot,
        Straighten_Shade,
        All_Tidy,
    };

    struct Tool
    {
        Sprite* Thing = nullptr;
        Particles* Dust = nullptr;
    };

    bool init() override;
    void Create_Floor_Objects();
    void Create_Furnishings();
    void Create_Tools();

    void Tool_Entry();
    void Basket_Entry_Exit();
    void Progress_Entry_Exit(bool In);
    void Indiacation_Show();
    Vec2 Vacuum_Hint_End();
    void Tool_Tap_Indication();

    void Drop_Object();
    void Basket_Item_Create(Sprite& Basket);

    void Take_Tool();
    void Rub_Step(double Percent, Callback Then);
    void Wipe(Sprite& Mess, const Rub_Sound& Noise);
    void Vaccume_Move_Method();
    void Vaccume_Tool_Complete_Check();
    void Web_Duster_Move();
    void Web_Duster_Tool_Complete_Check();
    void Bed_Crease_Tool_Move();
    void Bed_Crease_Tool_Complete_Check();
    void Put_Tool_Back(Callback Then = {});
    void Finish_Tool();

    void Set_Straight(Sprite& Crooked, const char* Noise, Vec2 Burst_Place);
    void Tap_Frame();
    void Tap_Flowerpot();
    void Tap_Shade();
    void View_Done();

    bool Is_Tool_Step() const { return Current >= Vacuum_Floor && Current <= Smooth_Bed; }
    // Valid only while Is_Tool_Step holds. Dust_Webs is 2 and Vacuum_Floor is 1, so it gets
    // Tools[1]; Sort_Floor would give index -1.
    Tool& Current_Tool() { return Tools[Current - Vacuum_Floor]; }

    Scene_Frame Frame{*this};
    // Built from Frame, which therefore has to be declared above it.
    Drag_Proxy Proxy{Frame};
    Basket_Sorting Sorting;
    Progress_Bar Progress;
    Tool_Sound Sound;
    Hand_Indication* RCV_Hand = nullptr;
    Setting_Panel* RCV_Stn = nullptr;

    Sprite* Background = nullptr;
    Sprite* Crease = nullptr;
    Sprite* Dirt = nullptr;
    Sprite* Shade = nullptr;
    Sprite* Flowerpot = nullptr;
    // These three hold what is still to be done.
    std::vector<Sprite*> Dust_Points;
    std::vector<Sprite*> Webs;
    std::vector<Sprite*> Crooked_Frames;
    std::array<Tool, 3> Tools{};

    Step Current = Sort_Floor;
    // From the rub that completes a tool until the bar is full.
    bool Tool_Finished = false;
};

} // namespace tindrel
