// Things that take touches by themselves: buttons, menus of them, and a scroll view.
#pragma once

#include "engine/sprite.h"

namespace tindrel {

// Keeps a touch that begins on it, and is clicked when that finger is lifted on it.
class Button final : public Sprite
{
public:
    Button(const std::string& file, std::function<void(Button&)> click);

    void set_enabled(bool enabled) { enabled_ = enabled; }
    // Forgets the touch that is on it.
    void cancel() { pressed_ = false; }

private:
    bool takes(const Touch& touch) const { return enabled_ && shown() && is_under(touch.point); }

    bool enabled_ = true;
    bool pressed_ = false;
};

// Buttons that are placed and switched together.
class Menu final : public Node
{
public:
    Button* add_item(const std::string& file, Vec2 position, std::function<void(Button&)> click);
    void set_enabled(bool enabled);

private:
    bool enabled_ = true;
};

// Scrolls an inner area up and down, with a bounce at both ends and a bar at the side. It does not clip.
class ScrollView final : public Node
{
public:
    explicit ScrollView(Size view);

    // What scrolls is added here.
    Node& inner() { return *inner_; }
    // Shows the top of the area.
    void set_inner_size(Size size);
    void set_enabled(bool enabled) { enabled_ = enabled; }
    void scroll_to_top(Seconds time) { glide_to(top(), time); }
    void scroll_to_bottom(Seconds time) { glide_to(0, time); }

private:
    // The inner area's y when its top is shown; at its bottom it is 0.
    double top() const { return size().height - inner_height_; }
    double overshoot() const;
    void glide_to(double y, Seconds time);
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void tick(Seconds time) override;
    void draw(DrawList& list, const Transform& to_screen) const override;

    enum class Hold
    {
        none,
        resting,
        dragging,
    };

    Node* inner_;
    double inner_height_;
    bool enabled_ = true;
    Hold hold_ = Hold::none;
    double grabbed_at_ = 0;
    double last_y_ = 0;
    double speed_ = 0;
    Seconds bar_time_ = 0;
};

} // namespace tindrel
