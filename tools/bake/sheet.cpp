/*
 * Prepares an SVG sheet once, then renders any of its symbols from the prepared text. The
 * constructor lists the symbols, brings in the includes, checks references, takes the stamp and
 * only then hides the contents, each step relying on the state that the one before left. Drawing
 * parses the text into a document of its own, adds a viewBox and a <use> of the wanted symbol, and
 * has librsvg paint it. The pixels come back premultiplied and are straightened on the way into
 * the image.
 */
#include "sheet.h"

#include "files.h"
#include "glib_support.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

namespace bake {
namespace {

namespace fs = std::filesystem;

// Spaces between the pieces of a <text> count.
constexpr unsigned parse_options = pugi::parse_default | pugi::parse_ws_pcdata;

pugi::xml_document load_svg(const fs::path& file)
{
    const std::string text = read_file(file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size(), parse_options); !result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        throw file_error(file, "line " + std::to_string(line) + ": " + result.description());
    }
    if (!document.child("svg"))
        throw file_error(file, "is not an SVG file");
    return document;
}

std::string to_text(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

// A missing viewBox is allowed and gives nothing, but one that is present must hold four numbers,
// with or without commas. Sides below 1 are refused, so a symbol drawn at one pixel to the unit is
// never empty.
std::optional<view_box> box_of(const fs::path& file, pugi::xml_node element)
{
    const pugi::xml_attribute attribute = element.attribute("viewBox");
    if (!attribute)
        return std::nullopt;
    std::string numbers = attribute.value();
    std::ranges::replace(numbers, ',', ' ');
    view_box box;
    if (!(std::istringstream(numbers) >> box.x >> box.y >> box.width >> box.height) || box.width < 1 || box.height < 1)
        throw file_error(file, "viewBox=\"" + numbers + "\" is not a box");
    return box;
}

void bring_in_includes(const fs::path& file, pugi::xml_node root)
{
    // The nodes are collected before the loop starts, so it may insert and remove nodes freely.
    for (const auto& found : root.select_nodes("//xi:include")) {
        const pugi::xml_node include = found.node();
        const std::string name = include.attribute("href").value();
        if (!fs::is_regular_file(file.parent_path() / name))
            throw file_error(file, "includes " + name + ", which isn't there");
        const pugi::xml_document part = load_svg(file.parent_path() / name);
        // With one level only, a single pass is enough and includes cannot run in circles.
        if (part.select_node("//xi:include"))
            throw file_error(file, "includes " + name + ", which has includes of its own");
        // Copied one by one before the include, which keeps their order. The copies are needed
        // because the part is destroyed at the end of this turn.
        for (const pugi::xml_node child : part.child("svg"))
            include.parent().insert_copy_before(child, include);
        include.parent().remove_child(include);
    }
}

/// librsvg draws nothing for a dangling reference and takes the first of two equal ids, both without a word.
class reference_check final : public pugi::xml_tree_walker
{
public:
    explicit reference_check(fs::path file) : file_(std::move(file)) {}

    bool for_each(pugi::xml_node& node) override
    {
        // The text of a <style> can refer to ids as well.
        note_urls(node.value());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name(), value = attribute.value();
            if (name == "id" && !ids_.insert(value).second)
                throw file_error(file_, "the id " + std::string(value) + " is given twice");
            // Covers both href and xlink:href. A value without the # is no reference within the
            // document and is not checked.
            if (name.ends_with("href") && value.starts_with('#'))
                references_.push_back(value.substr(1));
            note_urls(value);
        }
        return true;
    }

    bool end(pugi::xml_node&) override
    {
        // Waits for the end of the walk, since a reference may come before the id that it names.
        for (const std::string_view id : references_)
            if (!ids_.contains(id))
                throw file_error(file_, "refers to #" + std::string(id) + ", which isn't there");
        return true;
    }

private:
    void note_urls(std::string_view text)
    {
        constexpr std::string_view opening = "url(#";
        // From "fill:url(#a);filter:url(#b)" this takes a, then goes on in what is left and takes
        // b.
        for (auto at = text.find(opening); at != text.npos; at = text.find(opening)) {
            text.remove_prefix(at + opening.size());
            references_.push_back(text.substr(0, text.find(')')));
        }
    }

    fs::path file_;
    // These views point into the document's own strings, so it must not change or go while the
    // walk lasts.
    std::set<std::string_view> ids_;
    std::vector<std::string_view> references_;
};

/// Leaves a document that has no size and draws nothing until a <use> is added.
void hide_contents(pugi::xml_node root)
{
    // The viewBox has to go because draw() appends its own, and XML allows an attribute only once.
    for (const char* name : {"width", "height", "viewBox"})
        root.remove_attribute(name);
    // An include may count on this prefix, and has left its own root behind.
    if (!root.attribute("xmlns:xlink"))
        root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    pugi::xml_node defs = root.prepend_child("defs");
    // As <defs> comes first, all else follows it; taking the next sibling until none is left keeps
    // the order.
    while (const pugi::xml_node next = defs.next_sibling())
        defs.append_move(next);
}

/// Cairo's pixels are premultiplied ARGB words.
pixel straighten(std::uint32_t word)
{
    const unsigned alpha = word >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Divides by alpha, rounding to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The limit holds back a channel that exceeds its alpha.
        return std::uint8_t(std::min(255u, ((word >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

image render(const std::string& svg, int width, int height)
{
    image result(width, height);
    GError* error = nullptr;
    const owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle)
        throw_error(error);

    // Zeroed, so the drawing starts out transparent. The surface only borrows this memory, which
    // must therefore outlive it.
    std::vector<std::uint32_t> words(width * height);
    const owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        throw_error(error);
    // Cairo may hold drawing back until it is flushed, so the words are read only after this.
    cairo_surface_flush(surface.get());
    std::ranges::transform(words, &result.at(0, 0), straighten);
    return result;
}

} // namespace

sheet::sheet(const fs::path& file)
{
    pugi::xml_document document = load_svg(file);
    const pugi::xml_node root = document.child("svg");
    canvas_ = box_of(file, root);
    resolution_ = root.attribute("data-resolution").as_double(1);
    // Listed before the includes come in, or their symbols would be baked again for each sheet
    // that includes them.
    for (const auto& found : root.select_nodes("//symbol[@id]"))
        symbols_.push_back({found.node().attribute("id").value(), box_of(file, found.node())});

    bring_in_includes(file, root);
    reference_check check(file);
    // Sheet and includes are one document by now, so they may refer to each other's ids.
    document.traverse(check);
    // Taken once the includes are in, so that an edit to one of them changes the stamp.
    stamp_ = digest(to_text(document));

    // A symbol cuts off what lies left of its origin or above it, where most of a figure is.
    for (const auto& found : root.select_nodes("//symbol[not(@viewBox)]"))
        found.node().set_name("g");
    hide_contents(root);
    text_ = to_text(document);
}

image sheet::draw(const symbol& which) const
{
    if (!which.box && !canvas_)
        throw std::runtime_error("has no viewBox");
    // A <use> puts the corner of a symbol's box at the origin, so the view starts there whatever
    // the box's own x and y.
    const view_box view = which.box ? view_box{0, 0, which.box->width, which.box->height} : *canvas_;
    const double scale = which.box ? 1 : resolution_;
    const int width = int(std::lround(view.width * scale));
    const int height = int(std::lround(view.height * scale));

    pugi::xml_document document;
    document.load_buffer(text_.data(), text_.size(), parse_options);
    pugi::xml_node root = document.child("svg");
    std::ostringstream box;
    // The view is widened or narrowed to the rounded pixels, which keeps the scale exact: 100.3
    // units at resolution 2 make 201 pixels, and so a view of 100.5.
    box << view.x << ' ' << view.y << ' ' << width / scale << ' ' << height / scale;
    root.append_attribute("viewBox") = box.str().c_str();
    root.append_child("use").append_attribute("href") = ("#" + which.id).c_str();
    return render(to_text(document), width, height);
}

} // namespace bake
