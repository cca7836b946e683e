// Actions: values that say how a node changes over time. One action may run on many nodes, and many times.
#pragma once

#include "engine/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tindrel {

class Node;

using Callback = std::function<void()>;

// An action under way. Time passes for all of a scene's actions together, up to the moment that the next one is due.
class Progress
{
public:
    virtual ~Progress() = default;

    // The time until its current step ends.
    virtual Seconds due() const = 0;
    virtual void pass(Node& node, Seconds time) = 0;
    // Ends the step that is due. True when it was the last.
    virtual bool fire(Node& node) = 0;
};

class Action
{
public:
    using Easing = std::function<double(double)>;
    using Starter = std::function<std::unique_ptr<Progress>(const Easing&)>;

    Action(Seconds duration, Starter starter);

    Seconds duration() const { return duration_; }
    std::unique_ptr<Progress> start(const Easing& easing = {}) const { return (*starter_)(easing); }

private:
    Seconds duration_;
    std::shared_ptr<const Starter> starter_;
};

inline constexpr int endless = -1;

Action move_to(Seconds time, Vec2 position);
Action move_by(Seconds time, Vec2 shift);
Action jump_to(Seconds time, Vec2 position, double height, int jumps = 1);
Action jump_by(Seconds time, Vec2 shift, double height, int jumps = 1);
Action scale_to(Seconds time, double scale);
Action scale_to(Seconds time, Vec2 scale);
Action rotate_to(Seconds time, double degrees); // the shorter way round
Action rotate_by(Seconds time, double degrees);
Action fade_to(Seconds time, int opacity);
Action fade_in(Seconds time);
Action fade_out(Seconds time);
Action tint_to(Seconds time, Colour colour);
Action blink(Seconds time, int blinks);
Action progress_to(Seconds time, double percent); // for a Bar
Action wait(Seconds time);

Action place(Vec2 position);
Action show();
Action hide();
Action remove_self();
Action call(Callback callback);
Action sound(std::string file);
Action take_picture(std::string file); // for a Sprite
// Shows each picture for `frame_time`, and leaves the last.
Action animate(const std::vector<std::string>& files, Seconds frame_time);

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> together);
Action repeat(int times, Action action); // or `endless`

template <class... More>
Action sequence(Action first, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action spawn(Action first, More... more)
{
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... Steps>
Action forever(Steps... steps)
{
    return repeat(endless, sequence(std::move(steps)...));
}

// An easing bends each timed step of the action. A rate of 1 is an even speed.
Action ease_in(Action action, double rate);
Action ease_out(Action action, double rate);
Action back_in(Action action);
Action back_out(Action action);

} // namespace tindrel
