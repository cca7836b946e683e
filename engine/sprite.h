// Nodes that show one picture: all of it, a part that grows with a percentage, or a line of text.
#pragma once

#include "engine/node.h"

namespace tindrel {

class Sprite : public Node
{
public:
    Sprite() = default;
    explicit Sprite(const std::string& file) { set_picture(file); }

    // The picture gives the sprite its size. One that is missing leaves it empty.
    void set_picture(const std::string& file);
    const std::string& file() const { return file_; }
    // Mirrors the picture left to right, but not the children.
    void set_flipped(bool flipped) { flipped_ = flipped; }
    bool is_drawn_under(Vec2 screen_point) const override;

protected:
    void draw(DrawList& list, const Transform& to_screen) const override;
    // The part of the picture that is drawn.
    virtual Rect drawn_part() const { return extent(); }
    void show_picture(PicturePtr picture);

private:
    PicturePtr picture_;
    std::string file_;
    bool flipped_ = false;
};

// A vertical bar timer.
class Bar final : public Sprite
{
public:
    using Sprite::Sprite;

    double percent() const { return percent_; }
    // Clamped to 0..100.
    void set_percent(double percent);
    // It fills upwards unless told otherwise.
    void fill_downwards() { from_top_ = true; }

private:
    Rect drawn_part() const override;

    double percent_ = 0;
    bool from_top_ = false;
};

class Label final : public Sprite
{
public:
    Label(const std::string& text, TextStyle style) : style_(std::move(style)) { set_text(text); }

    const std::string& text() const { return text_; }
    void set_text(const std::string& text);

private:
    TextStyle style_;
    std::string text_;
};

} // namespace tindrel
