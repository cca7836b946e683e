// The last scene of level 2: the mat is unrolled, seven things are put round it, and the child gets his music.
#pragma once

#include "shell/mechanics/level.h"

namespace tindrel {

// Holds the yoga scene's state: Phase says which touches count, Mat_Count which mat picture is
// shown, and Item_Count which of the Items is on offer. The small hint helpers are shared by
// drawing and touching, so the spot where the hand points is also the spot that Can_Take accepts.
class Yoga_View final : public Layer
{
public:
    static ScenePtr createScene() { return make_scene<Yoga_View>("Yoga_View"); }

    void onTouchesBegan();
    void onTouchesMoved();
    void onTouchesEnded();

private:
    enum Step
    {
        Mat_Phase,
        Item_Phase,
        Radio_Phase,
        Headphone_Phase,
    };

    bool init() override;
    void Hint_At(Vec2 Place, Seconds Delay = 0.7);
    static Vec2 Hint_Point(const Sprite& Thing) { return Thing.position() + Vec2{0, 50}; }
    void Hint_On(const Sprite& Thing) { Hint_At(Hint_Point(Thing)); }
    // Moves up 170 with each stage of the mat: y is 320 at the first picture, 490 at the second
    // and 660 at the third.
    Vec2 Mat_Hint_Point() const { return {314, Mat_Count * 170 + 150}; }
    void Mat_Hint() { Hint_At(Mat_Hint_Point(), 0.3); }
    // The thing, or the hand that points at it.
    bool Can_Take(const Sprite& Thing) const { return Frame.Can_Take(Thing, Hint_Point(Thing)); }
    bool Is_Over(const Sprite& Target) const;
    void Send_Back(Sprite& Thing);

    void Unroll_Mat();
    void Item_Entry_Exit();
    void Take_Item();
    void Drop_Item();
    void Bring_Child();
    void Play_Radio();
    void Take_Headphones();
    void Drop_Headphones();
    void View_Done();

    // Needs Item_Count to be at least 1. The count is unsigned, so at 0 the subtraction would wrap
    // round to a huge index.
    Sprite& Offered_Place() const { return *Items[Item_Count - 1]; }

    Scene_Frame Frame{*this};
    Drag_Proxy Proxy{Frame};
    Tool_Sound Music;
    Hand_Indication* YV_Hand = nullptr;
    Setting_Panel* YV_STN = nullptr;

    Sprite* Mat = nullptr;
    std::vector<Sprite*> Items;
    Sprite* Headphones = nullptr;
    Sprite* Radio = nullptr;
    Sprite* Offer = nullptr;
    Sprite* Character = nullptr;
    Sprite* Worn_Headphones = nullptr;
    Sprite* Dimmer = nullptr;
    std::vector<Particles*> Radio_Notes;
    std::vector<Particles*> Headphone_Notes;

    Step Phase = Mat_Phase;
    // Starts at 1 because init puts up the mat's first picture.
    int Mat_Count = 1;
    std::size_t Item_Count = 0;
};

} // namespace tindrel
