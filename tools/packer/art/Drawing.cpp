/*
 * Turns style templates, written as XML, into SVG text. A call is first bound, which settles its
 * size and parameters, and then drawn: its elements are walked recursively, with control elements
 * acted on and the others copied into body_. Nested <draw> elements bind and draw further styles
 * or glyphs into the same body. document() wraps the result at the end. Bad expressions met on the
 * way are rethrown as mistakes that name the place in the style.
 */
#include "packer/art/Drawing.h"

#include <tinyxml2.h>

#include <ranges>

#include "packer/art/Colors.h"
#include "packer/core/Support.h"

namespace packer {
namespace {

// Glyphs are drawn in a square of this side and scaled to the size asked for.
constexpr double kGlyphBox = 64;
constexpr int kDeepestCall = 20;

// Takes the value out of the map, so that whatever remains after all known names are taken is an
// argument nobody knows.
Value takeOr(ByName<Value>& values, const char* name, const Value& fallback) {
    const auto node = values.extract(name);
    return node ? node.mapped() : fallback;
}

std::string attributeOf(const tinyxml2::XMLElement& element, const char* name) {
    if (const char* value = element.Attribute(name)) return value;
    throw BadExpression(fmt::format("<{}> needs {}=\"...\"", element.Name(), name));
}

bool isColorParameter(std::string_view name) {
    return name == "color" || name.ends_with("Color");
}

}  // namespace

Drawing::Drawing(const Kit& kit, Place place, ByName<Value> globals)
    : kit_(kit), place_(std::move(place)), globals_(std::move(globals)), functions_(kit.lettering(place_)) {}

// Looks a name up in the call's variables, then the globals, then the palette, so a parameter can
// hide a palette colour. The result refers to `call` instead of copying it: it sees variables set
// later, which bind() and <let> rely on, and must not outlive the call.
Vocabulary Drawing::vocabulary(const StyleCall& call) {
    const auto variable = [this, &call](std::string_view name) -> Value {
        if (const auto own = call.variables.find(name); own != call.variables.end()) return own->second;
        if (const auto global = globals_.find(name); global != globals_.end()) return global->second;
        if (const auto color = kit_.palette().find(name); color != kit_.palette().end()) return color->second;
        throw BadExpression(fmt::format("nothing is called {}", name));
    };
    return {variable, std::bind_front(&Functions::call, &functions_)};
}

// Settles height, then the parameters in their listed order, then width. Each default can
// therefore use what was settled before it, but not what comes after. Given arguments are used as
// they are, having been worked out by the caller.
StyleCall Drawing::bind(const Template& style, ByName<Value> arguments) try {
    StyleCall call{&style};
    const Vocabulary names = vocabulary(call);
    const auto settleSide = [&](const char* name, const char* attribute) {
        const auto given = arguments.extract(name);
        call.variables[name] =
            (given ? given.mapped() : interpolate(attributeOf(*style.element, attribute), names)).number();
    };

    // The width comes last, so that it can follow from the caption.
    settleSide("h", "height");
    for (const auto& [name, fallback] : style.parameters) {
        const auto given = arguments.extract(name);
        Value value = given ? given.mapped() : interpolate(fallback, names);
        // Palette names and short forms all end up as #rrggbb, so #f80 becomes #ff8800, and a bad
        // colour fails here, not in the finished SVG. "none" and untrue values pass through
        // untouched.
        if (isColorParameter(name) && value.isTrue() && value.text() != "none") {
            value = colorText(parseColor(kit_.color(value.text())));
        }
        call.variables[name] = value;
    }
    settleSide("w", "width");
    if (!arguments.empty()) {
        throw BadExpression(fmt::format("this style takes no {}, only: {}", arguments.begin()->first,
                                        fmt::join(std::views::keys(style.parameters), ", ")));
    }
    return call;
} catch (const BadExpression& bad) {
    throw Mistake(place_, "{} (in {})", bad.what(), style.place.text());
}

void Drawing::draw(const StyleCall& call, const std::string& attributes) {
    // Twenty levels may be open at once; the next one is taken for a style that draws itself,
    // which would otherwise recurse without end.
    if (++depth_ > kDeepestCall) throw Mistake(place_, "the style at {} draws itself", call.style->place.text());
    body_ += fmt::format("<g {}>", attributes);
    // With a viewBox, the style keeps its own coordinates and an inner <svg> fits them to the
    // call's width and height.
    const char* viewBox = call.style->element->Attribute("viewBox");
    if (viewBox) {
        const char* aspect = call.style->element->Attribute("preserveAspectRatio");
        body_ += fmt::format(R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="{}">)", call.width(),
                             call.height(), viewBox, aspect ? aspect : "xMidYMid");
    }
    // <let> and <for> write into the scope, so a copy keeps the caller's bound call unchanged.
    StyleCall scope = call;
    drawChildren(*call.style->element, scope);
    body_ += viewBox ? "</svg></g>" : "</g>";
    --depth_;
}

// Text is interpolated first and escaped after, so a value holding < or & cannot break the markup.
// Nodes that are neither elements nor text, such as XML comments, are dropped.
void Drawing::drawChildren(const Element& parent, StyleCall& call) {
    for (const tinyxml2::XMLNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
        try {
            if (node->ToElement())
                drawElement(*node->ToElement(), call);
            else if (node->ToText())
                body_ += escapeXml(interpolate(node->Value(), vocabulary(call)).text());
        } catch (const BadExpression& bad) {
            throw Mistake(place_, "{} (in {})", bad.what(), Place{call.style->place.file, node->GetLineNum()}.text());
        }
    }
}

void Drawing::drawElement(const Element& element, StyleCall& call) {
    const std::string_view name = element.Name();
    const Vocabulary names = vocabulary(call);
    if (name == "let") {
        // Attributes are evaluated in order and stored at once, so a later one can use an earlier
        // one. The variables stay set for the elements that follow, even after an enclosing <if>
        // or <for> has closed.
        for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
            call.variables[attribute->Name()] = evaluate(attribute->Value(), names);
        }
    } else if (name == "if") {
        if (evaluate(attributeOf(element, "test"), names).isTrue()) drawChildren(element, call);
    } else if (name == "for") {
        const double count = evaluate(attributeOf(element, "count"), names).number();
        // The count is worked out once, before the first pass. A fraction rounds up, so 2.5 gives
        // passes 0, 1 and 2; zero or less gives none.
        for (int i = 0; i < count; ++i) {
            call.variables[attributeOf(element, "each")] = i;
            drawChildren(element, call);
        }
    } else if (name == "draw") {
        drawCall(element, call);
    } else if (name != "param") {
        copyElement(element, call);
    }
}

// Arguments are worked out with the caller's variables, and only they are handed on: the style
// drawn does not see the caller's other variables.
void Drawing::drawCall(const Element& element, const StyleCall& caller) {
    ByName<Value> arguments;
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        arguments[attribute->Name()] = interpolate(attribute->Value(), vocabulary(caller));
    }
    const Place place{caller.style->place.file, element.GetLineNum()};
    if (!arguments.contains("style")) return drawGlyph(std::move(arguments), place);

    const Template& style = kit_.style(takeOr(arguments, "style", {}).text(), place);
    const double x = takeOr(arguments, "x", 0).number();
    const double y = takeOr(arguments, "y", 0).number();
    // emplace() keeps a w or h that was given. Otherwise the style takes the caller's size, and
    // its own width and height attributes are not consulted.
    arguments.emplace("w", caller.width());
    arguments.emplace("h", caller.height());
    draw(bind(style, std::move(arguments)), fmt::format(R"x(transform="translate({} {})")x", x, y));
}

void Drawing::drawGlyph(ByName<Value> arguments, const Place& place) {
    if (!arguments.contains("glyph")) throw BadExpression("<draw> needs a style or a glyph");
    const Value name = takeOr(arguments, "glyph", {});
    // An empty name draws nothing, so a style can pass on an optional glyph without testing for
    // it.
    if (!name.isTrue()) return;
    if (!kit_.glyphs().contains(name.text())) throw BadExpression("there is no glyph " + name.text());
    const Template& glyph = kit_.glyph(name.text(), place);
    const double x = takeOr(arguments, "x", 0).number();
    const double y = takeOr(arguments, "y", 0).number();
    const double size = takeOr(arguments, "size", kGlyphBox).number();
    const Value tint = takeOr(arguments, "color", {});
    if (!arguments.empty()) throw BadExpression("a glyph takes no " + arguments.begin()->first);

    const Value color = kit_.color(tint.isTrue() ? tint.text() : attributeOf(*glyph.element, "color"));
    // Built by hand instead of through bind(), so a glyph's markup has just these three variables
    // of its own besides the globals and the palette.
    const StyleCall call{&glyph, {{"color", color}, {"w", kGlyphBox}, {"h", kGlyphBox}}};
    // Filled in two passes: format() puts in the numbers and turns the doubled braces into single
    // ones, which interpolate() then evaluates. Size 32 gives scale(0.5), which also halves the
    // stroke from 3 to 1.5.
    draw(call, interpolate(fmt::format(R"x(transform="translate({} {}) scale({})" fill="{{shine(color)}}" )x"
                                       R"(stroke="{{ink}}" stroke-width="3")",
                                       x, y, size / kGlyphBox),
                           vocabulary(call))
                   .text());
}

// Children go back through drawChildren(), so control elements and expressions also work inside
// plain SVG elements.
void Drawing::copyElement(const Element& element, StyleCall& call) {
    body_ += fmt::format("<{}", element.Name());
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const Value value = interpolate(attribute->Value(), vocabulary(call));
        body_ += fmt::format(" {}=\"{}\"", attribute->Name(), escapeXml(value.text()));
    }
    body_ += '>';
    drawChildren(element, call);
    body_ += fmt::format("</{}>", element.Name());
}

// The markup goes in unescaped, unlike text and attributes from a style, so it must already be
// well-formed.
void Drawing::insert(const std::string& markup, const std::string& attributes) {
    body_ += fmt::format("<g {}>{}</g>", attributes, markup);
}

// Call it once drawing is done: body_ and the definitions are read as they stand at that moment,
// with the definitions placed ahead of the body.
std::string Drawing::document(double width, double height) const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="0 0 {} {}" stroke-linejoin="round" stroke-linecap="round">{}{}</svg>)",
                       width, height, functions_.definitions(), body_);
}

}  // namespace packer
