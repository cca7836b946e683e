/*
 * Plays keyed animations on a tree of bones and draws the pictures that hang on them. `tick` moves
 * each track's time on and steps through its queue; `pose` works out the bones and regions afresh
 * from the tracks whenever it is asked, and `for_each_shown_picture` turns that into transforms
 * for `extent` and `draw`. Before playing entries are replaced, `begin_blend` freezes the bones as
 * they stand, and `pose` fades from there. Each track must hold at least one entry, since its
 * first is read without a check.
 */
#include "engine/skeleton.h"

#include "engine/runtime.h"

#include <algorithm>

namespace tindrel {
namespace {

// The bones glide from one animation into the next, so that nobody twitches.
constexpr Seconds blend_time = 0.15;

// Has no keys, so it leaves bones and regions alone. Its length must not be zero, or the std::fmod
// in `tick` would give NaN for a looped entry.
const SkeletonData::Animation rest{1, {}, {}};

// A straight line from one to the other, with no wrap for rotations: halfway from 350 to 10 is
// 180.
template <class Value>
Value mix(Value from, Value to, double share)
{
    return from + (to - from) * share;
}

// The keys must be in order of time. One exactly at `time` counts as already reached.
template <class Value>
auto first_key_after(const std::vector<SkeletonData::Key<Value>>& keys, Seconds time)
{
    return std::ranges::upper_bound(keys, time, {}, &SkeletonData::Key<Value>::time);
}

// Leaves the value alone without keys, and holds the first or last key's value outside their span.
// Between two keys it eases in and out: from 10 at 1 s to 30 at 3 s, time 1.5 gives a share of
// 0.25, eased to 0.156, so 13.125.
template <class Value>
void apply(const std::vector<SkeletonData::Key<Value>>& keys, Seconds time, Value& value)
{
    if (keys.empty())
        return;
    const auto next = first_key_after(keys, time);
    if (next == keys.begin() || next == keys.end()) {
        value = (next == keys.end() ? keys.back() : keys.front()).value;
        return;
    }
    const auto& last = *(next - 1);
    // The next key is later than `time` and the last one is not, so the divisor is above zero.
    const double share = (time - last.time) / (next->time - last.time);
    value = mix(last.value, next->value, share * share * (3 - 2 * share));
}

} // namespace

Skeleton::Skeleton(const std::string& json_file, const std::string& atlas_file)
    : file_(json_file), data_(SkeletonData::load(json_file, atlas_file))
{
}

Skeleton::Entry Skeleton::entry(const std::string& name, bool loop) const
{
    // The entry points into `data_`, so the animations must stay where they are while a track
    // holds it.
    if (const auto found = data_.animations.find(name); found != data_.animations.end())
        return {name, &found->second, loop};
    if (data_.page)
        assets().report_missing(file_ + ':' + name);
    return {name, &rest, loop};
}

Seconds Skeleton::set_animation(int track, const std::string& name, bool loop)
{
    // Must come before the track is replaced, since it reads the pose from the tracks.
    begin_blend();
    tracks_[track] = {{entry(name, loop)}};
    return tracks_[track].entries.front().animation->duration;
}

void Skeleton::queue_animation(int track, const std::string& name, bool loop)
{
    // On a track that has nothing yet, this entry becomes the first and plays at once, without a
    // blend.
    tracks_[track].entries.push_back(entry(name, loop));
}

void Skeleton::clear_tracks()
{
    // The bones then glide back to rest, while the regions return to the slots' own at once.
    begin_blend();
    tracks_.clear();
}

std::string Skeleton::animation() const
{
    return tracks_.empty() ? "" : tracks_.begin()->second.entries.front().name;
}

void Skeleton::set_slot_alpha(const std::string& slot, double alpha)
{
    // Sets the slot's own alpha, but `alpha` reads it through `coloured_by`. So it shows in the
    // slots that take their colour from this one, and not in this one if it takes its colour from
    // another.
    if (const auto found = std::ranges::find(data_.slots, slot, &SkeletonData::Slot::name); found != data_.slots.end())
        found->alpha = std::clamp(alpha, 0.0, 1.0);
}

std::vector<std::string> Skeleton::shown_slots() const
{
    std::vector<std::string> names;
    // Goes by alpha alone, so a slot that has no region at the moment is listed too.
    for (std::size_t slot = 0; slot < data_.slots.size(); ++slot)
        if (alpha(slot) > 0)
            names.push_back(data_.slots[slot].name);
    return names;
}

void Skeleton::begin_blend()
{
    if (tracks_.empty())
        return;
    // This pose includes a blend that is still running, so a change in the middle of one starts
    // from where the bones are seen.
    blend_from_ = pose().bones;
    blend_left_ = blend_time;
}

Skeleton::Pose Skeleton::pose() const
{
    Pose pose{std::vector<BonePose>(data_.bones.size()), {}};
    for (const SkeletonData::Slot& slot : data_.slots)
        pose.regions.push_back(slot.region);

    // Tracks come in order of number, so a higher one overrides a lower one, but only in what it
    // has keys for.
    for (const auto& [number, track] : tracks_) {
        const SkeletonData::Animation& animation = *track.entries.front().animation;
        for (const auto& keys : animation.bones) {
            BonePose& bone = pose.bones[keys.bone];
            apply(keys.rotate, track.time, bone.rotation);
            apply(keys.move, track.time, bone.shift);
            apply(keys.scale, track.time, bone.scale);
        }
        // Regions switch at their keys and are not mixed. Before the first key the slot keeps what
        // it had from a lower track or from its own data.
        for (const auto& keys : animation.slots)
            if (const auto next = first_key_after(keys.regions, track.time); next != keys.regions.begin())
                pose.regions[keys.slot] = (next - 1)->value;
    }

    // Falls from 1 to 0 as the blend runs out: with 0.05 s of 0.15 left, a third of the old pose
    // remains.
    const double old_share = blend_left_ / blend_time;
    for (std::size_t index = 0; old_share > 0 && index < pose.bones.size(); ++index) {
        BonePose& bone = pose.bones[index];
        const BonePose& old = blend_from_[index];
        bone = {mix(bone.rotation, old.rotation, old_share), mix(bone.shift, old.shift, old_share),
                mix(bone.scale, old.scale, old_share)};
    }
    return pose;
}

template <class Visitor>
void Skeleton::for_each_shown_picture(Visitor visitor) const
{
    const Pose now = pose();
    std::vector<Transform> to_root;
    for (const SkeletonData::Bone& bone : data_.bones) {
        // The number of transforms made so far is this bone's index. A parent must therefore come
        // before its children in the data, or its transform would not exist yet.
        const BonePose& own = now.bones[to_root.size()];
        const Transform posed = Transform::placing(bone.pivot, own.scale, own.rotation, bone.pivot + own.shift);
        to_root.push_back(bone.parent == SkeletonData::none ? posed : to_root[bone.parent] * posed);
    }
    for (std::size_t slot = 0; slot < data_.slots.size(); ++slot)
        if (now.regions[slot] != SkeletonData::none && alpha(slot) > 0)
            visitor(data_.regions[now.regions[slot]], to_root[data_.slots[slot].bone],
                    data_.slots[data_.slots[slot].coloured_by]);
}

Rect Skeleton::extent() const
{
    Rect all;
    for_each_shown_picture(
        [&](const auto& region, const Transform& to_root, const auto&) { all = all.joined(to_root(region.at_rest)); });
    return all;
}

void Skeleton::draw(DrawList& list, const Transform& to_screen) const
{
    for_each_shown_picture([&](const auto& region, const Transform& to_root, const SkeletonData::Slot& look) {
        // The cast cuts off the fraction: an alpha of 0.5 with an opacity of 255 gives 127.
        list.add(data_.page.get(), region.on_page, region.at_rest, to_screen * to_root, look.colour,
                 static_cast<int>(look.alpha * opacity()));
    });
}

void Skeleton::tick(Seconds time)
{
    // Comes before the tracks, so that a blend begun in this tick starts at its full length.
    blend_left_ = std::max(blend_left_ - time, 0.0);
    for (auto& [number, track] : tracks_) {
        track.time += time;
        // A loop, since one long tick may outlast several queued entries. What is left over
        // carries on: 1.1 s into an entry of 1 s starts the next at 0.1.
        while (track.entries.size() > 1 && track.time >= track.entries.front().animation->duration) {
            // Comes before the time and the entry change, to catch the old one at its end. A
            // second call in the same tick keeps that pose, as the blend is still wholly the old
            // one.
            begin_blend();
            track.time -= track.entries.front().animation->duration;
            track.entries.erase(track.entries.begin());
        }
        const Entry& playing = track.entries.front();
        const Seconds length = playing.animation->duration;
        // A looped entry wraps, and any other stops at its end, where it holds its last pose until
        // something is queued.
        track.time = playing.loop ? std::fmod(track.time, length) : std::min(track.time, length);
    }
}

} // namespace tindrel
