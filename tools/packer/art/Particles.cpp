/*
 * Plans one job for each "particle" entry, which writes a property list and a PNG of the same
 * stem. Presets are merged first, then the options are checked against a table, and after that a
 * bare colour is turned into options. The table's type picks the XML form of each option. Bad
 * options are thrown as mistakes while planning; the picture is rendered inside the job.
 */
#include "packer/art/Particles.h"

#include "packer/art/Colors.h"
#include "packer/art/Expression.h"
#include "packer/art/Picture.h"
#include "packer/core/Support.h"
#include "packer/image/Sheet.h"

namespace packer {
namespace {

enum class Type { Switch, Whole, Real, Pair, Color };

// Both the list of allowed options and the choice of their XML form. Since allowOptions has
// checked the names against these keys, the lookup in property finds each one.
const std::map<std::string_view, Type> kProperties{
    {"additive", Type::Switch},
    {"count", Type::Whole},
    {"rate", Type::Real},
    {"duration", Type::Real},
    {"gravity", Type::Pair},
    {"spread", Type::Pair},
    {"life", Type::Pair},
    {"angle", Type::Pair},
    {"speed", Type::Pair},
    {"radialAcceleration", Type::Pair},
    {"tangentialAcceleration", Type::Pair},
    {"startSize", Type::Pair},
    {"endSize", Type::Pair},
    {"startSpin", Type::Pair},
    {"endSpin", Type::Pair},
    {"startColor", Type::Color},
    {"endColor", Type::Color},
    {"colorVariance", Type::Color},
};

/// Reads "gold", "gold,0.5" or "1,0.8,0.4,0.5".
std::string colorValue(const std::string& text, const Kit& kit, const Place& place) try {
    const std::vector<std::string> parts = split(text, ',');
    const auto number = [&](size_t i) { return Value(parts[i]).number(); };
    // With four parts the first three are channels; otherwise the first part is a colour for the
    // kit to look up. The last part is the opacity unless it is the only one: "gold,0.5" gives 0.5
    // and "gold" gives 1.
    const Rgb rgb = parts.size() == 4 ? Rgb{number(0), number(1), number(2)} : parseColor(kit.color(parts[0]));
    return fmt::format("{:.3g} {:.3g}", fmt::join(rgb, " "), parts.size() > 1 ? number(parts.size() - 1) : 1.0);
} catch (const BadExpression& bad) {
    throw Mistake(place, "{}", bad.what());
}

std::string property(const Entry& entry, const std::string& name, const Kit& kit) {
    switch (kProperties.at(name)) {
        case Type::Switch: return entry.number(name, 0) != 0 ? "<true/>" : "<false/>";
        case Type::Whole: return fmt::format("<integer>{:.0f}</integer>", entry.number(name, 0));
        case Type::Real: return fmt::format("<real>{}</real>", entry.number(name, 0));
        case Type::Pair: return fmt::format("<string>{}</string>", fmt::join(entry.pair(name, {0, 0}), " "));
        case Type::Color: break;
    }
    return fmt::format("<string>{}</string>", colorValue(entry.option(name), kit, entry.place));
}

/// A bare colour is the start colour, and fades out.
void spellOutColor(Entry& entry) {
    if (entry.words.size() <= 2) return;
    if (entry.words.size() > 3) throw Mistake(entry.place, "expected particle NAME [PRESET] [COLOUR] options");
    // Overwrites a startColor or endColor option, the preset's included. With "gold" the end
    // becomes "gold,0", which colorValue reads as opacity 0.
    entry.options["startColor"] = entry.words[2];
    entry.options["endColor"] = entry.words[2] + ",0";
}

}  // namespace

void planParticles(const Content& content, const Kit& kit, Plan& plan) {
    std::vector<std::string_view> known;
    for (const auto& [name, type] : kProperties) known.push_back(name);

    for (const Entry& given : content.entries("particle")) {
        Entry entry = content.withPreset(given);
        entry.allowOptions(known);
        spellOutColor(entry);
        if (entry.body.empty())
            throw Mistake(entry.place, "a particle needs a preset, or its picture on an indented line");
        // The first body line heads the picture as its base layer, and the rest become the layers
        // on it.
        const Picture picture{.layers = {entry.body[0], {entry.body.begin() + 1, entry.body.end()}}};

        const std::filesystem::path name = entry.words[1];
        // A bare "spark" goes to pics/particle/spark, while "fx/spark" keeps its own folder.
        const std::string stem = (name.has_parent_path() ? name : "pics/particle" / name).string();
        std::string members =
            fmt::format("<key>image</key><string>{}.png</string>\n", escapeXml(name.filename().string()));
        // The map is sorted by name, so the order in which options were typed changes neither the
        // list nor the recipe.
        for (const auto& [key, value] : entry.options) {
            members += fmt::format("<key>{}</key>{}\n", key, property(entry, key, kit));
        }
        plan.add({entry.place, stem + ".plist", members + kit.recipe(picture.layers), [=, &kit] {
                      return Outputs{{stem + ".plist", propertyList(members)},
                                     {stem + ".png", encodePng(picture.render(kit))}};
                  }});
    }
}

}  // namespace packer
