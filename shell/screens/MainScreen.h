// The title screen: the mother walks in, and the play, more, sound and music buttons pop up.
#pragma once

#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace tindrel {

class MainScreen final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<MainScreen>("MainScreen"); }

private:
    bool init() override;
    void Enter_All_Slot_Maintain();
    void Random_Animation();
    void Enter_Effect();
    void onTouchesBegan(Vec2 Point);
    void Press_Play();
    void Press_More();
    void Touch_Enable() { scene().set_input(true); }

    Skeleton* Mom = nullptr;
    Sprite* Title = nullptr;
    Sprite* Play_Button = nullptr;
    Sprite* More_Button = nullptr;
    Sprite* Sound_Button = nullptr;
    Sprite* Music_Button = nullptr;
    Particles* Play_Particle = nullptr;
    bool Play_Tapped = false;
};

} // namespace tindrel
