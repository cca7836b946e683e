// The first shop of level 1, the fruit stand.
#pragma once

#include "levels/mother/Shop_View.h"

namespace tindrel {

class Fruit_Collection_View final : public Shop_View
{
public:
    static ScenePtr createScene() { return make_scene<Fruit_Collection_View>("Fruit_Collection_View"); }

private:
    bool init() override;
    void Deliver() override { Trolly_Fruits_Create(); }
    void Trolly_Fruits_Create() { Trolly_Item_Create(); }

    Hand_Indication* FCV_Hand = nullptr;
    Setting_Panel* FCV_STN = nullptr;
};

} // namespace tindrel
