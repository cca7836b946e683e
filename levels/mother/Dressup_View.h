// Level 1 begins at the cupboard: a tap on a top, trousers, shoes or a bag puts it on the mother, for good.
#pragma once

#include "shell/characters/Mother.h"
#include "shell/mechanics/level.h"

namespace tindrel {

class Dressup_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Dressup_View>("Dressup_View"); }

    void onTouchesBegan();

private:
    // In the order of the mother's garments.
    enum Category
    {
        Top,
        Trousers,
        Shoes,
        Bag,
        Category_Count,
    };

    bool init() override;
    void Fill_Cupboard();
    void Enter_All_Slot_Maintain() { Mother::Enter_All_Slot_Maintain(*Mom); }
    void Random_Animation() { Mother::Random_Animation(*Mom, Mother::Before_Idle::Clear_Tracks); }

    void Choose(Category Kind, int Number);
    void Selected_Item_Show(Category Kind);

    Scene_Frame Frame{*this};
    Hand_Indication* DV_Hand = nullptr;
    Setting_Panel* DV_Setting = nullptr;

    Sprite* Background = nullptr;
    Skeleton* Mom = nullptr;
    std::array<std::array<Sprite*, Mother::Choices>, Category_Count> Thumbs{};

    std::array<bool, Category_Count> Category_Used{};
    bool Level_Done = false;
};

} // namespace tindrel
