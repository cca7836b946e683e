// Points, boxes, colours and the transforms between the nodes' spaces. The origin is bottom left and y points up.
#pragma once

#include <cmath>
#include <cstdint>

namespace tindrel {

using Seconds = double;

struct Vec2
{
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(auto x_, auto y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
};

struct Size
{
    double width = 0;
    double height = 0;

    constexpr Vec2 middle() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

// An axis-aligned box. An empty one contains nothing and meets nothing.
struct Rect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Vec2 middle, Size size)
    {
        return {middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 middle() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    constexpr bool contains(Vec2 point) const
    {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    constexpr bool meets(const Rect& other) const
    {
        return !empty() && !other.empty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }

    Rect joined(const Rect& other) const;
    // 0 inside it.
    double distance_to(Vec2 point) const;
};

// From a point to the nearest point of the line between two others.
double distance_to_segment(Vec2 point, Vec2 from, Vec2 to);

struct Colour
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};

// Takes (x, y) to (a x + c y, b x + d y) + shift.
struct Transform
{
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    Vec2 shift;

    // Scales and turns (degrees, clockwise) about `pivot`, and then puts the pivot at `position`.
    static Transform placing(Vec2 pivot, Vec2 scale, double rotation, Vec2 position);

    Vec2 operator()(Vec2 point) const { return Vec2{a * point.x + c * point.y, b * point.x + d * point.y} + shift; }
    Rect operator()(const Rect& box) const;
    Transform operator*(const Transform& first) const;
    // What was scaled to nothing has no inverse: it gives points that no box contains.
    Transform inverse() const;
};

} // namespace tindrel
