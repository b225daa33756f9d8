/*
 * Searches text by cutting the handled front off a view, so the caller's text is never changed;
 * the chance test takes its draw from `RandomManager`.
 */
#include "core/util/StringUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/util/RandomManager.h"

namespace kx::StringUtil {
namespace {

size_t findPattern(std::string_view text, std::string_view pattern) {
    // An empty pattern would be found at 0 each time, and the loops below would never advance.
    return pattern.empty() ? std::string_view::npos : text.find(pattern);
}

}  // namespace

std::string replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    for (size_t at = 0; (at = findPattern(text, pattern)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        // Matches do not overlap: replacing "aa" in "aaa" by "b" gives "ba".
        text.remove_prefix(at + pattern.size());
    }
    return result.append(text);
}

int strToInt(std::string_view text) {
    // The copy supplies the terminator that a view lacks. Numbers too large for an int end at its
    // nearest limit.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    for (size_t at = 0; (at = findPattern(text, separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // What follows the last separator, even if empty: "a::" split at ":" gives "a", "" and "".
    pieces.emplace_back(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

bool triggerProbability(float probability) {
    constexpr int kCertain = 10000;
    const int draw = RandomManager::getInstance()->next() % (kCertain + 1);
    // A probability of 0.5 fires on the draws 0 to 5000.
    return static_cast<float>(draw) <= probability * kCertain;
}

}  // namespace kx::StringUtil
