// The first scene: a bar that waits for the ad consent, hurries once an interstitial is loaded, and ends in the title.
#pragma once

#include "engine/scene.h"
#include "shell/screens/Loading_Display.h"

namespace tindrel {

class Loading_Screen final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Loading_Screen>("Loading_Screen"); }

private:
    bool init() override;
    void Enter_Effect();
    void Preload_All_Sound() { Preload_Sounds(true); }
    void AdLoad();
    void progress_done();

    Loading_Display Display;
    bool Ad_Loaded = false;
};

} // namespace tindrel
