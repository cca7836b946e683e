/*
 * Keeps the tree of nodes and turns their actions and schedules into jobs. Each child list stays
 * sorted by z, which drawing and visiting rely on, and transforms are multiplied up through the
 * parents to reach the screen. Removal and the ending of jobs set marks and move ownership but
 * destroy nothing, so a call-back may remove its own node or end its own job while it runs.
 */
#include "engine/node.h"

#include "engine/runtime.h"

#include <algorithm>

namespace tindrel {
namespace {

// Jobs that are due together run in the order in which they were started.
std::uint64_t last_serial = 0;

} // namespace

Node::Node() = default;
Node::~Node() = default;

Node* Node::build_child(std::unique_ptr<Node> child, int z)
{
    Node* const built = child.get();
    insert(std::move(child), z);
    // The child is already in the tree, so `init` can reach its parent and scene.
    if (built->init())
        return built;
    built->remove();
    return nullptr;
}

void Node::insert(std::unique_ptr<Node> child, int z)
{
    child->parent_ = this;
    child->z_ = z;
    // What joins a removed node counts as removed too.
    if (gone_)
        child->visit([](Node& node) { node.gone_ = true; });
    // `upper_bound` puts it behind its equals: a new 0 among 0, 0, 1 becomes the third.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), std::move(child));
}

// Works only with a parent, and leaves `parent_` as it was: `insert` overwrites it, `remove` does
// not.
std::unique_ptr<Node> Node::detach()
{
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Node::remove()
{
    if (gone_ || !parent_)
        return;
    visit([](Node& node) { node.gone_ = true; });
    parent_->removed_.push_back(detach());
}

void Node::set_parent(Node& parent, int z)
{
    if (!gone_)
        parent.insert(detach(), z);
}

void Node::set_z(int z)
{
    // An unchanged z is skipped, since inserting again would move the node behind its equals in
    // the list.
    if (parent_ && z != z_)
        set_parent(*parent_, z);
}

Scene& Node::scene()
{
    // A root that is not a Scene makes the cast throw `std::bad_cast`.
    return parent_ ? parent_->scene() : dynamic_cast<Scene&>(*this);
}

std::vector<Node*> Node::children() const
{
    std::vector<Node*> result;
    for (const auto& child : children_)
        result.push_back(child.get());
    return result;
}

Node* Node::child_with_tag(int tag) const
{
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::set_opacity(double opacity)
{
    opacity_ = static_cast<int>(std::clamp(opacity, 0.0, 255.0));
}

Transform Node::to_parent() const
{
    return Transform::placing({anchor_.x * size_.width, anchor_.y * size_.height}, scale_, rotation_, position_);
}

Transform Node::to_screen() const
{
    return parent_ ? parent_->to_screen() * to_parent() : to_parent();
}

bool Node::is_under(Vec2 screen_point) const
{
    return box().contains(parent_ ? parent_->from_screen(screen_point) : screen_point);
}

Vec2 Node::position_in(const Node& space) const
{
    return space.from_screen(parent_ ? parent_->to_screen()(position_) : position_);
}

Rect Node::box_in(const Node& space) const
{
    // The combined matrix is applied once. Going by way of the screen box could widen a turned box
    // twice.
    return (space.to_screen().inverse() * to_screen())(extent());
}

Node::Job& Node::start(std::string_view key, const Action& action)
{
    // Each job has its own allocation, so the reference stays good when `jobs_` grows.
    return *jobs_.emplace_back(std::make_unique<Job>(Job{this, std::string(key), action.start(), ++last_serial}));
}

// Jobs are only marked here: the one that is ended may be the one that is calling.
void Node::end_jobs(std::string_view key)
{
    for (const auto& job : jobs_)
        job->ended |= job->key == key;
}

bool Node::has_job(std::string_view key) const
{
    return !gone_ && std::ranges::any_of(jobs_, [&](const auto& job) { return !job->ended && job->key == key; });
}

void Node::run(const Action& action)
{
    start({}, action);
}

void Node::stop_actions()
{
    end_jobs({});
}

bool Node::busy() const
{
    return has_job({});
}

void Node::schedule(std::string_view key, Seconds delay, Callback callback)
{
    unschedule(key);
    const auto once = [this, key = std::string(key), callback = std::move(callback)] {
        // Ending this job first lets the call-back ask for the same key again without losing the
        // new job.
        unschedule(key);
        callback();
    };
    start(key, sequence(wait(delay), call(once))).waits_for_next_frame = delay <= 0;
}

void Node::schedule_every(std::string_view key, Seconds interval, Callback callback, int times,
                          std::optional<Seconds> delay)
{
    unschedule(key);
    if (times == 0)
        return;
    const Seconds first = delay.value_or(interval);
    // Each round copies its action, but what the call-back has captured must carry over.
    const Callback each = [kept = std::make_shared<Callback>(std::move(callback))] { (*kept)(); };
    if (interval <= 0)
        return schedule_each_frame(std::string(key), first, each, times);
    const Action tick = call(each);
    // The first call is the `tick` before this, hence one less: 3 times at interval 2, with no
    // delay given, come at 2, 4 and 6.
    const Action rest = repeat(times < 0 ? endless : times - 1, sequence(wait(interval), tick));
    start(key, sequence(wait(first), tick, rest)).waits_for_next_frame = first <= 0;
}

void Node::schedule_each_frame(const std::string& key, Seconds delay, const Callback& callback, int times)
{
    schedule(key, delay, [=, this] {
        // The next round is booked before the call-back runs, so the call-back can still cancel it
        // by key. A count of 3 goes to 2, then 1, and stops.
        if (times != 1)
            schedule_each_frame(key, 0, callback, std::max(times - 1, endless));
        callback();
    });
}

void Node::unschedule(std::string_view key)
{
    end_jobs(key);
}

bool Node::is_scheduled(std::string_view key) const
{
    return has_job(key);
}

void Node::visit(const std::function<void(Node&)>& visitor)
{
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->visit(visitor);
    visitor(*this);
    for (; child != children_.end(); ++child)
        (*child)->visit(visitor);
}

void Node::draw_tree(DrawList& list, const Transform& parent_to_screen) const
{
    if (!visible_)
        return;
    const Transform own = parent_to_screen * to_parent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->draw_tree(list, own);
    draw(list, own);
    for (; child != children_.end(); ++child)
        (*child)->draw_tree(list, own);
}

Layer::Layer()
{
    set_size(director().design_size());
}

Transform Layer::to_parent() const
{
    // Adding the pivot makes `position` the bottom-left corner while unscaled and unturned. At
    // scale 2, a width of 100 and anchor 0.5, the left edge moves 50 to the left.
    const Vec2 pivot{anchor().x * size().width, anchor().y * size().height};
    return Transform::placing(pivot, scale(), rotation(), position() + pivot);
}

} // namespace tindrel
