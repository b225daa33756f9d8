/*
 * Reads the features' text files into one tree of elements and writes it as a single XML file. A
 * dotted key such as a.b names a path below the current section. `Catalogue` shares the tree among
 * all files, so a key given twice is caught across them, while the section and the previous
 * element start afresh with each file. Texts are escaped on the way in, and `write` puts them out
 * as they are.
 */
#include "packer/data/Texts.h"

#include <sstream>

#include "packer/core/Support.h"

namespace packer {
namespace {

struct Element {
    // Empty for an element that exists only to hold children.
    std::optional<Place> givenAt;
    std::string xml;  ///< Its text, or its lines of dialogue.
    // Sorted by name, so the order of keys in the files does not affect the output.
    std::map<std::string, Element> children;
};

bool isElementName(std::string_view name) {
    // Takes an unsigned char because `std::isalpha` is undefined for negative values, which the
    // bytes of UTF-8 text can be.
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
    const auto isNameChar = [&](unsigned char c) { return isLetter(c) || std::isdigit(c) || c == '-'; };
    return !name.empty() && isLetter(name[0]) && std::ranges::all_of(name, isNameChar);
}

/// Quotes keep the blanks at the ends; \n is a line break.
std::string toXml(std::string_view text) {
    text = trim(text);
    // The second quote must be the last character: "a" or "b", with both pairs of quotes, is kept
    // whole and its quotes are escaped.
    if (text.size() >= 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1) {
        text = text.substr(1, text.size() - 2);
    }
    // A parser drops a text of nothing but blanks, unless they are written as references.
    std::string xml = trim(text).empty() && !text.empty() ? "&#32;" + std::string(text.substr(1)) : escapeXml(text);
    // Comes after the escaping, which would otherwise turn the reference's ampersand into text.
    for (size_t at = 0; (at = xml.find("\\n", at)) != xml.npos;) xml.replace(at, 2, "&#10;");
    return xml;
}

std::string spokenLine(const std::string& text, const Place& place) {
    std::istringstream in(text);
    int role = 0;
    int pos = 0;
    char bar = 0;
    if (!(in >> role >> pos >> bar) || bar != '|') throw Mistake(place, "expected KEY = ROLE POS | words");
    // Cuts at the first bar, so further bars belong to the words. "3 1 | Hello" has role 3, pos 1
    // and the words "Hello".
    const std::string words = toXml(text.substr(text.find('|') + 1));
    return fmt::format("\n<line role=\"{}\" pos=\"{}\">{}</line>", role, pos, words);
}

class Catalogue {
public:
    Catalogue() {
        // The sections exist from the start: `read` refuses any other, `add` relies on finding
        // them, and an empty one is still written.
        for (const char* section : {"array", "static", "dialog", "guide"}) root_.children[section];
    }

    void read(const std::filesystem::path& file) {
        section_ = "static";
        previous_ = nullptr;
        Place place{file, 0};
        for (const std::string& raw : split(readFile(file), '\n')) {
            ++place.line;
            const std::string line(trim(raw));
            if (line.empty() || line[0] == '#') continue;
            if (line.front() == '[' && line.back() == ']') {
                section_ = line.substr(1, line.size() - 2);
                if (!root_.children.contains(section_)) throw Mistake(place, "there is no section {}", line);
            } else if (line.find('{') < line.find('=')) {
                // A brace before the equals sign marks a family; one that appears only in the text
                // does not. Each resulting line is added at this same place.
                for (const std::string& member : expandFamilies(line, place)) add(member, place);
            } else {
                add(line, place);
            }
        }
    }

    std::string xml() const {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        write("texts", root_, out);
        return out + '\n';
    }

private:
    void add(const std::string& line, const Place& place) {
        const size_t equals = line.find('=');
        if (equals == line.npos) throw Mistake(place, "expected KEY = text");
        const std::string_view key = trim(std::string_view(line).substr(0, equals));
        Element* element = &root_.children.at(section_);
        for (const std::string& name : split(key, '.')) {
            if (!isElementName(name)) throw Mistake(place, "\"{}\" in {} is not a valid XML name", name, key);
            element = &element->children[name];
        }

        const bool isSpoken = section_ == "dialog" || section_ == "guide";
        // In the spoken sections, successive entries with one key add lines to the same dialogue.
        // Coming back to a key after another one is a mistake, as is any repeat in the other
        // sections.
        if (element->givenAt && !(isSpoken && element == previous_)) {
            throw Mistake(place, "{} is already given at {}", key, element->givenAt->text());
        }
        const std::string text = line.substr(equals + 1);
        element->xml += isSpoken ? spokenLine(text, place) : toXml(text);
        element->givenAt = place;
        // The pointer stays valid while the tree grows, since a `std::map` does not move its
        // elements.
        previous_ = element;
    }

    static void write(const std::string& name, const Element& element, std::string& out) {
        out += fmt::format("<{}>{}", name, element.xml);
        for (const auto& [childName, child] : element.children) {
            if (!element.givenAt) out += '\n';  // After a text, the break would become part of it.
            write(childName, child, out);
        }
        out += fmt::format("</{}>", name);
    }

    Element root_;
    std::string section_;
    const Element* previous_ = nullptr;
};

}  // namespace

void planTexts(const Content& content, Plan& plan) {
    Catalogue catalogue;
    for (const std::filesystem::path& file : content.filesEndingIn(".texts")) catalogue.read(file);
    plan.addFile({content.root()}, "desc/text_cn.xml", catalogue.xml());
}

}  // namespace packer
