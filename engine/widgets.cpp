/*
 * Turns touches into clicks and scrolling. ScrollView hears a touch before the buttons inside it
 * and does not claim it, so both follow the same finger until it has moved far enough to be a
 * drag; then the buttons are cancelled. Its tick measures the speed while the finger is down, and
 * afterwards lets the area coast and pulls it back from beyond its ends.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <utility>

namespace tindrel {
namespace {

// A small child's tap wobbles, and must still be a tap.
constexpr double drag_threshold = 20;
// A rate per second: after one second of coasting, e^-3 or about 5 percent of the speed is left.
constexpr double coasting_drag = 3;
constexpr double spring = 12;
constexpr Seconds bar_fade = 0.6;

} // namespace

Button::Button(const std::string& file, std::function<void(Button&)> click) : Sprite(file)
{
    on_touch({.began = [this](const Touch& touch) { return pressed_ = takes(touch); },
              .ended =
                  [this, click = std::move(click)](const Touch& touch) {
                      // The press is cleared before click runs. A button that was cancelled,
                      // disabled or hidden meanwhile, or that the finger has left, is not clicked.
                      if (std::exchange(pressed_, false) && !touch.interrupted && takes(touch))
                          click(*this);
                  }});
}

Button* Menu::add_item(const std::string& file, Vec2 position, std::function<void(Button&)> click)
{
    Button* const item = add<Button>(0, file, std::move(click));
    item->set_position(position);
    item->set_enabled(enabled_);
    return item;
}

void Menu::set_enabled(bool enabled)
{
    enabled_ = enabled;
    for (Node* child : children())
        if (auto* item = dynamic_cast<Button*>(child))
            item->set_enabled(enabled);
}

// The inner area lies behind the view's own drawing, which is the bar.
ScrollView::ScrollView(Size view) : inner_(add<Node>(-1)), inner_height_(view.height)
{
    set_size(view);
    set_anchor({0, 0});
    // Its buttons are drawn before it, so it hears a touch first and lets it pass on to them.
    on_touch({.began =
                  [this](const Touch& touch) {
                      grab(touch);
                      return false;
                  },
              .moved = [this](const Touch& touch) { drag(touch); },
              .ended = [this](const Touch&) { hold_ = Hold::none; }});
}

void ScrollView::set_inner_size(Size inner)
{
    // At least the view's height, so that top() is never above 0 and the clamp in overshoot has a
    // valid range. A view of 600 over an area of 1000 gives a top of -400.
    inner_height_ = std::max(inner.height, size().height);
    last_y_ = top();
    inner_->set_position({0, last_y_});
}

double ScrollView::overshoot() const
{
    const double y = inner_->position().y;
    // With a top of -400, y 30 gives 30, y -450 gives -50, and anything between the ends gives 0.
    return y - std::clamp(y, top(), 0.0);
}

void ScrollView::glide_to(double y, Seconds time)
{
    speed_ = 0;
    inner_->stop_actions();
    inner_->run(ease_out(move_to(time, {0, y}), 2));
}

void ScrollView::grab(const Touch& touch)
{
    // hold_ stays none, so drag ignores the rest of this touch.
    if (!enabled_ || !shown())
        return;
    hold_ = Hold::resting;
    grabbed_at_ = from_screen(touch.point).y;
    speed_ = 0;
    inner_->stop_actions();
}

void ScrollView::drag(const Touch& touch)
{
    const double y = from_screen(touch.point).y;
    if (hold_ == Hold::resting && std::abs(y - grabbed_at_) > drag_threshold) {
        hold_ = Hold::dragging;
        inner_->visit([](Node& node) {
            if (auto* button = dynamic_cast<Button*>(&node))
                button->cancel();
        });
    }
    if (hold_ != Hold::dragging)
        return;
    // Each move counts from the one before. Beyond an end the area follows at half the finger's
    // pace.
    const double pull = y - std::exchange(grabbed_at_, y);
    inner_->set_position(inner_->position() + Vec2{0, overshoot() == 0 ? pull : pull / 2});
}

void ScrollView::tick(Seconds time)
{
    if (time <= 0)
        return;
    if (hold_ != Hold::none) {
        // Blends in the newest speed to smooth out uneven moves: at 60 frames a second, about 28
        // percent of it per frame.
        speed_ += ((inner_->position().y - last_y_) / time - speed_) * (1 - std::exp(-20 * time));
    } else if (!inner_->busy()) {
        const double beyond = overshoot();
        // The exponential makes the decay over a given time the same at any frame rate.
        speed_ *= std::exp(-(beyond == 0 ? coasting_drag : 2 * spring) * time);
        if (std::abs(speed_) < 5)
            speed_ = 0;
        // The last half unit is closed in one step, since the exponential alone would never quite
        // arrive.
        const double pull_back = std::abs(beyond) < 0.5 ? beyond : beyond * (1 - std::exp(-spring * time));
        inner_->set_position(inner_->position() + Vec2{0, speed_ * time - pull_back});
    }
    const bool moved = std::exchange(last_y_, inner_->position().y) != inner_->position().y;
    bar_time_ = moved ? bar_fade : std::max(bar_time_ - time, 0.0);
}

void ScrollView::draw(DrawList& list, const Transform& to_screen) const
{
    const double share = size().height / inner_height_;
    // For 600 over 1000 the bar is 360 high. At the top, y -400 puts it at 240, so it ends at 600.
    const Rect bar{size().width - 14, -inner_->position().y * share, 8, size().height * share};
    list.add(nullptr, {}, bar, to_screen, white, static_cast<int>(140 * bar_time_ / bar_fade));
}

} // namespace tindrel
