/*
 * Grows a cloud sprite from nothing and shrinks it back, with the wished picture as its child so
 * that both scale together.
 */
#include "shell/mechanics/Thinking_Bubble.h"

namespace tindrel {

void Thinking_Bubble::Create(Node& Parent, const std::string& File, Vec2 Place, double Wish_Scale)
{
    Cloud = Add_Prop(Parent, File, Place, {.Scale = 0, .Anchor = {0.9, 0}});
    Wish = Add_Part(*Cloud, "", {}, {.Scale = Wish_Scale});
}

void Thinking_Bubble::Open(const std::string& Wish_Picture)
{
    Opened = true;
    Wish->set_picture(Wish_Picture);
    Cloud->run(sound("PanelIn.mp3"), show(), back_out(scale_to(0.5, Item_Scale)));
}

void Thinking_Bubble::Close()
{
    Opened = false;
    // hide() comes last, or the bubble would vanish before it shrank.
    Cloud->run(sound("PanelOut.mp3"), back_in(scale_to(0.5, 0)), hide());
}

} // namespace tindrel
