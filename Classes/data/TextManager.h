// The catalogue of every text the player reads, looked up by dotted key, and the filling of `${name}` placeholders.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kx {

/// One line of NPC dialogue.
struct TalkAtt {
    int role = 0;  ///< The speaker: 0 is the player's hero, anything else an NPC id.
    int pos = 0;   ///< 1 is the right side.
    std::string text;
};

/// One line of the guide's speech.
using GuideDialogAtt = TalkAtt;

/// A placeholder's name and what replaces it: a text, an integer or a float. A flag is no number, and leaves nothing.
struct TextValue {
    TextValue(std::string key, std::string_view text) : name(std::move(key)), value(std::string(text)) {}
    template <std::same_as<bool> Flag>
    TextValue(std::string key, Flag) : name(std::move(key)), value(std::string()) {}
    template <std::integral Number>
    requires(!std::same_as<Number, bool>) TextValue(std::string key, Number number)
        : name(std::move(key)), value(static_cast<int64_t>(number)) {}
    template <std::floating_point Number>
    TextValue(std::string key, Number number) : name(std::move(key)), value(static_cast<float>(number)) {}

    std::string name;
    std::variant<std::string, int64_t, float> value;
};
using TextValues = std::vector<TextValue>;

/// Every getter logs a key that the catalogue lacks and gives nothing for it.
struct TextManager {
    static void initialize();

    static std::string getStaticString(std::string_view key);

    static void getArrayStringAll(std::string_view key, std::vector<std::string>& pieces);
    static std::string getArrayStringByIndex(std::string_view key, int index);

    /// These two append to the list.
    static void getTaskArray(std::string_view key, std::vector<TalkAtt>& lines);
    static void getGuideArray(std::string_view key, std::vector<GuideDialogAtt>& lines);

    /// Fills the placeholders in the order of the values. A float is cut, not rounded, to `decimals` places, and shows
    /// none when they would all be zeros.
    static std::string formatString(std::string text, const TextValues& values, int decimals = 0);
    /// `format` is a printf format for one int, written by us and never taken from outside; null means "%d".
    static std::string intToStr(int number, const char* format = nullptr);
};

/// The static text of a key: `tr("prompt.P38")`.
inline std::string tr(std::string_view key) {
    return TextManager::getStaticString(key);
}
/// The same with its placeholders filled: `tr("prize.rank2", {{"rank1", 4}, {"rank2", 10}})`.
inline std::string tr(std::string_view key, const TextValues& values, int decimals = 0) {
    return TextManager::formatString(tr(key), values, decimals);
}

}  // namespace kx
