/*
 * Takes one scene through a frame and through its input. advance() runs the due jobs in order of
 * time, then the update call-backs, then the tick of the nodes. Input goes to listeners from front
 * to back, through lists made before the first call, so `gone_` is looked at again just before
 * each listener is called. A touch moves through `finger_` from none to down to lifted, and its
 * end is reported by end_lifted_touch(), not at the lift itself.
 */
#include "engine/scene.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr std::string_view lock_key = "input lock";

// Times this close together are one moment: twelve sixtieths of a second must end a step of 0.2 s.
constexpr Seconds same_moment = 1e-6;
// More steps than this at one moment are actions that start each other with no time between.
constexpr int most_steps_at_once = 2000;

} // namespace

// Does not turn input on again itself; that is left to `unlock`.
void Scene::lock_input(Seconds time, Callback unlock)
{
    input_ = false;
    schedule(lock_key, time, std::move(unlock));
}

void Scene::arrive()
{
    // A lock that is still pending keeps input off, and its `unlock` decides later.
    if (!is_scheduled(lock_key))
        input_ = true;
}

void Scene::advance(Seconds time)
{
    // Jobs that run_jobs() held back in the last frame may run again.
    visit([](Node& node) {
        for (const auto& job : node.jobs_)
            job->waits_for_next_frame = false;
    });
    run_jobs(time);

    for (Node* node : front_to_back([](Node& each) { return each.update_ != nullptr; })) {
        // An earlier call-back may have cleared this one or marked its node gone since the list
        // was made.
        if (const auto update = node->update_; update && !node->gone_)
            (*update)(time);
    }
    visit([time](Node& node) {
        node.tick(time);
        node.removed_.clear();
    });
}

// Goes from one due step to the next, so that every call-back sees the scene as it is at its own moment.
void Scene::run_jobs(Seconds time)
{
    // Gathers afresh on each pass, because a step that fires can start or end other jobs.
    for (int steps_at_once = 0;;) {
        running_.clear();
        gather_jobs(*this);

        Job* first = nullptr;
        Seconds due = 0;
        for (Job* job : running_) {
            const Seconds own = job->progress->due();
            // The earliest wins, and within one moment the lower serial. Serial 3 due in 0.2000005
            // s goes before serial 5 due in 0.2 s.
            if (!first || own < due - same_moment || (own <= due + same_moment && job->serial < first->serial)) {
                first = job;
                due = own;
            }
        }

        const bool fires = first && due <= time + same_moment;
        // With 0.05 s to pass and the first job due in 0.02 s, all running jobs pass 0.02 s, that
        // job fires, and 0.03 s remain for the next round. If nothing fires, they pass all the
        // time that is left.
        if (const Seconds step = fires ? std::min(due, time) : time; step > same_moment) {
            for (Job* job : running_)
                job->progress->pass(*job->node, step);
            time -= step;
            steps_at_once = 0;
        }
        if (!fires)
            return;
        // The count falls back to zero only when time passes, so further jobs due at this same
        // moment are held back as well, while later ones still get their turn.
        if (++steps_at_once > most_steps_at_once)
            first->waits_for_next_frame = true;
        else if (first->progress->fire(*first->node))
            first->ended = true;
    }
}

void Scene::gather_jobs(Node& node)
{
    // Ended jobs are freed here, just after `running_` was emptied, so it keeps no pointer to
    // them.
    std::erase_if(node.jobs_, [](const auto& job) { return job->ended; });
    for (const auto& job : node.jobs_)
        if (!job->waits_for_next_frame)
            running_.push_back(job.get());
    for (const auto& child : node.children_)
        if (!child->jobs_.empty() || !child->children_.empty())
            gather_jobs(*child);
}

template <class Wanted>
std::vector<Node*> Scene::front_to_back(Wanted wanted)
{
    std::vector<Node*> nodes;
    visit([&](Node& node) {
        if (wanted(node))
            nodes.push_back(&node);
    });
    std::ranges::reverse(nodes);
    return nodes;
}

void Scene::begin_touch(Vec2 point)
{
    current_touch_ = {point, point};
    finger_ = Finger::down;
    for (Node* node : front_to_back([](Node& each) { return each.touch_ != nullptr; })) {
        if (node->gone_)
            continue;
        // Set before the listener answers, so one that declines still gets the moves and the end.
        // If A declines and B behind it accepts, both follow the touch, and C behind them hears
        // nothing.
        node->holds_touch_ = true;
        if (const auto listener = node->touch_; listener->began && listener->began(current_touch_))
            return;
    }
}

void Scene::move_touch(Vec2 point)
{
    if (finger_ != Finger::down)
        return;
    current_touch_ = {point, current_touch_.point};
    for (Node* node : front_to_back([](Node& each) { return each.holds_touch_; }))
        if (const auto listener = node->touch_; !node->gone_ && listener->moved)
            listener->moved(current_touch_);
}

void Scene::lift_touch(std::optional<Vec2> point)
{
    if (finger_ != Finger::down)
        return;
    current_touch_ = {point.value_or(current_touch_.point), current_touch_.point};
    finger_ = Finger::lifted;
}

void Scene::interrupt_touch()
{
    if (finger_ != Finger::down)
        return;
    lift_touch({});
    // Must follow lift_touch(), which builds `current_touch_` anew.
    current_touch_.interrupted = true;
}

void Scene::end_lifted_touch()
{
    if (finger_ != Finger::lifted)
        return;
    finger_ = Finger::none;
    for (Node* node : front_to_back([](Node& each) { return each.holds_touch_; })) {
        // Cleared for gone nodes too, though they are not told.
        node->holds_touch_ = false;
        if (const auto listener = node->touch_; !node->gone_ && listener->ended)
            listener->ended(current_touch_);
    }
}

// Unlike a touch, a key goes to all its listeners; none can keep it from the rest.
void Scene::release_key(Key key)
{
    for (Node* node : front_to_back([](Node& each) { return each.key_ != nullptr; }))
        if (const auto listener = node->key_; listener && !node->gone_)
            (*listener)(key);
}

} // namespace tindrel
