// Level 12, the bath: bubbles to pop, soap, cold and hot water, the towel, and then six toys for the tub.
#pragma once

#include "engine/skeleton.h"
#include "shell/mechanics/Hint_Ghost.h"
#include "shell/mechanics/level.h"

#include <bitset>

namespace tindrel {

// Driven by timers and touches: init builds the nodes and schedules the first step, and the
// callbacks then move the state at the bottom along. The sprites, layers and particles are
// borrowed pointers into the scene, null until init has run.
class Baby_Bath_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Baby_Bath_View>("Baby_Bath_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    enum Stage
    {
        // One below the first working stage, so adding 1 gives Soaping.
        Intro = -1,
        Soaping,
        Open_Cold,
        Close_Cold,
        Open_Hot,
        Close_Hot,
        Drying,
        Playing,
    };

    // As their thumbnails are numbered.
    enum Toy
    {
        // Zero, so the toys run from 1 to 6 and arrays are indexed by the toy less one.
        No_Toy,
        Duck_Toy,
        Fish_Toy,
        Octopus_Toy,
        Wand_Toy,
        Submarine_Toy,
        Ring_Toy,
    };
    // The last toy's value is the count because numbering starts at 1; a toy added after Ring_Toy
    // would have to be named here instead.
    static constexpr int Toy_Count = Ring_Toy;

    bool init() override;
    void Create_Tub();
    void Create_Girl();
    void Create_Swimmers();
    void Create_Table();
    void Create_Proxy();

    void Entry_Effect();
    void Bubble_Create();
    void Pop_Bubbles();
    bool Pop_Bubble_In(const Node& Bubbles, int Newest_Tag);
    void Send_First_Bubble_Up(Seconds Time);
    void Frist_Random_Animation();
    void Play_Random_Animation();
    // Loops on track 0, where the single idles play too, so the later call takes over.
    void Keep_Doing(const char* Animation) { Girl->set_animation(0, Animation, true); }

    void Tool_Entry_Exit();
    void Tool_Indication();
    void Hide_Hints();
    void Progress_Entry_Exit(bool In) { Progress.Set_In_Empty(In); }

    void Click_Common_Action(Sprite& Item, const std::string& Picture);
    void Take_Tool(Sprite& Tool, const char* Picture);
    void Take_Soap();
    void Take_Towel();
    // Shown is the state looked for: false finds foam not yet rubbed on, true finds drops not yet
    // wiped off.
    Sprite* Spot_Under_Probe(const std::vector<Sprite*>& Spots, bool Shown) const;
    void Soap_Action();
    void Towel_Action();
    void Finish_Rubbing();
    void Tool_End();

    Sprite* Due_Tap() const;
    void Use_Tap();
    Action Next_Stage_Soon();
    void Start_Shower();
    void Stop_Shower();
    void Clod_Water_On_Action();
    void Shower_Click_Action();
    void Clod_Water_Off_Action();
    void Hot_Water_On_Action();
    void Hot_Water_Off_Action();

    // Of must be 1 to 6; No_Toy would index before the array.
    Sprite& Thumb(int Of) const { return *Thumbs[Of - 1]; }
    void Take_Toy();
    void Toy_Intersect_Action();
    void Stop_Toys();
    void Show_Gear(Toy Worn);
    Action Rejoice();
    void Duck_Action();
    void Fish_Throw_Action();
    void Splash_Genrate();
    void Octopus_Action();
    void Toy4_Action();
    void Bubble_Making_Action();
    void Submarine_Action();
    void Toy6_Action();
    void End_If_All_Played();
    void View_Done();

    Scene_Frame Frame{*this};
    // Built from Frame, so it must stay declared after it.
    Drag_Proxy Proxy{Frame};
    Progress_Bar Progress;
    Hint_Ghost Ghost;
    Tool_Sound Rub_Sound_ID;
    Tool_Sound Shower_Sound_ID;
    Tool_Sound Octopus_Sound_ID;
    Tool_Sound Submarine_Sound_ID;
    Tool_Sound Swim_Sound_ID;
    Hand_Indication* Bath_Hand = nullptr;
    Setting_Panel* Bath_Stn = nullptr;

    Sprite* Background = nullptr;
    Skeleton* Girl = nullptr;
    Sprite* Soap = nullptr;
    Sprite* Towel = nullptr;
    Sprite* Cold_Tap = nullptr;
    Sprite* Hot_Tap = nullptr;
    Sprite* Steam = nullptr;
    Sprite* Probe = nullptr;
    Layer* Intro_Bubbles = nullptr;
    Layer* Wand_Bubbles = nullptr;
    // Filled during the build and not resized afterwards; its size, like that of Drops, sets the
    // share of one rub.
    std::vector<Sprite*> Foam_Spots;
    std::vector<Sprite*> Drops;
    Particles* Lather = nullptr;
    Particles* Towel_Spray = nullptr;
    Particles* Shower = nullptr;
    Particles* Shower_Steam = nullptr;
    Particles* Tub_Steam = nullptr;

    Sprite* Table = nullptr;
    // Children of Table, each at its toy's number less one.
    std::array<Sprite*, Toy_Count> Thumbs{};
    Sprite* Duck = nullptr;
    Sprite* Octopus = nullptr;
    Sprite* Submarine = nullptr;
    Sprite* Fish = nullptr;
    Particles* Octopus_Bubbles = nullptr;
    Particles* Submarine_Smoke = nullptr;

    Stage Bath_Stage = Intro;
    // From the touch that completes a stage until the next begins.
    bool Stage_Finished = false;
    // Each is also the tag of its layer's newest bubble.
    int Bubble_Count = 0;
    int Wand_Bubble_Count = 0;
    // Set when the cold water starts washing her, cleared when drying is complete. Towel moves
    // count just in between.
    bool Drops_Running = false;
    // The toy taken last, kept after it lands or goes back.
    Toy Toy_No = No_Toy;
    // That toy has not landed in the tub since it was taken.
    bool Toy_Picked = false;
    // Bit 0 is the duck and bit 5 the ring. Playing a toy again sets the same bit, so it takes six
    // different ones to fill.
    std::bitset<Toy_Count> Toy_Done;
    bool Level_Done = false;
};

} // namespace tindrel
