// Replacing, splitting and reading numbers in texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kx::StringUtil {

/// Replaces every occurrence; what was inserted is not searched again. An empty pattern matches nothing.
std::string replace(std::string_view text, std::string_view pattern, std::string_view replacement);

/// The integer at the start of the text, after any white space; 0 when there is none.
int strToInt(std::string_view text);

/// Appends the pieces between the separators, empty ones included: there is always at least one.
void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Draws once from the game's generator, out of 10001 outcomes: 1 always fires, and 0 fires on one of them.
bool triggerProbability(float probability);

}  // namespace kx::StringUtil
