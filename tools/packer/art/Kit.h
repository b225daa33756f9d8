// The palette, styles and glyphs of every *.kit.svg file, and the features' own SVG files.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "packer/art/Lettering.h"
#include "packer/core/Content.h"
#include "packer/rig/Figure.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace packer {

/// A style or a glyph: SVG with expressions in it.
struct Template {
    Place place;
    const tinyxml2::XMLElement* element = nullptr;
    /// Names with their defaults, in order: a default may use the parameters before it.
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string source;                  ///< Its text while the kit loads; afterwards the fingerprint of that.
    std::set<const Template*> mentions;  ///< Every template that it might draw.
};

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// Read once; from then on safe on any thread.
class Kit {
public:
    explicit Kit(const Content& content);
    ~Kit();

    /// A style of the kit, or an SVG file named from the folder of the file that asks.
    const Template& style(const std::string& name, const Place& askedAt) const;
    const Template& glyph(const std::string& name, const Place& askedAt) const;
    const ByName<Template>& styles() const { return styles_; }
    const ByName<Template>& glyphs() const { return glyphs_; }
    const ByName<std::string>& palette() const { return palette_; }
    /// The colour of that name; any other text as it is.
    const std::string& color(const std::string& name) const;
    const rig::Cast& cast() const { return cast_; }
    const Lettering& lettering(const Place& askedAt) const;

    /// Changes whenever the entry does, or anything in the kit that it could draw.
    std::string recipe(const Entry& entry) const;

private:
    const tinyxml2::XMLElement& load(const std::filesystem::path& file);
    void readKitFile(const std::filesystem::path& file);
    std::set<const Template*> mentionedIn(std::string_view text, const std::filesystem::path& file) const;

    std::vector<std::unique_ptr<tinyxml2::XMLDocument>> documents_;
    ByName<Template> styles_;  ///< The SVG files are here too, by path.
    ByName<Template> glyphs_;
    ByName<std::string> palette_;
    std::unique_ptr<Lettering> lettering_;
    rig::Cast cast_;
    std::string sharedRecipe_;
};

}  // namespace packer
