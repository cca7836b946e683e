/*
 * Draws a picture, or the part that drawn_part picks, and answers whether a point hits a drawn
 * pixel of it. Every change of picture goes through show_picture, which keeps the node's size
 * equal to the picture's.
 */
#include "engine/sprite.h"

#include "engine/runtime.h"

#include <algorithm>

namespace tindrel {

void Sprite::set_picture(const std::string& file)
{
    file_ = file;
    show_picture(file.empty() ? nullptr : assets().picture(file));
}

void Sprite::show_picture(PicturePtr picture)
{
    picture_ = std::move(picture);
    set_size(picture_ ? picture_->size : Size{});
}

void Sprite::draw(DrawList& list, const Transform& to_screen) const
{
    if (!picture_)
        return;
    // Sends x to width - x, so 30 in a picture 100 wide lands on 70. is_drawn_under undoes this
    // before it looks up the pixel.
    const Transform mirror{-1, 0, 0, 1, {size().width, 0}};
    const Rect part = drawn_part();
    list.add(picture_.get(), part, part, flipped_ ? to_screen * mirror : to_screen, colour(), opacity());
}

bool Sprite::is_drawn_under(Vec2 screen_point) const
{
    if (!picture_ || !is_under(screen_point))
        return false;
    Vec2 pixel = from_screen(screen_point);
    if (!drawn_part().contains(pixel))
        return false;
    if (flipped_)
        pixel.x = size().width - pixel.x;
    return picture_->is_drawn_at(pixel);
}

void Bar::set_percent(double percent)
{
    percent_ = std::clamp(percent, 0.0, 100.0);
}

Rect Bar::drawn_part() const
{
    // At 25 percent, a bar 200 high shows 50: from y 0, or from y 150 when it fills downwards.
    const double height = size().height * percent_ / 100;
    return {0, from_top_ ? size().height - height : 0, size().width, height};
}

void Label::set_text(const std::string& text)
{
    text_ = text;
    PicturePtr picture = text.empty() ? nullptr : view().render_text(text, assets().path(style_.font), style_);
    if (!picture && !text.empty())
        assets().report_missing(style_.font);
    show_picture(std::move(picture));
}

} // namespace tindrel
