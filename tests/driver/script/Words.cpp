/*
 * Cuts a line into words and hands them out from the front, so that each reader starts where the
 * last one stopped. Words are kept as written and become text, numbers or JSON only when taken. A
 * reader that finds nothing fitting throws, whereas `accept` and `takeOption` then leave the words
 * untouched and say so in their result. The free functions do the converting and compare texts and
 * JSON values.
 */
#include "tests/driver/script/Words.h"

#include <json/json.h>

#include <charconv>

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Braces and square brackets share one depth, and blanks inside them or inside quotes do not end
// the word: {"a": 1} x gives 8.
size_t lengthOfFirstWord(std::string_view line) {
    bool quoted = false;
    int depth = 0;
    for (size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        if (letter == '"') quoted = !quoted;
        if (quoted) {
            // Skips the escaped character, so that \" does not close the quote.
            if (letter == '\\') ++at;
        } else if (letter == '{' || letter == '[') {
            ++depth;
        } else if (letter == '}' || letter == ']') {
            --depth;
        } else if (depth == 0 && kBlanks.find(letter) != std::string_view::npos) {
            return at;
        }
    }
    if (quoted || depth != 0) throw Fatal("a quote or a bracket is not closed");
    return line.size();
}

}  // namespace

Words::Words(std::string_view line) {
    for (;;) {
        // On a line of blanks the search finds nothing, and the minimum turns that into removing
        // the whole line.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        // Only a # at the start of a word is met here; a#b remains one word.
        if (line.empty() || line.front() == '#') return;
        line.remove_prefix(words_.emplace_back(line.substr(0, lengthOfFirstWord(line))).size());
    }
}

std::string Words::line() const {
    return fmt::to_string(fmt::join(words_, " "));
}

std::string Words::raw() {
    if (empty()) throw Fatal("the line ends too early");
    std::string word = std::move(words_.front());
    words_.erase(words_.begin());
    return word;
}

std::string Words::text() {
    return unquote(raw());
}

double Words::number() {
    const std::string word = raw();
    if (const auto value = parseNumber(word)) return *value;
    throw Fatal(word + " is not a number");
}

int Words::integer() {
    return static_cast<int>(number());
}

Json::Value Words::json() {
    const std::string word = raw();
    if (const auto value = parseJson(word)) return *value;
    throw Fatal(word + " is not JSON");
}

// Compares whole words, so "open shop" does not accept "open shopping". The phrase is split by the
// same rules as the line.
bool Words::accept(std::string_view phrase) {
    const auto wanted = Words(phrase).words_;
    if (wanted.size() > words_.size() || !std::equal(wanted.begin(), wanted.end(), words_.begin())) return false;
    words_.erase(words_.begin(), words_.begin() + std::ssize(wanted));
    return true;
}

Words Words::takeUntil(std::string_view keyword) {
    const auto place = std::ranges::find(words_, keyword);
    if (place == words_.end()) throw Fatal(fmt::format("the word \"{}\" is missing", keyword));
    Words before("");
    // Copied before the erase below, which makes `place` invalid.
    before.words_.assign(words_.begin(), place);
    words_.erase(words_.begin(), place + 1);
    return before;
}

std::optional<double> Words::takeOption(std::string_view keyword) {
    // With "within", the line "visible Shop within 20" gives 20 and keeps "visible Shop". If the
    // last word is no number, both words stay.
    if (words_.size() < 2 || words_[words_.size() - 2] != keyword) return std::nullopt;
    const auto value = parseNumber(words_.back());
    if (value) words_.resize(words_.size() - 2);
    return value;
}

void Words::finish() const {
    if (!empty()) throw Fatal("too many words (does a text lack its quotes?): " + line());
}

std::string unquote(std::string_view word) {
    if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::string(word);
    std::string text;
    for (size_t at = 1; at + 1 < word.size(); ++at) {
        const bool escaped = word[at] == '\\';
        if (escaped) ++at;
        text += escaped && word[at] == 'n' ? '\n' : word[at];
    }
    return text;
}

std::optional<double> parseNumber(std::string_view text) {
    // `from_chars` does not take a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must use up the whole text, so "20s" gives nothing.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

bool fits(std::string_view text, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // Tries every length for the star, from nothing to all the rest, and matches what follows by
    // recursion. "Took 11" fits "T*1" only when the star has taken "ook 1".
    for (size_t from = star; from <= text.size(); ++from) {
        if (fits(text.substr(from), pattern.substr(star + 1))) return true;
    }
    return false;
}

std::optional<Json::Value> parseJson(const std::string& text) {
    Json::Value value;
    return Json::Reader().parse(text, value) ? std::optional(value) : std::nullopt;
}

std::string toLine(const Json::Value& value) {
    Json::StreamWriterBuilder style;
    // Without indentation the value stays on one line, which `Link` relies on, as a newline ends
    // its message.
    style["indentation"] = "";
    style["emitUTF8"] = true;
    return Json::writeString(style, value);
}

bool includes(const Json::Value& value, const Json::Value& wanted) {
    // Comes before the comparison of types, so that 3 equals 3.0 though JsonCpp stores them
    // differently.
    if (wanted.isNumeric()) return value.isNumeric() && value.asDouble() == wanted.asDouble();
    if (value.type() != wanted.type()) return false;
    if (wanted.isObject()) {
        // A missing member reads as null, so a wanted null also holds where the key is absent.
        return std::ranges::all_of(wanted.getMemberNames(),
                                   [&](const std::string& key) { return includes(value[key], wanted[key]); });
    }
    // Arrays must have the same length and order, but objects within them may still have more
    // members.
    if (wanted.isArray()) return std::equal(value.begin(), value.end(), wanted.begin(), wanted.end(), includes);
    return value == wanted;
}

}  // namespace drive
