// A quick loading screen that ends in the selected level. No scene opens it at present.
#pragma once

#include "engine/scene.h"
#include "shell/screens/Loading_Display.h"

namespace tindrel {

class Middle_Loading final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Middle_Loading>("Middle_Loading"); }

private:
    bool init() override;
    void progress_done();

    Loading_Display Display;
};

} // namespace tindrel
