#include "engine/director.h"

#include "engine/runtime.h"

#include <algorithm>
#include <utility>

namespace tindrel {
namespace {

constexpr Seconds longest_frame = 0.1;

} // namespace

void Director::pop()
{
    if (stack_.size() > 1)
        ask({Kind::pop, {}, 0});
}

void Director::ask(Change change)
{
    if (changing())
        return;
    asked_ = std::move(change);
    if (Scene* scene = running_scene())
        scene->leaving_ = true;
}

void Director::begin_change()
{
    const Change change = *std::exchange(asked_, {});
    audio().stop_loops();

    Scene* const old = running_scene();
    // Without a fade nothing is under way, so the new scene may ask for the next change while it is built.
    outgoing_ = change.fade > 0 ? old : nullptr;
    if (old) {
        // A scene that is only covered hears of the finger's end when it is back.
        old->interrupt_touch();
        if (change.kind != Kind::push) {
            replaced_ = std::move(stack_.back());
            stack_.pop_back();
        }
    }
    if (change.kind == Kind::replace_all)
        stack_.clear();
    if (change.kind != Kind::pop)
        stack_.push_back(change.next());
    observer().on_scene(running_scene()->name());

    fade_ = change.fade;
    faded_ = 0;
    if (!outgoing_)
        end_change();
}

void Director::end_change()
{
    outgoing_ = nullptr;
    replaced_.reset();
    running_scene()->arrive();
    running_scene()->leaving_ = asked_.has_value();
}

bool Director::takes_input() const
{
    return !stopped_ && !quit_ && !changing() && running_scene() && running_scene()->input();
}

void Director::touch_move(std::int64_t finger, Vec2 point)
{
    // Only the latest of a finger's moves in a row is worth delivering.
    for (auto event = events_.rbegin(); event != events_.rend() && event->kind == Event::move; ++event) {
        if (event->finger == finger) {
            event->point = point;
            return;
        }
    }
    events_.push_back({Event::move, finger, point});
}

void Director::lift_finger(std::optional<Vec2> point)
{
    finger_.reset();
    running_scene()->lift_touch(takes_input() ? point : std::nullopt);
    if (takes_input())
        running_scene()->end_lifted_touch();
}

void Director::deliver_input()
{
    Scene& scene = *running_scene();
    if (takes_input())
        scene.end_lifted_touch();

    bool moved = false;
    for (const Event& event : std::exchange(events_, {})) {
        switch (event.kind) {
        case Event::down:
            scene.interrupt_touch();
            lift_finger({});
            finger_ = event.finger;
            if (takes_input())
                scene.begin_touch(event.point);
            break;
        case Event::move:
            if (finger_ == event.finger && takes_input() && !std::exchange(moved, true))
                scene.move_touch(event.point);
            break;
        case Event::up:
            if (finger_ == event.finger)
                lift_finger(event.point);
            break;
        case Event::key:
            if (takes_input())
                scene.release_key(event.released);
            break;
        }
    }
}

void Director::frame(Seconds time)
{
    if (stopped_ || quit_)
        return;
    time = std::clamp(time, 0.0, longest_frame);

    if (running_scene()) {
        deliver_input();
        if (outgoing_) {
            // Nothing would ever stop a loop that a scene starts on its way out.
            audio().allow_loops(false);
            outgoing_->advance(time);
            audio().allow_loops(true);
        }
        running_scene()->advance(time);
        faded_ += time;
        if (outgoing_ && faded_ >= fade_ - 1e-6)
            end_change();
    }
    if (asked_)
        begin_change();
}

const DrawList& Director::draw_list()
{
    list_.quads.clear();
    if (outgoing_) {
        // Down to black in the first half, and up from it in the second.
        const double share = faded_ / fade_;
        (share < 0.5 ? outgoing_ : running_scene())->render(list_);
        list_.add(nullptr, {}, {0, 0, list_.design.width, list_.design.height}, {}, black,
                  static_cast<int>(255 * (1 - std::abs(2 * share - 1))));
    } else if (running_scene()) {
        running_scene()->render(list_);
    }
    return list_;
}

bool Director::save_screen(Size pixels, const std::string& path)
{
    return view().save(draw_list(), pixels, path);
}

} // namespace tindrel
