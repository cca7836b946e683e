// The bubble beside the mother's head that shows what she wishes for.
#pragma once

#include "shell/mechanics/props.h"

namespace tindrel {

class Thinking_Bubble final
{
public:
    // It grows from that place, where its tail is.
    void Create(Node& Parent, const std::string& File, Vec2 Place, double Wish_Scale = 1);
    Sprite* operator->() const { return Cloud; }
    Sprite& operator*() const { return *Cloud; }

    bool Is_Open() const { return Opened; }
    // Half a second each. The bubble's other actions go on.
    void Open(const std::string& Wish_Picture);
    void Close();

private:
    Sprite* Cloud = nullptr;
    Sprite* Wish = nullptr;
    bool Opened = false;
};

} // namespace tindrel
