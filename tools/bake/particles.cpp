// Bakes the settings of particle systems into XML property lists.
#include "files.h"
#include "job.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace bake {
namespace {

using nlohmann::json;

bool is_text(const json& value)
{
    return value.is_string();
}

bool is_number(const json& value)
{
    return value.is_number();
}

bool is_pair(const json& value)
{
    return value.is_array() && value.size() == 2 && std::ranges::all_of(value, is_number);
}

// The pair check comes first, so that both elements exist and are numbers when compared. [3, 3]
// passes and [5, 2] does not.
bool is_range(const json& value)
{
    return is_pair(value) && value[0] <= value[1];
}

// A value that is no string becomes an empty text, which the size check refuses before the first
// character is read. "#ff8800" passes; "#f80" is too short.
bool is_colour(const json& value)
{
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    return text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

bool is_palette(const json& value)
{
    return value.is_array() && !value.empty() && std::ranges::all_of(value, is_colour);
}

// The whole vocabulary of a particle system: a key that is not here fails the job, so a new
// setting needs an entry with its form.
const std::map<std::string, bool (*)(const json&)> settings_forms = {
    {"texture", is_text}, {"duration", is_number}, {"rate", is_number},     {"most", is_number},
    {"area", is_pair},    {"offset", is_pair},     {"gravity", is_pair},    {"life", is_range},
    {"angle", is_range},  {"speed", is_range},     {"size", is_range},      {"growth", is_number},
    {"turn", is_range},   {"spin", is_range},      {"colours", is_palette}, {"opacity", is_pair},
};

void append_value(pugi::xml_node parent, const json& value)
{
    if (value.is_array()) {
        const pugi::xml_node array = parent.append_child("array");
        for (const json& each : value)
            append_value(array, each);
    } else if (value.is_string()) {
        parent.append_child("string").text() = value.get<std::string>().c_str();
    } else {
        // Only numbers get here, since no form in the table admits a boolean, a null or an object.
        // Whole numbers are written as "real" too.
        parent.append_child("real").text() = value.dump().c_str();
    }
}

std::string to_property_list(const json& settings)
{
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    pugi::xml_node dictionary = list.append_child("dict");
    for (const auto& [key, value] : settings.items()) {
        const auto form = settings_forms.find(key);
        if (form == settings_forms.end())
            throw std::runtime_error("there is no setting " + key);
        if (!form->second(value))
            throw std::runtime_error(key + " cannot be " + value.dump());
        // A property list pairs keys with values by position alone, so each key must be followed
        // directly by its value.
        dictionary.append_child("key").text() = key.c_str();
        append_value(dictionary, value);
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace

void plan_particles(const std::filesystem::path& sources, plan& jobs)
{
    for (const auto& file : list_files(sources / "particles", ".json")) {
        const json systems = read_json(file);
        for (const auto& [name, settings] : systems.items()) {
            // Checked while planning, unlike the other settings, because the texture's name is
            // needed for the job's needs. Settings that are no object end here as well.
            if (!settings.contains("texture") || !is_text(settings["texture"]))
                throw file_error(file, name + " has no texture");
            // The job runs after the parsed file is gone, so it holds its own copy of the
            // settings.
            const auto make = [settings = settings] { return std::vector{to_property_list(settings)}; };
            jobs.push_back({file, {name}, digest(settings.dump()), make, {settings["texture"].get<std::string>()}});
        }
    }
}

} // namespace bake
