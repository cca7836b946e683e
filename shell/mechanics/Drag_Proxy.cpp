#include "shell/mechanics/Drag_Proxy.h"

#include "engine/runtime.h"

namespace tindrel {

void Drag_Proxy::Create(int Z)
{
    Stand_In = Add_Prop(Frame.Stage, "", Far_Away, {.Z = Z});
}

void Drag_Proxy::Pick_Up(Node& Item, const std::string& Picture, const Grip& How)
{
    Frame.Accept_Tap();
    Is_Dragging = true;
    if (How.Hides_Item)
        Item.set_visible(false);
    if (How.Hides_Hud)
        Frame.Panel->Hide_All_Btn();

    // One sprite serves all drags, so what an earlier one changed is set again here.
    Stand_In->set_picture(Picture);
    Stand_In->set_rotation(0);
    Stand_In->set_opacity(255);
    Stand_In->set_scale(How.Scale);
    Stand_In->set_anchor(How.Anchor);
    Stand_In->set_position(How.At.value_or(Frame.Touch_Pos()));
    Stand_In->set_visible(true);
}

// Position, scale and anchor stay as they were last set.
void Drag_Proxy::Hold(const std::string& Picture)
{
    Is_Dragging = true;
    Frame.Panel->Hide_All_Btn();
    Stand_In->set_picture(Picture);
    Stand_In->set_visible(true);
}

void Drag_Proxy::Let_Go()
{
    Is_Dragging = false;
    Frame.Panel->Show_All_Btn();
}

void Drag_Proxy::Put_Down_At(Vec2 Position)
{
    Stand_In->set_position(Position);
    Let_Go();
}

void Drag_Proxy::Put_Away()
{
    Stand_In->set_visible(false);
    Let_Go();
}

void Drag_Proxy::Send_Back(Node& Item, const Way_Back& How)
{
    if (!How.Silent)
        audio().play("Tool_Exit.mp3");
    Stand_In->stop_actions();
    Stand_In->run(move_to(How.Time, How.To.value_or(Item.position_in(Frame.Stage))), hide());
    Item.run(wait(How.Shows_After.value_or(How.Time)), show(), How.Then ? call(How.Then) : wait(0));
    Let_Go();
}

} // namespace tindrel
