// The toy shop, where level 1 ends.
#pragma once

#include "levels/mother/Shop_View.h"

namespace tindrel {

class Toy_Collection_View final : public Shop_View
{
public:
    static ScenePtr createScene() { return make_scene<Toy_Collection_View>("Toy_Collection_View"); }

private:
    bool init() override;
    // Passes each delivery on to Trolly_Item_Create without any numbers, as the table already has
    // the least turn and the burst place.
    void Deliver() override { Trolly_Toys_Create(); }
    void Trolly_Toys_Create() { Trolly_Item_Create(); }

    // Both pointers start null, and init hands them to Build.
    Hand_Indication* TCV_Hand = nullptr;
    Setting_Panel* TCV_STN = nullptr;
};

} // namespace tindrel
