/*
 * Finds a function by its name in a table and runs its body on arguments that are already
 * evaluated. Most bodies depend on their arguments alone. Those for captions ask the Lettering,
 * and those for gradients also leave a definition in gradients_ and return a reference to it.
 * definitions() writes out what has gathered there, so it must be called after the last expression
 * of the document is evaluated.
 */
#include "packer/art/Functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "packer/art/Colors.h"
#include "packer/art/Lettering.h"
#include "packer/core/Support.h"

namespace packer {
namespace {

using Args = std::span<const Value>;

// Styles give angles in degrees: sin(90) is 1.
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
// Holds ramp and ease to their ends: ramp(5, 0, 20) is 0.25, and ramp(30, 0, 20) is 1 rather than
// 1.5.
double unit(double x) {
    return std::clamp(x, 0.0, 1.0);
}
Rgb color(const Value& value) {
    return parseColor(value.text());
}

/// Always the same for the same seeds, so that a picture is the same on every machine.
double noise(Args seeds) {
    uint64_t state = 0;
    for (const Value& seed : seeds) {
        // Seeds count in thousandths, so 1.0001 and 1.0002 give the same result. The added
        // constant keeps a seed of 0 from leaving the state at 0. The state carries over from seed
        // to seed, which makes their order matter.
        state += static_cast<uint64_t>(std::llround(seed.number() * 1000)) + 0x9e3779b97f4a7c15;
        state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
        state = (state ^ state >> 27) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // The top 24 bits divided by 2^24 give a number from 0 up to, but not including, 1.
    return static_cast<double>(state >> 40) / (1 << 24);
}

std::string starPath(int points, double outer, double inner) {
    std::string data;
    // Outer and inner corners take turns: 5 points make 10 corners, 36 degrees apart. The first is
    // at the top, as y grows downwards in SVG, and the rest follow clockwise.
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = radians(i * 180.0 / points);
        data += fmt::format("{}{:.2f} {:.2f}", i == 0 ? 'M' : 'L', radius * std::sin(angle), -radius * std::cos(angle));
    }
    return data + 'Z';
}

Value downwards(Functions& f, Args colors) {
    // An SVG gradient runs from left to right by default; these attributes turn it to run from top
    // to bottom.
    return f.gradient("linearGradient", R"(x2="0" y2="1")", colors);
}

Value shine(Functions& f, Args a) {
    // The lighter end is at the top. Only the first argument is used.
    const Value ends[] = {colorText(lighten(color(a[0]), 0.25)), colorText(darken(color(a[0]), 0.2))};
    return downwards(f, ends);
}

// The bodies index their arguments unchecked and rely on call() to compare the number with
// leastArguments first. A new entry must therefore ask for at least as many as its body reads.
// Further arguments are let through, which is how min, max, rand and the gradients take lists of
// any length.
struct Function {
    std::string_view name;
    size_t leastArguments;
    Value (*body)(Functions&, Args);
};

using F = Functions&;
// clang-format off
constexpr Function kFunctions[] = {
    {"min", 2, [](F, Args a) { return std::ranges::min(a, {}, &Value::number); }},
    {"max", 2, [](F, Args a) { return std::ranges::max(a, {}, &Value::number); }},
    {"abs", 1, [](F, Args a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](F, Args a) -> Value { return std::floor(a[0].number()); }},
    {"pow", 2, [](F, Args a) -> Value { return std::pow(a[0].number(), a[1].number()); }},
    {"sin", 1, [](F, Args a) -> Value { return std::sin(radians(a[0].number())); }},
    {"cos", 1, [](F, Args a) -> Value { return std::cos(radians(a[0].number())); }},
    {"rand", 1, [](F, Args a) -> Value { return noise(a); }},
    {"ramp", 3, [](F, Args a) -> Value { return unit((a[0].number() - a[1].number()) / (a[2].number() - a[1].number())); }},
    {"ease", 1, [](F, Args a) -> Value { return 1 - std::pow(1 - unit(a[0].number()), 3); }},
    {"star", 3, [](F, Args a) -> Value { return starPath(static_cast<int>(a[0].number()), a[1].number(), a[2].number()); }},
    {"mix", 3, [](F, Args a) -> Value { return colorText(mix(color(a[0]), color(a[1]), a[2].number())); }},
    {"light", 2, [](F, Args a) -> Value { return colorText(lighten(color(a[0]), a[1].number())); }},
    {"dark", 2, [](F, Args a) -> Value { return colorText(darken(color(a[0]), a[1].number())); }},
    {"brightness", 1, [](F, Args a) -> Value { return brightness(color(a[0])); }},
    {"shine", 1, shine},
    {"down", 2, downwards},
    {"across", 2, [](F f, Args a) -> Value { return f.gradient("linearGradient", "", a); }},
    {"radial", 2, [](F f, Args a) -> Value { return f.gradient("radialGradient", "", a); }},
    {"textWidth", 1, [](F f, Args a) -> Value { return f.lettering().width(a[0].text()); }},
    {"textPath", 2, [](F f, Args a) -> Value { return f.lettering().path(a[0].text(), a[1].number()); }},
    {"lines", 1, [](F, Args a) -> Value { return split(a[0].text(), '\n').size(); }},
    {"length", 1, [](F, Args a) -> Value { return a[0].text().size(); }},
    {"letter", 2, [](F, Args a) -> Value { return a[0].text().substr(std::clamp<double>(a[1].number(), 0, a[0].text().size()), 1); }},
};
// clang-format on

}  // namespace

Value Functions::call(std::string_view name, std::span<const Value> arguments) {
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw BadExpression(fmt::format("there is no function {}", name));
    if (arguments.size() < function->leastArguments) {
        throw BadExpression(fmt::format("{} needs {} arguments", name, function->leastArguments));
    }
    return function->body(*this, arguments);
}

std::string Functions::gradient(std::string_view element, std::string_view attributes, std::span<const Value> colors) {
    std::string stops;
    // There must be at least two colours, or the offset would divide by zero. Three colours land
    // at 0, 0.5 and 1.
    for (size_t i = 0; i < colors.size(); ++i) {
        const bool clear = colors[i].text() == "none";
        // A transparent stop takes the colour before it, or the second colour if it comes first.
        // Red to "none" thus fades out as red, with no other colour showing on the way.
        const Value& shown = clear ? colors[i == 0 ? 1 : i - 1] : colors[i];
        stops += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}" stop-opacity="{:d}"/>)",
                             static_cast<double>(i) / static_cast<double>(colors.size() - 1), escapeXml(shown.text()),
                             !clear);
    }
    // The id comes from the content, so asking for the same gradient again yields the same id and
    // a single definition. The letter in front keeps the id valid if the fingerprint starts with a
    // digit.
    const std::string id = 'g' + fingerprint(fmt::format("{}{}{}", element, attributes, stops));
    gradients_[id] = fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, stops);
    return fmt::format("url(#{})", id);
}

std::string Functions::definitions() const {
    std::string all = "<defs>";
    // The map is sorted by id, so the order of the calls does not show in the output.
    for (const auto& [id, definition] : gradients_) all += definition;
    return all + "</defs>";
}

}  // namespace packer
