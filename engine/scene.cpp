#include "engine/scene.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr std::string_view lock_key = "input lock";

// Times this close together are one moment: twelve sixtieths of a second must end a step of 0.2 s.
constexpr Seconds same_moment = 1e-6;

} // namespace

void Scene::lock_input(Seconds time, Callback unlock)
{
    input_ = false;
    schedule(lock_key, time, std::move(unlock));
}

void Scene::arrive()
{
    leaving_ = false;
    if (!is_scheduled(lock_key))
        input_ = true;
}

void Scene::advance(Seconds time)
{
    visit([](Node& node) {
        for (const auto& job : node.jobs_)
            job->waits_for_next_frame = false;
    });
    run_jobs(time);

    for (Node* node : front_to_back([](Node& each) { return each.update_ != nullptr; })) {
        // A copy, for an update may replace itself.
        if (const auto update = node->update_; update && !node->gone_)
            update(time);
    }
    visit([time](Node& node) {
        node.tick(time);
        node.removed_.clear();
    });
}

// Goes from one due step to the next, so that every call-back sees the scene as it is at its own moment.
void Scene::run_jobs(Seconds time)
{
    for (;;) {
        running_.clear();
        gather_jobs(*this);

        Job* first = nullptr;
        Seconds due = 0;
        for (Job* job : running_) {
            const Seconds own = job->progress->due();
            if (!first || own < due - same_moment || (own <= due + same_moment && job->serial < first->serial)) {
                first = job;
                due = own;
            }
        }

        const bool fires = first && due <= time + same_moment;
        if (const Seconds step = fires ? std::min(due, time) : time; step > same_moment) {
            for (Job* job : running_)
                job->progress->pass(*job->node, step);
            time -= step;
        }
        if (!fires)
            return;
        if (first->progress->fire(*first->node))
            first->ended = true;
    }
}

void Scene::gather_jobs(Node& node)
{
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
        node->holds_touch_ = true;
        if (node->touch_->began && node->touch_->began(current_touch_))
            return;
    }
}

void Scene::move_touch(Vec2 point)
{
    if (finger_ != Finger::down)
        return;
    current_touch_ = {point, current_touch_.point};
    for (Node* node : front_to_back([](Node& each) { return each.holds_touch_; }))
        if (!node->gone_ && node->touch_->moved)
            node->touch_->moved(current_touch_);
}

void Scene::lift_touch(std::optional<Vec2> point)
{
    if (finger_ != Finger::down)
        return;
    current_touch_ = {point.value_or(current_touch_.point), current_touch_.point};
    finger_ = Finger::lifted;
}

void Scene::end_lifted_touch()
{
    if (finger_ != Finger::lifted)
        return;
    finger_ = Finger::none;
    for (Node* node : front_to_back([](Node& each) { return each.holds_touch_; })) {
        node->holds_touch_ = false;
        if (!node->gone_ && node->touch_->ended)
            node->touch_->ended(current_touch_);
    }
}

void Scene::release_key(Key key)
{
    for (Node* node : front_to_back([](Node& each) { return each.key_ != nullptr; }))
        if (!node->gone_)
            node->key_(key);
}

} // namespace tindrel
