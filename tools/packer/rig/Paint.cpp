/*
 * Rewrites text in three passes that build on each other. fillVariables has to come first, because
 * mixPaints recognises a call only by a literal `(#`, so `dark($coat)` means nothing to it until
 * the variable is filled in. gradientsFor then scans the mixed markup for the references that
 * mixPaints left. Both walk kGradients, which keeps references and definitions in step.
 */
#include "packer/rig/Paint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

namespace packer::rig {
namespace {

constexpr size_t kColourDigits = 6;
/// Shadows lean towards the night sky and highlights towards lamplight, which keeps all figures in one palette.
constexpr unsigned kShadow = 0x1b1646, kHighlight = 0xfff8ec;

struct Gradient {
    const char* name;
    // The `#` stands before {0} in the markup but not before {1} and {2}, since mixed() returns
    // its colours with one.
    const char* markup;  ///< {0} the colour's digits, {1} its lighter and {2} its darker tone
};

// A name here serves as the call's name, as the prefix in `url(#name-rrggbb)` and, spelled out
// again, as the id inside the markup. All three must agree or the reference finds no gradient.
constexpr Gradient kGradients[]{
    {"shade", R"(<linearGradient id="shade-{0}" x2="0" y2="1"><stop stop-color="{1}"/>)"
              R"(<stop offset=".45" stop-color="#{0}"/><stop offset="1" stop-color="{2}"/></linearGradient>)"},
    {"glow", R"(<radialGradient id="glow-{0}"><stop stop-color="#{0}" stop-opacity=".85"/>)"
             R"(<stop offset=".7" stop-color="#{0}" stop-opacity=".14"/>)"
             R"(<stop offset="1" stop-color="#{0}" stop-opacity="0"/></radialGradient>)"},
    {"fade", R"(<linearGradient id="fade-{0}"><stop stop-color="#{0}" stop-opacity="0"/>)"
             R"(<stop offset="1" stop-color="#{0}"/></linearGradient>)"},
};

// Moves each channel by `amount` of the way to `other`: darker("ffffff") takes red from 255 to 255
// - 0.35 * (255 - 27) = 175.2, and gives #afadbe in all.
std::string mixed(const std::string& digits, unsigned other, double amount) {
    const unsigned colour = std::stoul(digits, nullptr, 16);
    const auto channel = [&](int shift) {
        return std::lround(std::lerp(colour >> shift & 0xffu, other >> shift & 0xffu, amount));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(16), channel(8), channel(0));
}

std::string darker(const std::string& digits) {
    return mixed(digits, kShadow, 0.35);
}

std::string lighter(const std::string& digits) {
    return mixed(digits, kHighlight, 0.28);
}

template <class Replacement>
void replaceCalls(std::string& text, const std::string& function, Replacement replacement) {
    const std::string opening = function + "(#";
    // Going from the end settles the inner of two nested calls first, and its result completes the
    // outer one: `dark(dark(#ffffff))` becomes `dark(#afadbe)`, which the next search finds.
    for (size_t at = text.rfind(opening); at != std::string::npos; at = text.rfind(opening, at)) {
        const std::string digits = text.substr(at + opening.size(), kColourDigits);
        // Exactly six lower-case digits must be followed by another character, which the
        // replacement below swallows as the closing bracket.
        if (text.find_first_not_of("0123456789abcdef", at + opening.size()) != at + opening.size() + kColourDigits) {
            throw std::runtime_error(function + "() needs a colour as #rrggbb, not #" + digits);
        }
        text.replace(at, opening.size() + kColourDigits + 1, replacement(digits));
    }
}

}  // namespace

std::string fillVariables(const std::string& text, const Variables& variables) {
    std::string result;
    auto done = text.begin();
    for (auto mark = std::find(done, text.end(), '$'); mark != text.end(); mark = std::find(done, text.end(), '$')) {
        result.append(done, mark);
        // A name is letters only, so it ends at a digit, hyphen or underscore. Inserted values are
        // not searched for further marks.
        done = std::find_if_not(mark + 1, text.end(), [](unsigned char c) { return std::isalpha(c); });
        const std::string name(mark + 1, done);
        const auto value = variables.find(name);
        if (value == variables.end()) throw std::runtime_error("no value for $" + name);
        result += value->second;
    }
    return result.append(done, text.end());
}

std::string mixPaints(std::string text) {
    // These two yield plain colours, so they go before the gradients: `shade(dark(#ffffff))` must
    // be `shade(#afadbe)` by the time shade is looked for.
    replaceCalls(text, "dark", darker);
    replaceCalls(text, "light", lighter);
    for (const Gradient& gradient : kGradients) {
        replaceCalls(text, gradient.name,
                     [&](const std::string& digits) { return fmt::format("url(#{}-{})", gradient.name, digits); });
    }
    return text;
}

std::string gradientsFor(const std::string& markup) {
    std::string definitions;
    for (const Gradient& gradient : kGradients) {
        const std::string opening = fmt::format("url(#{}-", gradient.name);
        // The set defines a gradient once however often it is used, and in an order that does not
        // depend on the markup.
        std::set<std::string> colours;
        for (size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at + 1)) {
            colours.insert(markup.substr(at + opening.size(), kColourDigits));
        }
        for (const std::string& digits : colours) {
            definitions += fmt::format(fmt::runtime(gradient.markup), digits, lighter(digits), darker(digits));
        }
    }
    return "<defs>" + definitions + "</defs>";
}

}  // namespace packer::rig
