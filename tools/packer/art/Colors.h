// Colours written #rrggbb, and the tints and shades that styles derive from them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace packer {

/// Red, green and blue, each 0 to 1.
using Rgb = std::array<double, 3>;

/// Reads #rgb or #rrggbb; throws BadExpression at anything else.
Rgb parseColor(std::string_view text);
std::string colorText(const Rgb& color);

Rgb mix(const Rgb& from, const Rgb& to, double amount);
/// Brighter first and only then paler, so that a highlight keeps its hue.
Rgb lighten(const Rgb& color, double amount);
/// Darker and a little richer, so that a shade does not turn muddy.
Rgb darken(const Rgb& color, double amount);
double brightness(const Rgb& color);

}  // namespace packer
