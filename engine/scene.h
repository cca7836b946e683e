// The root of one screen's nodes. It lets time pass for them and hands them their input.
#pragma once

#include "engine/node.h"

namespace tindrel {

class Scene final : public Node
{
public:
    explicit Scene(std::string_view name) { set_name(name); }

    // The switch is the scene's own, so a lock cannot outlive it.
    void set_input(bool on) { input_ = on; }
    bool input() const { return input_; }
    // Turns input off, and calls `unlock` after that time, in place of any earlier lock's.
    void lock_input(Seconds time, Callback unlock);
    // It has been asked to give way to another scene, and may still be running while it fades out.
    bool leaving() const { return leaving_; }

private:
    friend class Director;

    void arrive();
    void advance(Seconds time);
    void run_jobs(Seconds time);
    void gather_jobs(Node& node);
    void render(DrawList& list) const { draw_tree(list, {}); }

    template <class Wanted>
    std::vector<Node*> front_to_back(Wanted wanted);
    void begin_touch(Vec2 point);
    void move_touch(Vec2 point);
    void lift_touch(std::optional<Vec2> point);
    void interrupt_touch();
    void end_lifted_touch();
    void release_key(Key key);

    enum class Finger
    {
        none,
        down,
        lifted,
    };

    std::vector<Job*> running_;
    Touch current_touch_;
    Finger finger_ = Finger::none;
    bool input_ = true;
    bool leaving_ = false;
};

using ScenePtr = std::unique_ptr<Scene>;
using SceneMaker = std::function<ScenePtr()>;

// A scene that holds one built layer, or none if the build fails.
template <class Content, class... Arguments>
ScenePtr make_scene(std::string_view name, Arguments&&... arguments)
{
    auto scene = std::make_unique<Scene>(name);
    scene->add<Content>(0, std::forward<Arguments>(arguments)...);
    return scene;
}

} // namespace tindrel
