// The level list: a scrolling sheet of thumbnails in the configured order.
#pragma once

#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "shell/globals.h"

namespace tindrel {

class LevelScreen final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<LevelScreen>("LevelScreen"); }

private:
    bool init() override;
    void Create_Sheet();
    void Level_Start_Effect();
    void Start_Wobbling();
    void Level_ThumbClick(Button& Thumb);
    void Back_Button_Click(Button& Back);
    void onKeyReleased(Key Released);
    void Back_To_Title();
    void Replace_Scene();

    void Set_Input(bool On);
    void Lock_Input(Seconds Time);
    void Touch_Enable() { Set_Input(true); }
    // Goes from a slot to a level number through Show_Lvl_Thumb, then from that number to the
    // button. The pointer is dereferenced unchecked, so the thumb of that level must exist before
    // this is called.
    Button& Thumb_In_Slot(int Slot) const { return *Thumbs[Show_Lvl_Thumb[Slot]]; }

    ScrollView* Sheet = nullptr;
    Menu* Back_Menu = nullptr;
    Particles* Tap_Particle = nullptr;
    // Both by level number.
    std::array<Button*, Total_Level + 1> Thumbs{};
    // One entry longer than Total_Level, so a level number up to and including Total_Level is an
    // index without an offset.
    std::array<int, Total_Level + 1> Slot_Of{};
};

} // namespace tindrel
