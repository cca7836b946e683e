/*
 * Turns boxes into screen quads, leaving out those that would not show, and gives the host's sound
 * device and observer their default behaviour.
 */
#include "engine/devices.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace tindrel {
namespace {

// Only a damaged file makes a quad this large, and its corners would overflow a rasteriser's whole numbers.
constexpr double largest_quad = 30000;

} // namespace

// `opacity` must not exceed 255, as the cast keeps only the low eight bits: 256 would become 0.
void DrawList::add(const Picture* picture, const Rect& part, const Rect& box, const Transform& to_screen, Colour colour,
                   int opacity)
{
    const Rect covered = to_screen(box);
    if (opacity <= 0 || !covered.meets({0, 0, design.width, design.height}) ||
        std::max(covered.width, covered.height) > largest_quad)
        return;
    quads.push_back({picture,
                     {to_screen(box.origin()), to_screen(Vec2{box.right(), box.y}),
                      to_screen(Vec2{box.right(), box.top()}), to_screen(Vec2{box.x, box.top()})},
                     part,
                     colour,
                     static_cast<std::uint8_t>(opacity)});
}

bool SoundDevice::preload(const std::string& path)
{
    std::error_code error;
    // With an error code the check answers false instead of throwing. It looks only at whether the
    // file exists, not at its content.
    return std::filesystem::is_regular_file(path, error);
}

void Observer::on_log(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace tindrel
