// A particle system, read from a property list (assets/README.md). It emits from the moment it is made.
#pragma once

#include "engine/node.h"

namespace tindrel {

class Particles final : public Node
{
public:
    explicit Particles(const std::string& file);

    // Begins its emission afresh.
    void restart();
    // Particles in the air live on.
    void stop() { emitting_ = false; }
    bool emitting() const { return emitting_; }
    // Of its emission; -1 when that has no end.
    Seconds duration() const { return settings_.duration; }
    void set_duration(Seconds duration) { settings_.duration = duration; }
    // Grouped particles move with the system; the others stay where they were born.
    void set_grouped(bool grouped) { grouped_ = grouped; }
    const std::string& file() const { return file_; }

private:
    // A pair that is a range has its least in x and its most in y.
    struct Settings
    {
        Seconds duration = -1;
        double rate = 20;
        double most = 200;
        double growth = 1;
        Vec2 area, offset, gravity, speed, turn, spin;
        Vec2 life{1, 1};
        Vec2 angle{0, 360};
        Vec2 size{32, 32};
        Vec2 opacity{1, 0};
        std::vector<Colour> colours;
    };

    struct Particle
    {
        Vec2 birthplace; // of the system, on the screen
        Vec2 start;
        Vec2 velocity;
        Seconds age;
        Seconds life;
        double size;
        double turn;
        double spin;
        Colour colour;
    };

    bool load(const std::string& text);
    void emit(Seconds age, Vec2 birthplace);
    void tick(Seconds time) override;
    void draw(DrawList& list, const Transform& to_screen) const override;

    std::string file_;
    Settings settings_;
    PicturePtr picture_;
    std::vector<Particle> alive_;
    Seconds elapsed_ = 0;
    double owed_ = 0;
    bool emitting_ = true;
    bool grouped_ = false;
};

} // namespace tindrel
