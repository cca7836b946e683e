#include "engine/devices.h"

#include <cstdio>
#include <filesystem>

namespace tindrel {

void DrawList::add(const Picture* picture, const Rect& part, const Rect& box, const Transform& to_screen, Colour colour,
                   int opacity)
{
    if (opacity <= 0 || !to_screen(box).meets({0, 0, design.width, design.height}))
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
    return std::filesystem::is_regular_file(path, error);
}

void Observer::on_log(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace tindrel
