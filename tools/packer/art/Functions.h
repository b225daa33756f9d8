// The functions that a style's expressions may call; docs/content.md lists them.
#pragma once

#include <map>

#include "packer/art/Expression.h"

namespace packer {

class Lettering;

/// Serves one SVG document, and collects the gradients that its calls ask for.
class Functions {
public:
    explicit Functions(const Lettering& lettering) : lettering_(lettering) {}

    Value call(std::string_view name, std::span<const Value> arguments);

    const Lettering& lettering() const { return lettering_; }
    /// A paint that runs through the colours, evenly spaced; "none" is the neighbouring colour made transparent.
    std::string gradient(std::string_view element, std::string_view attributes, std::span<const Value> colors);
    /// The <defs> of every gradient handed out so far.
    std::string definitions() const;

private:
    const Lettering& lettering_;
    std::map<std::string, std::string> gradients_;
};

}  // namespace packer
