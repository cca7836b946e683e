/*
 * Reads a particle system from an XML property list and runs it frame by frame. The constructor
 * loads the settings. Each `tick` then ages the living, makes those that have fallen due and drops
 * the dead, and `draw` works out place, size and opacity from a particle's age and the values
 * drawn at its birth. No particle is born without a picture, and `draw` relies on that.
 */
#include "engine/particles.h"

#include "engine/runtime.h"

#include <algorithm>
#include <numbers>
#include <pugixml.hpp>

namespace tindrel {
namespace {

// Bounds that no real file comes near, and that keep a damaged one from eating the frame.
constexpr double largest_number = 1e5;
constexpr double most_particles = 2000;

// Reads a property list's dictionary, and remembers whether all that was asked for made sense.
struct Properties
{
    pugi::xml_node dictionary;
    bool valid = true;

    pugi::xml_node operator[](std::string_view key) const
    {
        // The value is the node right after its key. A missing key gives an empty node, and `read`
        // then leaves the default.
        for (const pugi::xml_node each : dictionary.children("key"))
            if (each.child_value() == key)
                return each.next_sibling();
        return {};
    }

    double number(pugi::xml_node node)
    {
        const double value = node.text().as_double(NAN);
        // NaN stands for a missing number and fails this comparison too, so a pair with one entry
        // makes the whole list invalid.
        valid &= std::abs(value) <= largest_number;
        return value;
    }

    void read(std::string_view key, double& value)
    {
        if (const auto node = (*this)[key])
            value = number(node);
    }

    void read(std::string_view key, Vec2& value)
    {
        if (const auto node = (*this)[key])
            value = {number(node.first_child()), number(node.first_child().next_sibling())};
    }
};

Colour colour_from(const char* text)
{
    // Skips a leading #: "#FF8000" gives 255, 128, 0.
    const unsigned long rgb = std::strtoul(text + (*text == '#'), nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

double within(Vec2 range)
{
    return scatter().real(range.x, range.y);
}

} // namespace

Particles::Particles(const std::string& file) : file_(file)
{
    if (!load(assets().text(file).value_or(""))) {
        assets().report_missing(file);
        // A failed load may have filled in half the settings. With a duration of 0, emission ends
        // on the first tick and owes nothing.
        settings_ = {};
        settings_.duration = 0;
    }
}

bool Particles::load(const std::string& text)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return false;
    Properties list{document.child("plist").child("dict")};
    list.read("duration", settings_.duration);
    list.read("rate", settings_.rate);
    list.read("most", settings_.most);
    list.read("growth", settings_.growth);
    list.read("area", settings_.area);
    list.read("offset", settings_.offset);
    list.read("gravity", settings_.gravity);
    list.read("speed", settings_.speed);
    list.read("turn", settings_.turn);
    list.read("spin", settings_.spin);
    list.read("life", settings_.life);
    list.read("angle", settings_.angle);
    list.read("size", settings_.size);
    list.read("opacity", settings_.opacity);
    for (const pugi::xml_node colour : list["colours"].children())
        settings_.colours.push_back(colour_from(colour.child_value()));
    // `emit` picks a random index, so the list must hold at least one colour.
    if (settings_.colours.empty())
        settings_.colours.push_back(white);

    const std::string texture = list["texture"].child_value();
    // `tick` divides by the rate, so it must be above 0.
    if (!list.valid || texture.empty() || settings_.rate <= 0 || settings_.most > most_particles)
        return false;
    picture_ = assets().picture(texture);
    return true;
}

void Particles::restart()
{
    emitting_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void Particles::emit(Seconds age, Vec2 birthplace)
{
    const Settings& s = settings_;
    const double direction = within(s.angle) * std::numbers::pi / 180;
    const Vec2 spread{within({-0.5, 0.5}) * s.area.x, within({-0.5, 0.5}) * s.area.y};
    alive_.push_back({birthplace, s.offset + spread, Vec2{std::cos(direction), std::sin(direction)} * within(s.speed),
                      age, within(s.life), within(s.size), within(s.turn), within(s.spin),
                      s.colours[scatter().between(0, static_cast<int>(s.colours.size()) - 1)]});
}

void Particles::tick(Seconds time)
{
    // The living age before the new ones are made, as those start with their own age.
    for (Particle& particle : alive_)
        particle.age += time;

    if (emitting_) {
        const bool ends = duration() >= 0 && elapsed_ + time >= duration();
        // The last frame counts only up to the end. At rate 20, a frame of 0.125 seconds owes 2.5:
        // two are born, aged 0.075 and 0.025, and 0.5 is carried over. Births beyond `most` are
        // dropped, not saved up.
        owed_ += settings_.rate * (ends ? duration() - elapsed_ : time);
        elapsed_ += time;
        emitting_ = !ends;
        const Vec2 birthplace = to_screen().shift;
        // Each is as old as the time since it fell due, so that a stream is even at any frame rate.
        for (; owed_ >= 1; --owed_)
            if (picture_ && static_cast<double>(alive_.size()) < settings_.most)
                emit((owed_ - 1) / settings_.rate, birthplace);
    }
    // Coming last, this also drops newborns already past their life. So `draw` meets only ages
    // below a life that is above 0, and its division holds.
    std::erase_if(alive_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::draw(DrawList& list, const Transform& to_screen) const
{
    Transform space = to_screen;
    for (const Particle& particle : alive_) {
        const Rect whole{0, 0, picture_->size.width, picture_->size.height};
        const Seconds age = particle.age;
        const double share = age / particle.life;
        // `size` is the width at birth: 32 on a picture 64 wide gives 0.5, and a growth of 3
        // doubles that at half its life.
        const double scale = particle.size * std::lerp(1.0, settings_.growth, share) / whole.width;
        const double alpha = std::clamp(std::lerp(settings_.opacity.x, settings_.opacity.y, share), 0.0, 1.0);
        const Vec2 position = particle.start + particle.velocity * age + settings_.gravity * (age * age / 2);
        // Only the shift is replaced, so the system's current scale and turn still act on
        // particles left behind.
        if (!grouped_)
            space.shift = particle.birthplace;
        list.add(picture_.get(), whole, whole,
                 space *
                     Transform::placing(whole.middle(), {scale, scale}, particle.turn + particle.spin * age, position),
                 particle.colour, static_cast<int>(alpha * opacity()));
    }
}

} // namespace tindrel
