/*
 * Does the box and matrix arithmetic behind placing, drawing and hit tests. `placing` builds one
 * node's matrix, multiplication chains matrices through the tree, and `inverse` leads back from
 * the screen. Nothing here keeps state.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace tindrel {

Rect Rect::joined(const Rect& other) const
{
    if (empty() || other.empty())
        return empty() ? other : *this;
    const double left = std::min(x, other.x);
    const double bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

double Rect::distance_to(Vec2 point) const
{
    return std::hypot(std::max({x - point.x, 0.0, point.x - right()}), std::max({y - point.y, 0.0, point.y - top()}));
}

double distance_to_segment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 way = to - from;
    const Vec2 off = point - from;
    const double length_squared = way.x * way.x + way.y * way.y;
    // A segment of no length would divide 0 by 0. The clamp keeps the nearest point between the
    // two ends.
    const double along =
        length_squared == 0 ? 0 : std::clamp((off.x * way.x + off.y * way.y) / length_squared, 0.0, 1.0);
    return (point - (from + way * along)).length();
}

Transform Transform::placing(Vec2 pivot, Vec2 scale, double rotation, Vec2 position)
{
    const double radians = rotation * std::numbers::pi / 180;
    const double sine = rotation == 0 ? 0 : std::sin(radians);
    const double cosine = rotation == 0 ? 1 : std::cos(radians);
    Transform result{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, {}};
    // The shift is still zero here, so this call applies scale and turn alone.
    result.shift = position - result(pivot);
    return result;
}

Rect Transform::operator()(const Rect& box) const
{
    // Absolute values give the upright box around the turned one: at 90 degrees and scale 1, 40 by
    // 10 becomes 10 by 40.
    const Size size{std::abs(a) * box.width + std::abs(c) * box.height,
                    std::abs(b) * box.width + std::abs(d) * box.height};
    return Rect::around((*this)(box.middle()), size);
}

Transform Transform::operator*(const Transform& first) const
{
    return {a * first.a + c * first.b, b * first.a + d * first.b, a * first.c + c * first.d, b * first.c + d * first.d,
            (*this)(first.shift)};
}

Transform Transform::inverse() const
{
    const double determinant = a * d - b * c;
    // Comparisons with NaN are false, which is how `contains` comes to refuse these points.
    const double factor = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    Transform result{d * factor, -b * factor, -c * factor, a * factor, {}};
    result.shift = -result(shift);
    return result;
}

} // namespace tindrel
