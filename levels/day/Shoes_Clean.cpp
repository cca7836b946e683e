/*
 * Runs the shoe cleaning in a popup, where a brush, a gel tube and a second brush are used in
 * turn. A touch on the current panel puts its tool in the Proxy, and moving it calls that tool's
 * method. The opacity of Mud and Stain records how far the brushing has come, with the progress
 * bar kept in step. Enable_Tool closes a finished tool and offers the next, while Tool_End takes
 * back one that was let go too early. After the second brush View_Done removes the popup and
 * completes the level.
 */
#include "levels/day/Shoes_Clean.h"

#include "shell/characters/character.h"

namespace tindrel {
namespace {

constexpr Vec2 Panel_Places[]{{535.89, 797.54}, {527.36, 567.14}, {536.75, 364.9}};
constexpr Colour Not_Yet_Due{100, 100, 100};
constexpr Vec2 Dirt_Place{240.64, 533.86};
constexpr Size Bristles{40, 40};

// Seventeen rubs take the dirt off.
constexpr int Fading_Per_Rub = 15;
// Seventeen rubs make 99.96 percent, so this has to change together with Fading_Per_Rub.
constexpr double Percent_Per_Rub = 5.88;

constexpr Vec2 Tube_Over_Shoe{355.84, 630};
constexpr Vec2 Nozzle{313.17, 586};
constexpr int Gel_Drops = 5;
constexpr Seconds Foaming_Time = 2.7;

} // namespace

// The build

bool Shoes_Clean::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 3, .Panel_Z = 3}, SC_Hand, SC_stn);
    Background = Add_Background(*this, "Prayer_BG.jpg");
    Student = Add_Character(*this, "Student", {343, 108}, Item_Scale * 0.8);
    Student->set_animation(0, "idle_school_dress_without_Shoes", true);
    Dimmer = Add_Dimmer(*this);
    Create_Popup();
    Progress.Create(*this, Progress_Bar::On_The_Left);
    Proxy.Create(2);
    Dust = Add_Particles(*Proxy, "dust_Towel.plist", {100, 50}, -1);
    Dust->set_scale(2);
    Dust->set_duration(endless);

    schedule(0.5, &Shoes_Clean::Entry_Effect);
    Frame.Lock_Input(1);
    Frame.Start(*this);
    return true;
}

void Shoes_Clean::Create_Popup()
{
    Popup = add<Layer>();
    Popup->set_scale(0);
    // Built at scale zero, so nothing shows until Entry_Effect lets it grow.
    Add_Prop(*Popup, "SC_Popup.png", Screen_Middle);
    for (int Each = Mud_Brush; Each < Tool_Count; ++Each) {
        Panels[Each] = Add_Prop(*Popup, Numbered("SC_Panel_%d.png", Each + 1), Panel_Places[Each]);
        // Only the tool whose turn it is stands in full colour; Enable_Tool lights the others one
        // by one.
        Panels[Each]->set_colour(Each == Current ? white : Not_Yet_Due);
    }
    Shoe = Add_Prop(*Popup, "SC_Shoes.png", {257.71, 535.57});
    Stain = Add_Prop(*Popup, "SC_Dirt_3.png", Dirt_Place);
    // No foam is seen until Drip_Gel scales it up.
    Foam = Add_Prop(*Popup, "SC_Dirt_2.png", {296.96, 503.14}, {.Scale = 0});
    Mud = Add_Prop(*Popup, "SC_Dirt_1.png", Dirt_Place);
}

void Shoes_Clean::Entry_Effect()
{
    Dimmer->run(fade_to(0.5, 150));
    audio().play("PanelIn.mp3");
    Popup->run(back_out(scale_to(0.5, 1)));
    schedule(0.5, &Shoes_Clean::Indication_Show);
}

void Shoes_Clean::Indication_Show()
{
    SC_Hand->Lead(Panel_Places[Current], Shoe->position() + Vec2{15, 0}, 0.1, 0);
}

// Touches

void Shoes_Clean::onTouchesBegan()
{
    // A busy popup is still growing, and its panels are not yet where the hint and the touch
    // expect them.
    if (PopupOpen || Proxy.Busy() || Popup->busy() || !Frame.Can_Take_Tool(*Panels[Current]))
        return;
    audio().play("Tap_Button.mp3"); // the panel's own click, on top of the tool's
    Click_Common_Action();
}

void Shoes_Clean::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow();
    if (Current == Mud_Brush)
        First_Brush();
    else if (Current == Gel)
        GEL_tOOL();
    else
        Third_Brush();
}

void Shoes_Clean::onTouchesEnded()
{
    // A brush whose last rub is made goes back by itself when the bar is full.
    if (Proxy.Held() && !Last_Rub_Made())
        Tool_End();
}

// Using a tool

void Shoes_Clean::Click_Common_Action()
{
    Proxy.Pick_Up(*Panels[Current], Numbered("SC_Use_%d.png", Current + 1));
    // The gel is poured and not rubbed, so it needs neither the bar nor the dust.
    if (Current != Gel) {
        Progress_Entry_Exit(true);
        Dust->restart();
    }
    SC_Hand->Tap(Shoe->position(), 0, From_Above);
}

// Tells whether the move counted as a rub.
bool Shoes_Clean::Brush_Off(Sprite& Dirt)
{
    // A move is no rub while the bar still grows from the last one, when the dirt is gone, or when
    // the middle of the brush misses it. Waiting for the bar limits the pace, so quick strokes
    // cannot run ahead of it.
    if (Progress.Is_Growing() || Last_Rub_Made() || !Dirt.box().meets(Core(*Proxy, Bristles)))
        return false;
    SC_Hand->HideHand();
    Sound.Rub_Afresh(*Background, Towel_Sound);
    Dirt.set_opacity(Dirt.opacity() - Fading_Per_Rub);
    // The check waits for the bar, so the tool is not put away before its last stretch of progress
    // is seen.
    Progress.Rub(Percent_Per_Rub, 0.2, [this] {
        if (Last_Rub_Made())
            Enable_Tool();
    });
    return true;
}

bool Shoes_Clean::Last_Rub_Made() const
{
    // The test is for exactly zero: 255 less 17 times 15 is 0, and a step that does not divide 255
    // could miss it. During the gel step this looks at the stain, which is still untouched, so a
    // tube let go early is sent back.
    return (Current == Mud_Brush ? Mud : Stain)->opacity() == 0;
}

void Shoes_Clean::Third_Brush()
{
    if (Brush_Off(*Stain))
        Foam->set_opacity(Stain->opacity());
}

void Shoes_Clean::GEL_tOOL()
{
    if (!Proxy.Meets(*Shoe))
        return;
    SC_Hand->HideHand();
    // The hold ends before the pouring starts, so further moves do not pour again and lifting the
    // finger does not send the tube back.
    Proxy.Let_Go();
    // The wait lasts as long as the foam takes to grow, which keeps the tube over the shoe until
    // the foam is full.
    Proxy->run(Use_Upside_Down(Tube_Over_Shoe, sequence(call([this] { Drip_Gel(); }), wait(Foaming_Time))),
               call([this] { Enable_Tool(); }));
}

void Shoes_Clean::Drip_Gel()
{
    Add_Drops(*this, "SC_Gel_Drop.png", Gel_Drops, Nozzle, 70);
    Foam->run(scale_to(Foaming_Time, Item_Scale));
}

// Putting it down

void Shoes_Clean::Stop_Tool_Effects()
{
    Dust->stop();
    Sound.Stop();
}

void Shoes_Clean::Tool_End()
{
    Stop_Tool_Effects();
    SC_Hand->HideHand();
    Background->stop_actions();
    // Current stays as it is, so the same tool is offered again, and the hint returns once it is
    // back on its panel.
    Proxy.Send_Back(*Panels[Current], {.Then = [this] { Indication_Show(); }});
}

void Shoes_Clean::Enable_Tool()
{
    Stop_Tool_Effects();
    Proxy.Send_Back(*Panels[Current], {.Silent = true});
    Progress.Reset();
    Panels[Current]->set_colour(Tool_Grey);
    Frame.Praise(Shoe->position(), 0.2, 1);
    if (Current == Stain_Brush) {
        Progress_Entry_Exit(false);
        schedule(1, &Shoes_Clean::View_Done);
        return;
    }
    // Moved on only after the finished panel has been greyed and its tool sent back, since both
    // use Current. The last brush has already returned above, so Current never reaches Tool_Count,
    // which would lie past the end of Panels.
    Current = static_cast<Tool>(Current + 1);
    Panels[Current]->set_colour(white);
    Indication_Show();
}

void Shoes_Clean::View_Done()
{
    // The student changes while the screen is still dimmed, so the fade reveals him with his shoes
    // on.
    Student->set_animation(0, "idle_school_dress", true);
    Dimmer->run(fade_out(0.5));
    audio().play("PanelOut.mp3");
    Popup->run(back_in(scale_to(0.5, 0)), place(Far_Away));
    Frame.Celebrate();
    run(wait(3), call([this] { SC_stn->Open_Complete_Popup_Call(); }));
}

} // namespace tindrel
