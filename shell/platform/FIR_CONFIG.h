// Turns the host's remote-configuration strings into the level list and the two ad delays. It shows nothing.
#pragma once

#include "engine/node.h"

namespace tindrel {

class FIR_CONFIG final : public Layer
{
public:
    // Writes the level list's globals and the ad delays. A bad order gives every level, in number order.
    void Firebase_Init();

private:
    // Both answer false when their text cannot be used.
    bool Split_Hide_Show_Lvl();
    bool Split_Value_Call();
    void Default_Value_Show();

    std::string Order_Text;
    std::string Visibility_Text;
    // By place in the list.
    std::vector<int> Order;
    std::vector<bool> Shown;
};

} // namespace tindrel
