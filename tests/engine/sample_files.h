// Small, sound files of each kind that the engine reads.
#pragma once

#include <string>

namespace tindrel::engine_test {

// The texts that stand for pictures begin with width and height. The pieces listed in the atlas
// fit into these 64 x 64.
inline const std::string doll_page = "64 64";

// The first line names the page; every other line has a name and eight numbers. The slots find
// their pictures by these names.
inline const std::string doll_atlas = R"(Doll.png
Body 0 0 20 40 -10 0 20 100
Arm 20 0 30 10 0 95 50 10
Fist 20 10 10 10 0 95 20 10
Bow 50 0 10 10 -5 200 10 10
)";

// Tip follows Tail and Tail follows Bow, and each is listed before the slot it names, so the names
// can be resolved only when all slots are read.
inline const std::string doll_json = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "pivot": [0, 100]}],
"slots": [
  {"name": "Body", "bone": "root"},
  {"name": "Arm", "bone": "arm"},
  {"name": "Tip", "bone": "root", "picture": "Bow", "follows": "Tail"},
  {"name": "Tail", "bone": "root", "picture": "Bow", "follows": "Bow"},
  {"name": "Bow", "bone": "root", "colour": [1, 0, 0, 0]}
],
"animations": {
  "Lift": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, -90]]}}},
  "Walk": {"duration": 2, "bones": {"root": {"move": [[0, 0, 0], [1, 100, 0], [2, 0, 0]], "scale": [[0, 1, 1]]}}},
  "Stand": {"duration": 1, "bones": {"root": {"move": [[0, 7, 0]]}}},
  "Grip": {"duration": 1, "slots": {"Arm": [[0.25, "Fist"], [0.75, null]]}}
}})";

// The settings go in as they are, so a caller can also break the syntax with them.
inline std::string particle_file(const std::string& settings)
{
    return "<plist><dict><key>texture</key><string>Dot.png</string>" + settings + "</dict></plist>";
}

// The value is text and not a number, which lets tests pass "nan" or "1e30".
inline std::string setting(const std::string& key, const std::string& value)
{
    return "<key>" + key + "</key><real>" + value + "</real>";
}

inline std::string setting(const std::string& key, const std::string& first, const std::string& second)
{
    return "<key>" + key + "</key><array><real>" + first + "</real><real>" + second + "</real></array>";
}

} // namespace tindrel::engine_test
