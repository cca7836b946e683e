/*
 * Builds actions as recipes: each start() makes a new Progress, which holds all the state of one
 * run. A run is driven by asking due(), giving at most that much time to pass(), then calling
 * fire(), until that answers true. Timed steps are Tweens, which read the node when they first
 * apply and then set or add to a property; Instants act in fire() alone. Sequence and Spawn hold
 * other Progress objects and hand the easing down to them.
 */
#include "engine/action.h"

#include "engine/runtime.h"
#include "engine/sprite.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tindrel {
namespace {

// Sets a node's state for a share of the way, given the share that was applied before.
using Change = std::function<void(Node&, double share, double before)>;
// Makes the change from what the node is like when the step begins.
using Plan = std::function<Change(Node&)>;

class Tween final : public Progress
{
public:
    Tween(Seconds duration, Plan plan, Action::Easing easing)
        : duration_(duration), plan_(std::move(plan)), easing_(std::move(easing))
    {
    }

    Seconds due() const override { return duration_ - elapsed_; }

    void pass(Node& node, Seconds time) override
    {
        elapsed_ += time;
        // A duration of 0 fails the comparison and gives 1, which avoids 0 / 0; time past the end
        // gives 1 as well.
        const double share = elapsed_ < duration_ ? elapsed_ / duration_ : 1;
        apply(node, easing_ ? easing_(share) : share);
    }

    bool fire(Node& node) override
    {
        // Skips the easing, so the step ends on exactly 1 whatever the curve gives there, even if
        // no time was passed.
        apply(node, 1);
        return true;
    }

private:
    void apply(Node& node, double share)
    {
        // wait() has no plan: it only lets time go by.
        if (!plan_)
            return;
        // Planning waits until now because start() has no node to read the first value from.
        if (!change_)
            change_ = plan_(node);
        // `before` is the share of the last call: after 0.25, a call with 0.6 lets a relative
        // change add just 0.35.
        change_(node, share, std::exchange(share_, share));
    }

    Seconds duration_;
    Seconds elapsed_ = 0;
    double share_ = 0;
    Plan plan_;
    Change change_;
    Action::Easing easing_;
};

class Instant final : public Progress
{
public:
    explicit Instant(std::function<void(Node&)> deed) : deed_(std::move(deed)) {}

    Seconds due() const override { return 0; }
    void pass(Node&, Seconds) override {}

    bool fire(Node& node) override
    {
        deed_(node);
        return true;
    }

private:
    std::function<void(Node&)> deed_;
};

using Steps = std::shared_ptr<const std::vector<Action>>;

// Goes through the steps a number of times, which is at least one, or `endless`.
class Sequence final : public Progress
{
public:
    // `steps` must not be empty, as the first one starts here; rounds_of() sees to that.
    Sequence(Steps steps, int rounds, Action::Easing easing)
        : steps_(std::move(steps)), rounds_(rounds), easing_(std::move(easing)),
          current_(steps_->front().start(easing_))
    {
    }

    Seconds due() const override { return current_->due(); }
    void pass(Node& node, Seconds time) override { current_->pass(node, time); }

    // Moves on only when the current step is wholly over. With two steps and two rounds the index
    // goes 0, 1, 0, 1; `rounds_` drops to 1 at the first wrap and to 0 at the second, which ends
    // it. A negative count is never counted down.
    bool fire(Node& node) override
    {
        if (!current_->fire(node))
            return false;
        index_ = (index_ + 1) % steps_->size();
        if (index_ == 0 && rounds_ > 0 && --rounds_ == 0)
            return true;
        // Started afresh, so a tween in a later round plans from the node as it is then.
        current_ = (*steps_)[index_].start(easing_);
        return false;
    }

private:
    Steps steps_;
    int rounds_;
    Action::Easing easing_;
    std::size_t index_ = 0;
    std::unique_ptr<Progress> current_;
};

class Spawn final : public Progress
{
public:
    Spawn(const std::vector<Action>& actions, const Action::Easing& easing)
    {
        for (const Action& action : actions)
            running_.push_back(action.start(easing));
    }

    // Needs a running action: spawn() keeps empty lists out, and fire() answers true once none is
    // left.
    Seconds due() const override { return (*next())->due(); }

    void pass(Node& node, Seconds time) override
    {
        for (const auto& each : running_)
            each->pass(node, time);
    }

    // Fires one action per call; others due at the same moment get calls of their own, the first
    // listed going first.
    bool fire(Node& node) override
    {
        if (const auto first = next(); (*first)->fire(node))
            running_.erase(first);
        return running_.empty();
    }

private:
    using Running = std::vector<std::unique_ptr<Progress>>;

    Running::const_iterator next() const
    {
        return std::ranges::min_element(running_, {}, [](const auto& each) { return each->due(); });
    }

    Running running_;
};

Action tween(Seconds time, Plan plan)
{
    time = std::max(time, 0.0);
    return {time, [=](const Action::Easing& easing) { return std::make_unique<Tween>(time, plan, easing); }};
}

Action instant(std::function<void(Node&)> deed)
{
    return {0, [=](const Action::Easing&) { return std::make_unique<Instant>(deed); }};
}

// Exact at both ends, so that a value that was aimed at can be compared with.
template <class Value>
Value blend(Value from, Value to, double share)
{
    return share == 1 ? to : from + (to - from) * share;
}

// A step that takes one property from what it is to `to`.
template <class Value, class Get, class Set>
Action glide(Seconds time, Value to, Get get, Set set)
{
    return tween(time, [=](Node& start) -> Change {
        const Value from = std::invoke(get, start);
        return [=](Node& node, double share, double) { std::invoke(set, node, blend(from, to, share)); };
    });
}

// For changes that add only the stretch since the last call, so several can work on one node at
// once.
Action relative(Seconds time, Change change)
{
    return tween(time, [=](Node&) { return change; });
}

// One parabola per jump, 0 at both ends and `height` in the middle: with two jumps, a share of
// 0.25 gives a part of 0.5 and the full height, and 0.5 is back at 0.
Vec2 hop(double share, double height, int jumps)
{
    const double part = std::fmod(share * jumps, 1.0);
    return {0, height * 4 * part * (1 - part)};
}

// Drops the easing from outside, so of nested easings the innermost counts.
Action eased(Action action, Action::Easing easing)
{
    return {action.duration(), [=](const Action::Easing&) { return action.start(easing); }};
}

// Dips below 0 before it climbs to 1: a share of 0.5 gives about -0.088.
double overshoot(double share)
{
    constexpr double depth = 1.70158;
    return share * share * ((depth + 1) * share - depth);
}

Action rounds_of(std::vector<Action> steps, int rounds)
{
    if (steps.empty() || rounds == 0)
        return wait(0);
    Seconds round = 0;
    for (const Action& step : steps)
        round += step.duration();
    // An endless round of no length would never let the frame end.
    if (rounds < 0 && round == 0)
        steps.push_back(wait(1.0 / 60));
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    // Three rounds of 0.5 last 1.5.
    return {rounds < 0 ? std::numeric_limits<Seconds>::infinity() : round * rounds,
            [=](const Action::Easing& easing) { return std::make_unique<Sequence>(shared, rounds, easing); }};
}

} // namespace

Action::Action(Seconds duration, Starter starter)
    : duration_(duration), starter_(std::make_shared<const Starter>(std::move(starter)))
{
}

Action move_to(Seconds time, Vec2 position)
{
    return glide(time, position, &Node::position, &Node::set_position);
}

Action move_by(Seconds time, Vec2 shift)
{
    return jump_by(time, shift, 0);
}

Action jump_to(Seconds time, Vec2 position, double height, int jumps)
{
    return tween(time, [=](Node& start) -> Change {
        return [=, from = start.position()](Node& node, double share, double) {
            node.set_position(blend(from, position, share) + hop(share, height, jumps));
        };
    });
}

Action jump_by(Seconds time, Vec2 shift, double height, int jumps)
{
    return relative(time, [=](Node& node, double share, double before) {
        // The rise is a difference too: with one jump of 100, going from 0 to 0.5 adds 100, and
        // from 0.5 to 1 takes it away.
        const Vec2 rise = hop(share, height, jumps) - hop(before, height, jumps);
        node.set_position(node.position() + shift * (share - before) + rise);
    });
}

Action scale_to(Seconds time, double scale)
{
    return scale_to(time, {scale, scale});
}

Action scale_to(Seconds time, Vec2 scale)
{
    return glide(time, scale, &Node::scale, [](Node& node, Vec2 value) { node.set_scale(value); });
}

Action rotate_to(Seconds time, double degrees)
{
    return tween(time, [=](Node& start) -> Change {
        // Rewrites the start as an equal angle at most 180 from the goal: from 350 to 10, the
        // remainder of -340 is 20, so it turns from -10 to 10.
        const double from = degrees - std::remainder(degrees - start.rotation(), 360);
        return [=](Node& node, double share, double) { node.set_rotation(blend(from, degrees, share)); };
    });
}

Action rotate_by(Seconds time, double degrees)
{
    return relative(time, [=](Node& node, double share, double before) {
        node.set_rotation(node.rotation() + degrees * (share - before));
    });
}

Action fade_to(Seconds time, int opacity)
{
    return glide<double>(time, opacity, &Node::opacity, &Node::set_opacity);
}

Action fade_in(Seconds time)
{
    return fade_to(time, 255);
}

Action fade_out(Seconds time)
{
    return fade_to(time, 0);
}

Action tint_to(Seconds time, Colour colour)
{
    return tween(time, [=](Node& start) -> Change {
        return [=, from = start.colour()](Node& node, double share, double) {
            const auto mix = [=](double a, double b) {
                // Back easings leave the range, and casting such a double would be undefined: 200
                // to 255 at 1.1 gives 260.5, held at 255.
                return static_cast<std::uint8_t>(std::clamp(blend(a, b, share), 0.0, 255.0));
            };
            node.set_colour({mix(from.r, colour.r), mix(from.g, colour.g), mix(from.b, colour.b)});
        };
    });
}

Action blink(Seconds time, int blinks)
{
    return tween(time, [=](Node& start) -> Change {
        return [=, was_visible = start.visible()](Node& node, double share, double) {
            // Each blink is hidden first, then shown. At 1 the remainder would be 0 and leave the
            // node hidden, so the old state is put back.
            node.set_visible(share == 1 ? was_visible : std::fmod(share * blinks, 1.0) >= 0.5);
        };
    });
}

Action progress_to(Seconds time, double percent)
{
    // The getter runs first and throws std::bad_cast for anything but a Bar, which is what the
    // setter's static_cast rests on.
    return glide(
        time, percent, [](Node& node) { return dynamic_cast<Bar&>(node).percent(); },
        [](Node& node, double value) { static_cast<Bar&>(node).set_percent(value); });
}

Action wait(Seconds time)
{
    return tween(time, {});
}

Action place(Vec2 position)
{
    return instant([=](Node& node) { node.set_position(position); });
}

Action show()
{
    return instant([](Node& node) { node.set_visible(true); });
}

Action hide()
{
    return instant([](Node& node) { node.set_visible(false); });
}

Action remove_self()
{
    return instant([](Node& node) { node.remove(); });
}

Action call(Callback callback)
{
    return instant([=](Node&) { callback(); });
}

Action sound(std::string file)
{
    return call([=] { audio().play(file); });
}

Action take_picture(std::string file)
{
    return instant([=](Node& node) { dynamic_cast<Sprite&>(node).set_picture(file); });
}

// Every picture is followed by a wait, the last too: three files at 0.1 make six steps and last
// 0.3.
Action animate(const std::vector<std::string>& files, Seconds frame_time)
{
    std::vector<Action> steps;
    for (const std::string& file : files)
        steps.insert(steps.end(), {take_picture(file), wait(frame_time)});
    return sequence(std::move(steps));
}

Action sequence(std::vector<Action> steps)
{
    return rounds_of(std::move(steps), 1);
}

Action spawn(std::vector<Action> together)
{
    if (together.empty())
        return wait(0);
    return {std::ranges::max(together, {}, &Action::duration).duration(),
            [=](const Action::Easing& easing) { return std::make_unique<Spawn>(together, easing); }};
}

Action repeat(int times, Action action)
{
    return rounds_of({std::move(action)}, times);
}

Action ease_in(Action action, double rate)
{
    return eased(std::move(action), [=](double share) { return std::pow(share, rate); });
}

Action ease_out(Action action, double rate)
{
    return eased(std::move(action), [=](double share) { return std::pow(share, 1 / rate); });
}

Action back_in(Action action)
{
    return eased(std::move(action), overshoot);
}

Action back_out(Action action)
{
    // The same curve turned round: it passes 1 and settles back, as at 0.5, which gives about
    // 1.088.
    return eased(std::move(action), [](double share) { return 1 - overshoot(1 - share); });
}

} // namespace tindrel
