// Bakes sounds from recipes: layers of synthesis, speech and notes, mixed and levelled.
#include "audio.h"
#include "files.h"
#include "job.h"

#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using nlohmann::json;

constexpr double fade_in = 0.004;
constexpr double fade_out = 0.03;
/// Too short to hear as a gap, and enough to keep a decoder's first and last samples from clicking.
constexpr double loop_fade = 0.002;

// Without this a misspelt setting would go unnoticed, as optional ones fall back to a default.
void check_keys(const json& object, const std::set<std::string>& known)
{
    for (const auto& item : object.items())
        if (!known.contains(item.key()))
            throw std::runtime_error("there is no setting " + item.key());
}

/// A value that may be given as one or as a list, as a list.
json as_list(const json& value)
{
    return value.is_array() ? value : json::array({value});
}

std::string with_pitch(std::string effects, const std::string& pitch)
{
    // The search goes on behind the inserted pitch, so a pitch that held an @ itself could not
    // make it endless.
    for (auto at = effects.find('@'); at != effects.npos; at = effects.find('@', at + pitch.size()))
        effects.replace(at, 1, pitch);
    return effects;
}

samples play_notes(const std::string& instrument, const json& lines, double step)
{
    std::map<std::string, samples> played;
    samples tune;
    // Runs on from line to line, so a second line continues the tune. With a step of 0.1, "C4 - |
    // E4" starts C4 at 0 and E4 at 0.2: the dash takes a step, the bar none.
    int steps = 0;
    for (const json& line : as_list(lines)) {
        std::istringstream notes(line.get<std::string>());
        for (std::string note; notes >> note;) {
            if (note == "|")
                continue;
            if (note != "-") {
                // Each pitch is synthesised once, however often the tune plays it.
                if (!played.contains(note))
                    played[note] = synthesise(with_pitch(instrument, note));
                mix_in(tune, played[note], steps * step, 0);
            }
            ++steps;
        }
    }
    return tune;
}

// The keys choose the kind, "say" before "play". With either of them "sox" is an optional effect;
// alone it is the synthesis itself and must be there. "at" and "gain" are left to make_sound.
samples make_layer(const json& layer)
{
    check_keys(layer, {"sox", "say", "play", "notes", "step", "at", "gain"});
    if (layer.contains("say"))
        return apply_effects(speak(layer.at("say")), layer.value("sox", ""));
    if (layer.contains("play"))
        return apply_effects(play_notes(layer.at("play"), layer.at("notes"), layer.value("step", 0.1)),
                             layer.value("sox", ""));
    return synthesise(layer.at("sox"));
}

samples make_sound(const json& recipe)
{
    check_keys(recipe, {"layers", "sox", "loop", "gain"});
    samples sound;
    for (const json& layer : recipe.at("layers")) {
        // Made once and mixed in at each start, so "at": [0, 0.5] repeats the same samples.
        const samples part = make_layer(layer);
        for (const json& start : as_list(layer.value("at", json(0))))
            mix_in(sound, part, start, layer.value("gain", 0.0));
    }
    sound = apply_effects(sound, "highpass 40 " + recipe.value("sox", ""));
    // The mere presence of the key makes a loop, which goes without the trimming and the longer
    // fades.
    if (recipe.contains("loop")) {
        wrap_round(sound, recipe.at("loop"));
        soften_ends(sound, loop_fade, loop_fade);
    } else {
        trim_tail(sound);
        soften_ends(sound, fade_in, fade_out);
    }
    level(sound, recipe.value("gain", 0.0));
    return sound;
}

/// Spells out the short forms, and puts each instrument in the place of its name so that the stamp counts it.
json expand(json recipe, const json& instruments)
{
    // A bare string "x" becomes {"layers": "x"}, then ["x"], then [{"sox": "x"}]. An object
    // without "layers" is taken as one layer, so "loop" beside its keys is refused later as
    // unknown.
    if (!recipe.contains("layers"))
        recipe = {{"layers", recipe}};
    recipe["layers"] = as_list(recipe["layers"]);
    for (json& layer : recipe["layers"]) {
        if (!layer.is_object())
            layer = {{"sox", layer}};
        // An unknown instrument throws here, during planning, and plan_sounds adds the file and
        // the sound's name.
        if (layer.contains("play"))
            layer["play"] = instruments.at(layer["play"].get<std::string>());
    }
    return recipe;
}

} // namespace

void plan_sounds(const std::filesystem::path& sources, plan& jobs)
{
    const auto instruments_file = sources / "sounds" / "instruments.json";
    const json instruments = exists(instruments_file) ? read_json(instruments_file) : json::object();
    for (const auto& file : list_files(sources / "sounds", ".json")) {
        // It lies among the recipes, and its instruments would otherwise be baked as sounds.
        if (file == instruments_file)
            continue;
        const json recipes = read_json(file);
        for (const auto& item : recipes.items()) {
            const std::string name = item.key();
            try {
                // Expanded before the digest is taken, so a changed instrument makes just the
                // sounds that play it stale.
                const json recipe = expand(item.value(), instruments);
                const auto make = [recipe, name] { return std::vector{encode(make_sound(recipe), name)}; };
                jobs.push_back({file, {name}, digest(recipe.dump()), make});
            } catch (const json::exception& error) {
                throw file_error(file, name + ": " + error.what());
            }
        }
    }
}

} // namespace bake
