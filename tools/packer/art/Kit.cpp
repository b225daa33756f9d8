/*
 * Reads the content's SVG files into maps of styles and glyphs, together with the palette and the
 * font, and then answers lookups from them. The constructor first loads all files and only then
 * links each template to those it mentions, as a name may belong to a file read later. recipe()
 * follows these links to fingerprint all that an entry might draw. The templates point into the
 * parsed documents, which documents_ keeps alive as long as the kit.
 */
#include "packer/art/Kit.h"

#include <tinyxml2.h>

#include <cstring>

#include "packer/core/Support.h"
#include "packer/rig/Still.h"

namespace packer {
namespace fs = std::filesystem;
using tinyxml2::XMLElement;
namespace {

// A file with this ending holds many named parts; any other SVG file is a single style, known by
// its path.
constexpr std::string_view kKitFile = ".kit.svg";

std::string required(const XMLElement& element, const char* attribute, const Place& place) {
    if (const char* value = element.Attribute(attribute)) return value;
    throw Mistake(place, "<{}> needs {}=\"...\"", element.Name(), attribute);
}

Template readTemplate(const XMLElement& element, const fs::path& file) {
    Template result{{file, element.GetLineNum()}, &element};
    // Each attribute of a <param> is one parameter, so <param a="1" b="2"/> declares two, in that
    // order.
    for (const XMLElement* list = element.FirstChildElement("param"); list; list = list->NextSiblingElement("param")) {
        for (const auto* attribute = list->FirstAttribute(); attribute; attribute = attribute->Next()) {
            result.parameters.emplace_back(attribute->Name(), attribute->Value());
        }
    }
    // Compact printing leaves out the indentation between elements, so that indenting a file anew
    // does not change its fingerprint.
    tinyxml2::XMLPrinter printer(nullptr, true);
    element.Accept(&printer);
    result.source = printer.CStr();
    return result;
}

// A path is taken from the folder of the asking file and normalised to match the keys of styles_:
// "../art/b.svg" asked for in "ui/a.txt" becomes "art/b.svg".
std::string styleKey(std::string_view name, const fs::path& askingFile) {
    return name.ends_with(".svg") ? (askingFile.parent_path() / name).lexically_normal().string() : std::string(name);
}

void collect(const std::set<const Template*>& templates, std::set<const Template*>& all) {
    for (const Template* each : templates) {
        // Going on only from templates not seen before ends the recursion when templates mention
        // each other. One from a kit file usually mentions even itself, as its source includes its
        // name attribute.
        if (all.insert(each).second) collect(each->mentions, all);
    }
}

}  // namespace

Kit::Kit(const Content& content) : cast_(content) {
    for (const fs::path& file : content.filesEndingIn(".svg")) {
        if (file.native().ends_with(kKitFile))
            readKitFile(file);
        else
            styles_[file.lexically_normal().string()] = readTemplate(load(file), file);
    }
    for (auto* templates : {&styles_, &glyphs_}) {
        for (auto& [name, each] : *templates) {
            // The search needs the full source, so it must come before the fingerprint replaces
            // it. The pointers it stores stay valid because a map does not move its elements.
            each.mentions = mentionedIn(each.source, each.place.file);
            each.source = fingerprint(each.source);
        }
    }
}

// Defined here because deleting the documents needs the full type, which the header only declares.
Kit::~Kit() = default;

const XMLElement& Kit::load(const fs::path& file) {
    // The document has its own allocation, so references into it survive when the vector grows.
    tinyxml2::XMLDocument& document = *documents_.emplace_back(std::make_unique<tinyxml2::XMLDocument>());
    if (document.Parse(readFile(file).c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        // A file without a root element may parse without an error, and then the error line is 0.
        throw Mistake({file, std::max(1, document.ErrorLineNum())}, "bad XML: {}", document.ErrorName());
    }
    // The parser decodes each string when it is first read, which several threads must not do at once.
    tinyxml2::XMLPrinter readEverything;
    document.Accept(&readEverything);
    return *document.RootElement();
}

void Kit::readKitFile(const fs::path& file) {
    for (const XMLElement* element = load(file).FirstChildElement(); element; element = element->NextSiblingElement()) {
        const Place place{file, element->GetLineNum()};
        const std::string_view kind = element->Name();
        if (kind == "template" || kind == "glyph") {
            // Styles and glyphs have separate maps, so a style and a glyph may share a name, but
            // two styles may not, even in different files.
            const auto [earlier, isNew] = (kind == "glyph" ? glyphs_ : styles_)
                                              .emplace(required(*element, "name", place), readTemplate(*element, file));
            if (!isNew) throw Mistake(place, "{} is already drawn at {}", earlier->first, earlier->second.place.text());
        } else if (kind == "palette") {
            for (const auto* color = element->FirstAttribute(); color; color = color->Next()) {
                if (!palette_.emplace(color->Name(), color->Value()).second) {
                    throw Mistake(place, "{} is already a colour", color->Name());
                }
                // Colours are not tracked per template, so the whole palette goes into every
                // recipe: changing one colour changes them all.
                sharedRecipe_ += fmt::format("{}{}", color->Name(), color->Value());
            }
        } else if (kind == "font") {
            lettering_ = std::make_unique<Lettering>(required(*element, "file", place), place);
            sharedRecipe_ += element->Attribute("file");
        } else {
            throw Mistake(place, "a kit file holds <template>, <glyph>, <palette> and <font>, not <{}>", kind);
        }
    }
}

/// Any word that names a template counts: a needless redraw is cheap, a missed one is a puzzle.
std::set<const Template*> Kit::mentionedIn(std::string_view text, const fs::path& file) const {
    std::string words(text);
    // The characters kept are those of names and paths: style="button" falls apart into the words
    // style and button, while ../art/b.svg stays whole.
    std::ranges::replace_if(
        words, [](unsigned char c) { return !std::isalnum(c) && !std::strchr("_-./", c); }, ' ');
    std::set<const Template*> found;
    for (const std::string& word : split(words, ' ')) {
        // A word that names both a style and a glyph counts for both.
        if (const auto style = styles_.find(styleKey(word, file)); style != styles_.end()) found.insert(&style->second);
        if (const auto glyph = glyphs_.find(word); glyph != glyphs_.end()) found.insert(&glyph->second);
    }
    return found;
}

const Template& Kit::style(const std::string& name, const Place& askedAt) const {
    const auto found = styles_.find(styleKey(name, askedAt.file));
    if (found == styles_.end()) throw Mistake(askedAt, "there is no style {}", name);
    return found->second;
}

const Template& Kit::glyph(const std::string& name, const Place& askedAt) const {
    const auto found = glyphs_.find(name);
    if (found == glyphs_.end()) throw Mistake(askedAt, "there is no glyph {}", name);
    return found->second;
}

const std::string& Kit::color(const std::string& name) const {
    const auto found = palette_.find(name);
    // The result may refer to the argument itself, so it must not be used after the argument is
    // gone.
    return found == palette_.end() ? name : found->second;
}

const Lettering& Kit::lettering(const Place& askedAt) const {
    // A kit without a font is accepted until lettering is asked for.
    if (!lettering_) throw Mistake(askedAt, "no kit file names a <font>");
    return *lettering_;
}

std::string Kit::recipe(const Entry& entry) const {
    std::string text = entry.recipe();
    std::set<const Template*> used;
    collect(mentionedIn(text, entry.place.file), used);
    const auto addFigure = [&](const Line& line) {
        // Figures are not templates, so their recipes are added to the text directly, for the
        // entry's own line and then for the lines of its body.
        if (const rig::FigureSource* figure = rig::stillFigure(line, cast_)) text += figure->recipe();
    };
    addFigure(entry);
    std::ranges::for_each(entry.body, addFigure);
    std::set<std::string_view> sources;  // In an order that does not depend on addresses.
    for (const Template* each : used) sources.insert(each->source);
    return fingerprint(fmt::format("{}{}{}", sharedRecipe_, text, fmt::join(sources, "")));
}

}  // namespace packer
