// The scene graph: nodes that own their children, and carry their own actions, schedules and listeners.
#pragma once

#include "engine/action.h"
#include "engine/devices.h"

#include <optional>
#include <string_view>

namespace tindrel {

class Scene;

// Points on the screen, in design units.
struct Touch
{
    Vec2 point;
    Vec2 previous;
    // It ends with the finger still down: another finger has taken over, or the scene was covered.
    bool interrupted = false;
};

struct TouchListener
{
    // Answers true to keep the touch from the listeners behind.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
};

enum class Key
{
    other = 0,
    back = 6,
};

inline constexpr int no_tag = -1;

class Node
{
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    // Makes a child, and builds it once it is in the tree. Gives null if its build fails.
    template <class Child, class... Arguments>
    Child* add(int z = 0, Arguments&&... arguments)
    {
        return static_cast<Child*>(build_child(std::make_unique<Child>(std::forward<Arguments>(arguments)...), z));
    }

    // Its actions, schedules and listeners end at once. The object itself lasts to the end of the frame.
    void remove();
    // Keeps its position, read in the new parent's space, and its actions.
    void set_parent(Node& parent, int z = 0);
    Node* parent() const { return parent_; }
    Scene& scene();
    // In drawing order.
    std::vector<Node*> children() const;
    Node* child_with_tag(int tag) const;
    int z() const { return z_; }
    void set_z(int z);

    // Place and looks

    Vec2 position() const { return position_; }
    void set_position(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale) { scale_ = scale; }
    void set_scale(double scale) { scale_ = {scale, scale}; }
    double rotation() const { return rotation_; }
    void set_rotation(double degrees) { rotation_ = degrees; }
    Vec2 anchor() const { return anchor_; }
    void set_anchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    bool visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    // It and all its parents are visible.
    bool shown() const { return visible_ && (!parent_ || parent_->shown()); }
    int opacity() const { return opacity_; }
    // Cut to a whole number from 0 to 255.
    void set_opacity(double opacity);
    Colour colour() const { return colour_; }
    void set_colour(Colour colour) { colour_ = colour; }
    int tag() const { return tag_; }
    void set_tag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void set_name(std::string_view name) { name_ = name; }

    // Spaces

    virtual Transform to_parent() const;
    Transform to_screen() const;
    Vec2 from_screen(Vec2 point) const { return to_screen().inverse()(point); }
    // In the parent's space, whether or not the node is shown.
    Rect box() const { return to_parent()(extent()); }
    Rect screen_box() const { return to_screen()(extent()); }
    // Whether a point of the screen lies in its box.
    bool is_under(Vec2 screen_point) const;
    // Whether what it shows of itself, not of its children, is drawn at that point: a picture's margins are not.
    // Shown or not, as for its box. Without a picture of its own, its box is what it shows.
    virtual bool is_drawn_under(Vec2 screen_point) const { return is_under(screen_point); }
    Vec2 position_in(const Node& space) const;
    Rect box_in(const Node& space) const;

    // Time

    void run(const Action& action);
    // Runs the steps one after the other.
    template <class... More>
    void run(const Action& first, const Action& second, const More&... more)
    {
        run(sequence(first, second, more...));
    }
    void stop_actions();
    // It runs an action of its own.
    bool busy() const;

    // Asking for a pending key again restarts it. With no delay it runs on the next frame.
    void schedule(std::string_view key, Seconds delay, Callback callback);
    // The first call comes after `delay`, or else after one interval. With no interval it runs once a frame.
    void schedule_every(std::string_view key, Seconds interval, Callback callback, int times = endless,
                        std::optional<Seconds> delay = {});
    void unschedule(std::string_view key);
    bool is_scheduled(std::string_view key) const;

    // The same for a member function of the node's own class, which is then its own key.
    template <class Self>
    void schedule(Seconds delay, void (Self::*member)())
    {
        schedule(key_of(member), delay, bound(member));
    }
    template <class Self>
    void schedule_every(Seconds interval, void (Self::*member)(), int times = endless,
                        std::optional<Seconds> delay = {})
    {
        schedule_every(key_of(member), interval, bound(member), times, delay);
    }
    template <class Self>
    void unschedule(void (Self::*member)())
    {
        unschedule(key_of(member));
    }

    // Called once a frame, after the actions. An empty function stops it.
    void on_update(std::function<void(Seconds)> update) { update_ = shared(std::move(update)); }

    // Input

    void on_touch(TouchListener listener) { touch_ = std::make_shared<TouchListener>(std::move(listener)); }
    void on_key_released(std::function<void(Key)> listener) { key_ = shared(std::move(listener)); }

    // Visits it and all below it in drawing order. The visitor must not change the tree.
    void visit(const std::function<void(Node&)>& visitor);

protected:
    virtual bool init() { return true; }
    // What it covers, in its own space.
    virtual Rect extent() const { return {0, 0, size_.width, size_.height}; }
    // Time passes for what it shows by itself. Must not change the tree.
    virtual void tick(Seconds) {}
    virtual void draw(DrawList&, const Transform& /*to_screen*/) const {}
    void set_size(Size size) { size_ = size; }

private:
    friend class Scene;

    // An action under way or, when it has a key, a schedule.
    struct Job
    {
        Node* node;
        std::string key;
        std::unique_ptr<Progress> progress;
        std::uint64_t serial;
        bool waits_for_next_frame = false;
        bool ended = false;
    };

    template <class Self>
    static std::string key_of(void (Self::*member)())
    {
        return {reinterpret_cast<const char*>(&member), sizeof member};
    }
    template <class Self>
    Callback bound(void (Self::*member)())
    {
        return [self = static_cast<Self*>(this), member] { (self->*member)(); };
    }

    // Whoever calls a listener holds a share of it, for it may replace itself.
    template <class Function>
    static std::shared_ptr<Function> shared(Function function)
    {
        return function ? std::make_shared<Function>(std::move(function)) : nullptr;
    }

    Node* build_child(std::unique_ptr<Node> child, int z);
    void insert(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> detach();
    Job& start(std::string_view key, const Action& action);
    void schedule_each_frame(const std::string& key, Seconds delay, const Callback& callback, int times);
    void end_jobs(std::string_view key);
    bool has_job(std::string_view key) const;
    void draw_tree(DrawList& list, const Transform& parent_to_screen) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<std::unique_ptr<Job>> jobs_;
    std::shared_ptr<std::function<void(Seconds)>> update_;
    std::shared_ptr<TouchListener> touch_;
    std::shared_ptr<std::function<void(Key)>> key_;
    bool holds_touch_ = false;
    bool gone_ = false;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5, 0.5};
    Size size_;
    double rotation_ = 0;
    int z_ = 0;
    int tag_ = no_tag;
    int opacity_ = 255;
    Colour colour_;
    bool visible_ = true;
    std::string name_;
};

// As large as the design space, and placed by its bottom-left corner: its anchor is only the pivot of its scale.
class Layer : public Node
{
public:
    Layer();

    Transform to_parent() const override;
};

} // namespace tindrel
