// Writes one SVG document by filling in the kit's templates.
#pragma once

#include <optional>

#include "packer/art/Functions.h"
#include "packer/art/Kit.h"

namespace packer {

/// A style with its size and all its parameters settled.
struct StyleCall {
    const Template* style = nullptr;
    ByName<Value> variables;

    double width() const { return variables.at("w").number(); }
    double height() const { return variables.at("h").number(); }
};

class Drawing {
public:
    /// Every template sees the `globals`. Mistakes are reported at `place`, the manifest line.
    Drawing(const Kit& kit, Place place, ByName<Value> globals);

    /// Settles `arguments`, among which "w" and "h" give the size; what is left out takes the style's default.
    StyleCall bind(const Template& style, ByName<Value> arguments);
    /// Draws the style from the origin, inside a group with the given attributes.
    void draw(const StyleCall& call, const std::string& attributes);
    /// The same for SVG elements that are ready.
    void insert(const std::string& markup, const std::string& attributes);

    std::string document(double width, double height) const;

private:
    using Element = tinyxml2::XMLElement;

    Vocabulary vocabulary(const StyleCall& call);
    void drawChildren(const Element& parent, StyleCall& call);
    void drawElement(const Element& element, StyleCall& call);
    void drawCall(const Element& element, const StyleCall& caller);
    void drawGlyph(ByName<Value> arguments, const Place& place);
    void copyElement(const Element& element, StyleCall& call);

    const Kit& kit_;
    Place place_;
    ByName<Value> globals_;
    Functions functions_;
    std::string body_;
    int depth_ = 0;
};

}  // namespace packer
