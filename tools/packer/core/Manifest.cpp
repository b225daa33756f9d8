/*
 * Parses a manifest in three passes. parseManifest first joins the raw lines into blocks, one for
 * each entry with its indented lines; expandFamilies then writes out the groups over a block's
 * whole text; parseLine last splits each resulting line into words, captions and options. Because
 * expansion sees the whole block, groups in the indented lines step together with those in the
 * first line. Line breaks must come through expansion unchanged in number, for they match each
 * line to its place.
 */
#include "packer/core/Manifest.h"

#include <algorithm>

#include "packer/core/Support.h"

namespace packer {
namespace {

constexpr int kLongestRange = 2000;

/// "007..010" keeps its zeros; what is not a range of whole numbers stands for itself.
void appendMembers(const std::string& item, std::vector<std::string>& members, const Place& place) {
    const size_t dots = item.find("..");
    const auto first = parseNumber(item.substr(0, dots));
    const auto last = dots == item.npos ? std::nullopt : parseNumber(item.substr(dots + 2));
    if (!first || !last) return members.push_back(item);
    // The limit is on the difference, so 0..2000 passes and gives 2001 members.
    if (*last < *first || *last - *first > kLongestRange) throw Mistake(place, "bad range {}", item);
    for (auto n = static_cast<long>(*first); n <= static_cast<long>(*last); ++n) {
        // A leading zero makes the first number's length the width: in "007..010" the dots are at
        // index 3, which gives 007, 008, 009, 010. Otherwise the width is 1, which pads nothing.
        members.push_back(fmt::format("{:0{}}", n, item[0] == '0' ? dots : 1));
    }
}

std::vector<std::string> expandGroups(const std::string& text, char open, char close, const Place& place) {
    std::vector<std::string> results{""};
    std::vector<std::string> firstGroup;
    const auto appendToAll = [&](std::string_view piece) {
        for (std::string& result : results) result += piece;
    };
    size_t done = 0;
    for (size_t start = 0; (start = text.find(open, start)) != text.npos; ++start) {
        const size_t end = text.find(close, start);
        if (end == text.npos) break;
        const std::string inside = text.substr(start + 1, end - start - 1);
        std::vector<std::string> members;
        // A '|' anywhere in the group makes it the separator, so that members can hold commas:
        // {1,0|2,0} has the members "1,0" and "2,0".
        for (const std::string& item : split(inside, inside.find('|') == inside.npos ? ',' : '|')) {
            appendMembers(item, members, place);
        }
        // Before any real group there is nothing to repeat; `members` is then empty, and the
        // brackets stay as text.
        if (inside.empty()) members = firstGroup;
        // `done` has not moved, so the brackets are copied with the text before the next group or
        // at the end.
        if (members.size() < 2) continue;  // Plain brackets, such as a placeholder.

        if (firstGroup.empty()) {
            firstGroup = members;
            // Nothing has been appended before the first group, so the results are all still empty
            // and can simply be multiplied. "b{1,2}_{x,y}" then grows to "b1_x" and "b2_y".
            results.resize(members.size());
        } else if (members.size() != firstGroup.size()) {
            throw Mistake(place, "{}{}{} has {} members, but the first group has {}", open, inside, close,
                          members.size(), firstGroup.size());
        }
        appendToAll(text.substr(done, start - done));
        for (size_t i = 0; i < members.size(); ++i) results[i] += members[i];
        done = end + 1;
        start = end;
    }
    appendToAll(text.substr(done));
    return results;
}

/// A comment is a '#' that stands as a word or opens the line, so that colours can be written #rrggbb.
std::string_view withoutComment(std::string_view line) {
    if (trim(line).starts_with('#')) return {};
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Skips the escaped character, so that \" does not count as opening or closing a quote.
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (!quoted && line.substr(i, 3) == " # ")
            return line.substr(0, i);
    }
    return line;
}

Line parseLine(std::string_view text, const Place& place) {
    Line line{place};
    for (text = trim(text); !text.empty(); text = trim(text)) {
        // Decided by the first character alone: "a=b" in quotes is a caption, while name="two
        // words" is an option whose value holds a space.
        const bool isCaption = text.starts_with('"');
        std::string token;
        bool quoted = false;
        size_t i = 0;
        for (; i < text.size() && (quoted || (text[i] != ' ' && text[i] != '\t')); ++i) {
            if (text[i] == '"')
                quoted = !quoted;
            else if (text[i] == '\\' && i + 1 < text.size())
                token += text[++i] == 'n' ? '\n' : text[i];
            else
                token += text[i];
        }
        if (quoted) throw Mistake(place, "a quote is not closed");
        text.remove_prefix(i);

        // The first '=' divides, so a=b=c sets a to "b=c". A token that starts with '=' has no
        // name and stays a word.
        const size_t equals = token.find('=');
        if (isCaption) {
            line.captions.push_back(token);
        } else if (equals == token.npos || equals == 0) {
            line.words.push_back(token);
        } else if (!line.options.emplace(token.substr(0, equals), token.substr(equals + 1)).second) {
            throw Mistake(place, "{} is given twice", token.substr(0, equals));
        }
    }
    return line;
}

/// An entry before its families are written out.
struct Block {
    std::string text;
    // One for each line of `text`, in the same order.
    std::vector<Place> places;
};

}  // namespace

const std::string& Line::word(size_t index, std::string_view what) const {
    if (index >= words.size()) throw Mistake(place, "expected {}", what);
    return words[index];
}

std::string Line::option(const std::string& name, std::string_view fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? std::string(fallback) : found->second;
}

double Line::number(const std::string& name, double fallback) const {
    if (!options.contains(name)) return fallback;
    // The fallback is for an absent option; one that is present but unreadable is a mistake.
    if (const auto value = parseNumber(options.at(name))) return *value;
    throw Mistake(place, "{} must be a number, not \"{}\"", name, options.at(name));
}

std::array<double, 2> Line::pair(const std::string& name, std::array<double, 2> fallback) const {
    if (!options.contains(name)) return fallback;
    const std::vector<std::string> parts = split(options.at(name), ',');
    const auto x = parseNumber(parts[0]);
    // An optional in both cases, so the check below asks whether the parse failed, and a zero
    // passes.
    const auto y = parts.size() == 1 ? 0.0 : parseNumber(parts[1]);
    if (!x || !y || parts.size() > 2) throw Mistake(place, "{} must be X,Y, not \"{}\"", name, options.at(name));
    return {*x, *y};
}

void Line::allowOptions(const std::vector<std::string_view>& names) const {
    for (const auto& [name, value] : options) {
        if (std::ranges::find(names, name) == names.end()) {
            throw Mistake(place, "unknown option {} (there are: {})", name, fmt::join(names, ", "));
        }
    }
}

std::string Line::recipe() const {
    std::string text = fmt::format("{}\t{}", fmt::join(words, " "), fmt::join(captions, "\t"));
    // Options come in the order of their names, so rearranging them in the manifest leaves the
    // recipe as it was.
    for (const auto& [name, value] : options) text += fmt::format("\t{}={}", name, value);
    return text + '\n';
}

std::string Entry::recipe() const {
    std::string text = Line::recipe();
    for (const Line& line : body) text += line.recipe();
    return text;
}

std::vector<std::string> expandFamilies(const std::string& text, const Place& place) {
    std::vector<std::string> results;
    // Square groups are written out first, and the curly ones within each result, so the curly
    // ones step fastest: "[a,b]{1,2}" gives a1, a2, b1, b2.
    for (const std::string& outer : expandGroups(text, '[', ']', place)) {
        std::ranges::move(expandGroups(outer, '{', '}', place), std::back_inserter(results));
    }
    return results;
}

std::vector<Entry> parseManifest(std::string_view text, const std::filesystem::path& file) {
    std::vector<Block> blocks;
    Place place{file, 0};
    bool continued = false;
    for (const std::string& raw : split(text, '\n')) {
        // Counted for blank and comment lines too, so that places agree with the file.
        ++place.line;
        std::string_view line = trim(withoutComment(raw));
        // Leaves `continued` alone, so a blank or comment line may stand inside a continued one.
        if (line.empty()) continue;
        if (!continued) {
            const bool indented = raw[0] == ' ' || raw[0] == '\t';
            if (indented && blocks.empty()) throw Mistake(place, "an indented line must follow an entry");
            if (indented)
                blocks.back().text += '\n';
            else
                blocks.emplace_back();
            // A continuation adds no place, since it adds no line break to the block either.
            blocks.back().places.push_back(place);
        }
        continued = line.ends_with('\\');
        // The space before the backslash survives, as trimming came earlier: "gold \" and then
        // "rotate=5" join to "gold rotate=5".
        if (continued) line.remove_suffix(1);
        blocks.back().text += line;
    }

    std::vector<Entry> entries;
    for (const Block& block : blocks) {
        for (const std::string& member : expandFamilies(block.text, block.places[0])) {
            const std::vector<std::string> lines = split(member, '\n');
            // A group that runs across a line break splits or repeats it and upsets the count.
            // Checking here also keeps places[i] below within bounds. An escaped \n is still two
            // characters at this stage and does not count.
            if (lines.size() != block.places.size()) throw Mistake(block.places[0], "a group is not closed");
            Entry& entry = entries.emplace_back(Entry{parseLine(lines[0], block.places[0])});
            for (size_t i = 1; i < lines.size(); ++i) entry.body.push_back(parseLine(lines[i], block.places[i]));
        }
    }
    return entries;
}

}  // namespace packer
