// Level 10, third scene: paste goes on the brush, the teeth are scrubbed, and the foam is wiped away.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

class Brush_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Brush_View>("Brush_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    enum class Step
    {
        Box,
        Tube,
        Brushing,
        Wiping,
        Done,
    };

    bool init() override;
    void Create_Face();
    void Create_Tools();
    void Tool_Indication();
    void Progress_Entry_Exit(bool In) { Progress.Set_In_Empty(In); }

    // The thing that the current step begins with, if there is one.
    const Sprite* Wanted() const;
    bool Touches_Wanted() const;
    void Paste_Apply_Popup();
    void Open_Popup();
    void Squeeze_Tube();
    void Paste_Done();
    void Take_Tool();
    void Scrub();
    void Wipe();
    void Reward(Step Next);
    void Finish_Tool(Step Next);

    Scene_Frame Frame{*this};
    Progress_Bar Progress;
    Tool_Sound Sound;
    Hand_Indication* BV_Hand = nullptr;
    Setting_Panel* BV_Stn = nullptr;

    Sprite* Background = nullptr;
    Sprite* Yellow_Teeth = nullptr;
    Sprite* Stains = nullptr;
    Sprite* Foam = nullptr;
    Sprite* Box = nullptr;
    Sprite* Brush_In_Box = nullptr;
    Sprite* Tube_In_Box = nullptr;
    Sprite* Dimmer = nullptr;
    Sprite* Towel = nullptr;
    Sprite* Brush = nullptr;
    Sprite* Paste = nullptr;
    Sprite* Tube = nullptr;

    Step Current = Step::Box;
    bool Dragging = false;
};

} // namespace tindrel
