// The words of one line of a journey, read from left to right.
#pragma once

#include <fmt/format.h>
#include <json/value.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

/// The game is not as the journey says. Whoever is waiting for it to become so tries again a frame later.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The journey itself is wrong, or the run is beyond saving: no waiting helps.
struct Fatal : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> why, Args&&... args) {
    throw Failure(fmt::format(why, std::forward<Args>(args)...));
}

/// Blanks part the words, except within quotes and within JSON's brackets. A word that starts with # starts a comment.
/// The readers throw `Fatal` when the next word is missing or of the wrong kind.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return words_.empty(); }
    /// What is left, as a line.
    std::string line() const;

    /// The next word as it was written, quotes included.
    std::string raw();
    /// The next word without its quotes; \n, \" and \\ are understood within them.
    std::string text();
    double number();
    int integer();
    Json::Value json();

    /// Takes these words, given with blanks between them, if they come next.
    bool accept(std::string_view phrase);
    /// Takes the words before `keyword`, and the keyword.
    Words takeUntil(std::string_view keyword);
    /// Takes "KEYWORD NUMBER" from the end of the line, if it is there.
    std::optional<double> takeOption(std::string_view keyword);
    /// Complains of words that nobody read.
    void finish() const;

private:
    std::vector<std::string> words_;
};

std::string unquote(std::string_view word);
std::optional<double> parseNumber(std::string_view text);
/// Whether the whole text fits the pattern, in which * stands for any run of characters.
bool fits(std::string_view text, std::string_view pattern);

std::optional<Json::Value> parseJson(const std::string& text);
std::string toLine(const Json::Value& value);
/// Whether `value` has all that `wanted` has. Objects may have more members; everything else must be equal.
bool includes(const Json::Value& value, const Json::Value& wanted);

}  // namespace drive
