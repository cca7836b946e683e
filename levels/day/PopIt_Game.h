// Level 11, the pop-it toy: five boards of bubbles, each popped on one side and then on the other.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

class PopIt_Game final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<PopIt_Game>("PopIt_Game"); }

    void onTouchesBegan() { Pop_Under_Finger(Stroke::Tap); }
    void onTouchesMoved() { Pop_Under_Finger(Stroke::Slide); }

private:
    enum class Stroke
    {
        Tap,
        Slide,
    };

    // It is raised while its dome is visible.
    struct Bubble
    {
        Sprite* Dimple;
        Sprite* Dome;
    };

    static constexpr int Most_Bubbles = 29;

    bool init() override;
    void CallNextShape();
    void Pop_SetPos();
    void Raise_Bubbles();
    void Turn_Over();
    void Level_Complete();

    void Pop_Under_Finger(Stroke How);
    void Pop(Sprite& Dome, Stroke How);
    void Side_Done(Stroke How);
    void Tool_Done_Particle(Vec2 Position);

    Scene_Frame Frame{*this};
    Hand_Indication* POPITV_Hand = nullptr;
    Setting_Panel* POPITV_Stn = nullptr;

    Sprite* Board = nullptr;
    std::array<Bubble, Most_Bubbles> Bubbles{};

    int Shape = 0; // from 1
    std::vector<int> Used_Shapes;
    int Pop_Count = 0; // of this board, both sides together
};

} // namespace tindrel
