/*
 * Builds a skeleton from two files, an atlas of picture regions and a JSON figure. The atlas comes
 * first because slots and animation keys name its regions; bones, slots and animations follow in
 * that order, and each name is turned into an index into a vector of the result. A failed check,
 * an absent member or an unknown name throws, and load catches it, reports the file that was being
 * read and gives back an empty skeleton.
 */
#include "engine/skeleton_data.h"

#include "engine/runtime.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tindrel {
namespace {

using nlohmann::json;
using Names = std::map<std::string, int>;

// Scenes wait for an animation's end before they start the next, so none may be over at once.
constexpr Seconds shortest_animation = 0.01;
constexpr double largest_number = 1e5;

void require(bool condition)
{
    if (!condition)
        throw std::invalid_argument("damaged skeleton");
}

double number(const json& value)
{
    // get throws when the value is not a number, so wrong types end the load just as numbers out
    // of range do.
    require(std::abs(value.get<double>()) <= largest_number);
    return value.get<double>();
}

Vec2 pair(const json& list, std::size_t first)
{
    // at throws when the list is too short, so half a pair is never read.
    return {number(list.at(first)), number(list.at(first + 1))};
}

// A member that may be left out; unlike json::value this copies nothing.
const json& optional(const json& object, const char* key)
{
    // Null yields no elements when it is looped over, so an absent list reads as an empty one. It
    // is static because a reference to it is returned.
    static const json nothing;
    require(object.is_object());
    // The key is looked for first, since [] on a const object needs it to be there.
    return object.contains(key) ? object[key] : nothing;
}

class Reader
{
public:
    SkeletonData data;

    // The first line names the page picture. Every other line that is not blank is a region: a
    // name, its rectangle on the page, then its rectangle at rest.
    void read_atlas(const std::string& text)
    {
        std::istringstream lines(text);
        std::string line;
        require(std::getline(lines, line) && !line.empty());
        data.page = assets().picture(line);
        require(data.page != nullptr);
        const Size page = data.page->size;

        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string name;
            Rect on, rest;
            if (!(words >> name))
                continue;
            words >> on.x >> on.y >> on.width >> on.height >> rest.x >> rest.y >> rest.width >> rest.height;
            // The stream has failed if any of the eight numbers is absent. The bounds are checked
            // before the flip below, which keeps the flipped rectangle on the page too.
            require(words && !on.empty() && on.x >= 0 && on.y >= 0 && on.right() <= page.width &&
                    on.top() <= page.height);
            require(rest.origin().length() + std::abs(rest.width) + std::abs(rest.height) <= largest_number);
            // The file counts y downwards from the top. On a page 100 high, y 10 and height 20
            // become 100 - 30 = 70.
            on.y = page.height - on.top();
            regions_[name] = static_cast<int>(data.regions.size());
            data.regions.push_back({on, rest});
        }
    }

    void read_figure(const json& figure)
    {
        // A parent must be listed before its children, as otherwise its name is not yet in bones_
        // and at throws. So a parent's index is always below its child's.
        for (const json& bone : figure.at("bones")) {
            data.bones.push_back({bone.contains("parent") ? bones_.at(bone["parent"]) : SkeletonData::none,
                                  bone.contains("pivot") ? pair(bone["pivot"], 0) : Vec2{}});
            bones_[bone.at("name")] = static_cast<int>(data.bones.size()) - 1;
        }
        // All names are numbered before any slot is read, because a slot may follow one that is
        // listed later. A repeated name is refused, which keeps each number equal to the slot's
        // place in data.slots.
        for (const json& slot : figure.at("slots"))
            require(slots_.emplace(slot.at("name"), static_cast<int>(slots_.size())).second);
        for (const json& slot : figure.at("slots"))
            data.slots.push_back(read_slot(slot));
        // Chains are shortened in place: if a follows b and b follows c, a ends up coloured by c.
        // Slots already changed still lead to the same end.
        for (SkeletonData::Slot& slot : data.slots)
            slot.coloured_by = leader(slot.coloured_by);
        for (const auto& [name, animation] : figure.at("animations").items())
            data.animations[name] = read_animation(animation);
    }

private:
    // A null name means no picture; an unknown one throws.
    int region(const json& name) const { return name.is_null() ? SkeletonData::none : regions_.at(name); }

    // The slot at the end of a line of followers. A ring has none.
    int leader(int slot) const
    {
        for (std::size_t steps = 0; data.slots[slot].coloured_by != slot; ++steps) {
            // Without a ring, n slots need at most n - 1 steps. Two slots that follow each other
            // fail here on the third round.
            require(steps < data.slots.size());
            slot = data.slots[slot].coloured_by;
        }
        return slot;
    }

    SkeletonData::Slot read_slot(const json& slot) const
    {
        const json& name = slot.at("name");
        const auto part = [&](std::size_t index) {
            // With no colour every part is 1, opaque white. A colour that is given needs all four
            // parts.
            return slot.contains("colour") ? std::clamp(number(slot["colour"].at(index)), 0.0, 1.0) : 1;
        };
        // Clamping keeps the product within 0 to 255, and the cast drops the fraction: 0.5 gives
        // 127.
        const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(part(index) * 255); };
        return {name,
                bones_.at(slot.at("bone")),
                region(slot.contains("picture") ? slot["picture"] : name),
                slots_.at(slot.contains("follows") ? slot["follows"] : name),
                {byte(0), byte(1), byte(2)},
                part(3)};
    }

    template <class Read>
    static auto read_keys(const json& list, Read read)
    {
        // decltype only asks for the type that read returns; read is not called with the whole
        // list.
        std::vector<SkeletonData::Key<decltype(read(list))>> keys;
        for (const json& key : list) {
            const Seconds time = number(key.at(0));
            // Keys must be in order of time. Two may share a time, and both are kept.
            require(keys.empty() || time >= keys.back().time);
            keys.push_back({time, read(key)});
        }
        return keys;
    }

    SkeletonData::Animation read_animation(const json& animation) const
    {
        // A key is a list with its time at 0, so values start at 1.
        const auto one = [](const json& key) { return number(key.at(1)); };
        const auto two = [](const json& key) { return pair(key, 1); };
        const auto picture = [this](const json& key) { return region(key.at(1)); };

        SkeletonData::Animation result{number(animation.at("duration")), {}, {}};
        require(result.duration >= shortest_animation);
        for (const auto& [name, keys] : optional(animation, "bones").items())
            result.bones.push_back({bones_.at(name), read_keys(optional(keys, "rotate"), one),
                                    read_keys(optional(keys, "move"), two), read_keys(optional(keys, "scale"), two)});
        for (const auto& [name, keys] : optional(animation, "slots").items())
            result.slots.push_back({slots_.at(name), read_keys(keys, picture)});
        return result;
    }

    Names regions_, bones_, slots_;
};

} // namespace

SkeletonData SkeletonData::load(const std::string& json_file, const std::string& atlas_file)
{
    // Moves on to the figure once the atlas is read, so that the handler names the right file.
    const std::string* reading = &atlas_file;
    try {
        Reader reader;
        // A text that could not be had makes value throw, so it is handled like a damaged one.
        reader.read_atlas(assets().text(atlas_file).value());
        reading = &json_file;
        reader.read_figure(json::parse(assets().text(json_file).value()));
        // A member is not moved out by a plain return, which would copy all the vectors.
        return std::move(reader.data);
    } catch (const std::exception&) {
        assets().report_missing(*reading);
        return {};
    }
}

} // namespace tindrel
