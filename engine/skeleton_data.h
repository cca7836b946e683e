// What a skeleton's ".json" and ".atlas" files hold (assets/README.md).
#pragma once

#include "engine/devices.h"

#include <map>

namespace tindrel {

struct SkeletonData
{
    static constexpr int none = -1;

    struct Region
    {
        Rect on_page; // pixels from the page's bottom-left corner
        Rect at_rest;
    };

    struct Bone
    {
        int parent;
        Vec2 pivot;
    };

    struct Slot
    {
        std::string name;
        int bone;
        int region;
        int coloured_by; // itself, or the slot that it follows
        Colour colour;
        double alpha;
    };

    template <class Value>
    struct Key
    {
        Seconds time;
        Value value;
    };

    struct BoneKeys
    {
        int bone;
        std::vector<Key<double>> rotate;
        std::vector<Key<Vec2>> move;
        std::vector<Key<Vec2>> scale;
    };

    struct SlotKeys
    {
        int slot;
        std::vector<Key<int>> regions;
    };

    struct Animation
    {
        Seconds duration;
        std::vector<BoneKeys> bones;
        std::vector<SlotKeys> slots;
    };

    // Gives an empty skeleton, and reports the file, when one of the two is missing or damaged.
    static SkeletonData load(const std::string& json_file, const std::string& atlas_file);

    PicturePtr page;
    std::vector<Region> regions;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;
};

} // namespace tindrel
