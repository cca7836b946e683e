// The second shop of level 1, the grocery.
#pragma once

#include "levels/mother/Shop_View.h"

namespace tindrel {

// Makes the grocery a shop scene of its own: createScene builds it, and Shop_View's Deliver hook
// is answered here by passing on to Trolly_Item_Create.
class Food_Collection_View final : public Shop_View
{
public:
    static ScenePtr createScene() { return make_scene<Food_Collection_View>("Food_Collection_View"); }

private:
    bool init() override;
    void Deliver() override { Trolly_Foods_Create(); }
    void Trolly_Foods_Create() { Trolly_Item_Create(); }

    Hand_Indication* Food_Hand = nullptr;
    Setting_Panel* Food_Stn = nullptr;
};

} // namespace tindrel
