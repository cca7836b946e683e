// Runs the frames: it keeps the stack of scenes, fades between them, and passes the host's input to the top one.
#pragma once

#include "engine/scene.h"

namespace tindrel {

class Director final
{
public:
    // For the game

    void set_design_size(Size size) { list_.design = size; }
    Size design_size() const { return list_.design; }
    void set_frame_interval(Seconds interval) { frame_interval_ = interval; }
    void stop_frames() { stopped_ = true; }
    void start_frames() { stopped_ = false; }

    // A change begins when the frame's call-backs are over. One asked for while another is under way is ignored.
    void replace(SceneMaker next, Seconds fade = 0) { ask({Kind::replace, std::move(next), fade}); }
    // Also lets go of the scenes that the running one covers.
    void replace_all(SceneMaker next, Seconds fade = 0) { ask({Kind::replace_all, std::move(next), fade}); }
    void push(SceneMaker next, Seconds fade = 0) { ask({Kind::push, std::move(next), fade}); }
    void pop();
    // Sets the first scene, in place of any that was set before.
    void run(SceneMaker first) { asked_ = {Kind::replace_all, std::move(first), 0}; }
    void quit() { quit_ = true; }

    // The top of the stack: during a fade, the scene that arrives.
    Scene* running_scene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool changing() const { return asked_ || outgoing_; }
    // A touch would be delivered.
    bool takes_input() const;
    bool save_screen(Size pixels, const std::string& path);

    // For the host. Points are in design units, and input waits for the next frame.

    void touch_down(std::int64_t finger, Vec2 point) { events_.push_back({Event::down, finger, point}); }
    void touch_move(std::int64_t finger, Vec2 point);
    void touch_up(std::int64_t finger, Vec2 point) { events_.push_back({Event::up, finger, point}); }
    void key_released(Key key) { events_.push_back({Event::key, 0, {}, key}); }
    void frame(Seconds time);
    const DrawList& draw_list();
    Seconds frame_interval() const { return frame_interval_; }
    bool frames_stopped() const { return stopped_; }
    bool has_quit() const { return quit_; }

private:
    enum class Kind
    {
        replace,
        replace_all,
        push,
        pop,
    };

    struct Change
    {
        Kind kind;
        SceneMaker next;
        Seconds fade;
    };

    struct Event
    {
        enum
        {
            down,
            move,
            up,
            key
        } kind;
        std::int64_t finger;
        Vec2 point;
        Key released = Key::other;
    };

    void ask(Change change);
    void begin_change();
    void end_change();
    void deliver_input();
    void lift_finger(std::optional<Vec2> point);

    std::vector<ScenePtr> stack_;
    std::optional<Change> asked_;
    Scene* outgoing_ = nullptr;
    ScenePtr replaced_; // owns the outgoing scene, unless that stays on the stack
    Seconds fade_ = 0;
    Seconds faded_ = 0;

    std::vector<Event> events_;
    std::optional<std::int64_t> finger_;

    DrawList list_;
    Seconds frame_interval_ = 1.0 / 60;
    bool stopped_ = false;
    bool quit_ = false;
};

} // namespace tindrel
