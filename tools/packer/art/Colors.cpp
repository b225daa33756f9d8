/*
 * Converts colours between text and channels from 0 to 1, and derives tints and shades by
 * arithmetic on those channels.
 */
#include "packer/art/Colors.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "packer/art/Expression.h"

namespace packer {

Rgb parseColor(std::string_view text) {
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    const bool isShort = text.size() == 4;
    if (!text.starts_with('#') || (!isShort && text.size() != 7) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw BadExpression(fmt::format("\"{}\" is not a colour", text));
    }
    // A short digit is divided by 15 and a long pair by 255, so #f80 and #ff8800 both give 1,
    // 0.533, 0.
    const int width = isShort ? 4 : 8;
    const unsigned full = (1u << width) - 1;
    const auto channel = [&](int index) { return (bits >> index * width & full) / static_cast<double>(full); };
    return {channel(2), channel(1), channel(0)};
}

std::string colorText(const Rgb& color) {
    std::string text = "#";
    for (const double channel : color) text += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    return text;
}

Rgb mix(const Rgb& from, const Rgb& to, double amount) {
    return {std::lerp(from[0], to[0], amount), std::lerp(from[1], to[1], amount), std::lerp(from[2], to[2], amount)};
}

Rgb lighten(const Rgb& color, double amount) {
    Rgb brighter = color;
    for (double& channel : brighter) channel = std::min(1.0, channel * (1 + amount * 0.5));
    // The pull towards white is weighted by the original's brightness, so black stays black.
    return mix(brighter, {1, 1, 1}, amount * brightness(color));
}

Rgb darken(const Rgb& color, double amount) {
    // The floor keeps black from dividing by zero below.
    const double peak = std::max(std::ranges::max(color), 0.01);
    Rgb darker = color;
    // The strongest channel only scales; weaker ones also fall by the power. At amount 0.4, 0.8
    // and 0.4 become 0.608 and 0.152, so their ratio grows from 2 to 4.
    for (double& channel : darker) channel = peak * (1 - amount * 0.6) * std::pow(channel / peak, 1 + amount * 2.5);
    return darker;
}

double brightness(const Rgb& color) {
    return 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2];
}

}  // namespace packer
