// A character made of pictures on bones. Its position, and its children's, count from its root.
#pragma once

#include "engine/node.h"
#include "engine/skeleton_data.h"

namespace tindrel {

class Skeleton final : public Node
{
public:
    Skeleton(const std::string& json_file, const std::string& atlas_file);

    // Replaces what the track plays and has queued, and tells the animation's length. One that is not looped
    // holds its last pose. A missing one is reported, and counts as a second of rest.
    Seconds set_animation(int track, const std::string& name, bool loop);
    // Plays it when what is before it ends, or ends its round.
    void queue_animation(int track, const std::string& name, bool loop);
    void clear_tracks();
    // What the lowest track plays.
    std::string animation() const;

    // A slot that does not exist is skipped.
    void set_slot_alpha(const std::string& slot, double alpha);
    std::vector<std::string> shown_slots() const;
    const std::string& file() const { return file_; }

private:
    struct Entry
    {
        std::string name;
        const SkeletonData::Animation* animation;
        bool loop;
    };

    struct Track
    {
        std::vector<Entry> entries; // the first is playing
        Seconds time = 0;
    };

    struct BonePose
    {
        double rotation = 0;
        Vec2 shift;
        Vec2 scale{1, 1};
    };

    struct Pose
    {
        std::vector<BonePose> bones;
        std::vector<int> regions; // by slot
    };

    Entry entry(const std::string& name, bool loop) const;
    Pose pose() const;
    void begin_blend();
    double alpha(std::size_t slot) const { return data_.slots[data_.slots[slot].coloured_by].alpha; }
    template <class Visitor>
    void for_each_shown_picture(Visitor visitor) const;

    Rect extent() const override;
    void tick(Seconds time) override;
    void draw(DrawList& list, const Transform& to_screen) const override;

    std::string file_;
    SkeletonData data_;
    std::map<int, Track> tracks_;
    std::vector<BonePose> blend_from_;
    Seconds blend_left_ = 0;
};

} // namespace tindrel
