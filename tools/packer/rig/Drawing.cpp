/*
 * Reads a figure's drawing into a flat list of pieces and turns that list into SVG for one layer
 * and one pose. Loading follows includes in place, so the order of the pieces is the order of
 * painting. Composing places the skeleton once, skips pieces that are on another layer, unmet in
 * their condition or fully faded, and writes the rest according to their form. The result is a
 * group that supplies the common outline, with the gradients and definitions it needs.
 */
#include "packer/rig/Drawing.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "packer/rig/Paint.h"

namespace packer::rig {
namespace {

// The outline colour that shapes and streamers inherit from the group around them, and limbs for
// their lower stroke.
constexpr const char* kInk = "#120f26";
constexpr double kOutline = 3;
constexpr int kStreamerSegments = 14;
/// How much of a whole wave lies along a streamer at one time.
constexpr double kStreamerWaves = 0.9;
// Stops includes that go round in a circle. It also limits honest nesting to eight files below the
// first.
constexpr int kDeepestInclude = 8;

// A missing attribute reads as empty, since a string must not be built from a null pointer.
std::string attribute(const tinyxml2::XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

std::string markupOf(const tinyxml2::XMLElement& element) {
    tinyxml2::XMLPrinter printer(nullptr, true);
    element.Accept(&printer);
    return printer.CStr();
}

// A piece that names no layer, or an unknown one, belongs to the body.
Drawing::Piece readPiece(const tinyxml2::XMLElement& element) {
    Drawing::Piece piece;
    piece.joint = attribute(element, "joint");
    piece.condition = attribute(element, "when");
    if (element.Attribute("layer", "back")) piece.layer = Layer::Back;
    if (element.Attribute("layer", "front")) piece.layer = Layer::Front;
    const std::string_view kind = element.Name();
    const double length = element.DoubleAttribute("length"), width = element.DoubleAttribute("width");
    if (kind == "limb") {
        // A missing length or width is 0, while a missing bend is 1.
        piece.form = Drawing::Limb{attribute(element, "to"), attribute(element, "fill"), length, width,
                                   element.DoubleAttribute("bend", 1)};
    } else if (kind == "streamer") {
        // Without a `tip` the band runs to a point.
        piece.form = Drawing::Streamer{attribute(element, "fill"),         length,
                                       element.DoubleAttribute("root", 8), width,
                                       element.DoubleAttribute("tip"),     element.DoubleAttribute("sway", 8)};
    } else {
        // Every other element is kept whole as text, with its children.
        piece.form = Drawing::Shape{markupOf(element)};
    }
    return piece;
}

/// A condition is `switch:value`, with further values after `|`. A switch that the pose leaves unset is "none".
bool holds(const std::string& condition, const Variables& switches) {
    // A piece without a condition is always shown.
    if (condition.empty()) return true;
    const size_t colon = condition.find(':');
    const auto set = switches.find(condition.substr(0, colon));
    const std::string value = set == switches.end() ? "none" : set->second;
    // The bars at both ends make whole values match: for `hand:open|fist` the text searched is
    // |open|fist|, which holds |fist| but not |fis|. A condition such as `cape:none` is met while
    // the cape is unset.
    return fmt::format("|{}|", condition.substr(colon + 1)).find(fmt::format("|{}|", value)) != std::string::npos;
}

// A piece without a joint stands on the ground, with the default placement. That one is static so
// that the reference returned stays valid.
const Placement& placementOf(const Placements& placed, const std::string& joint) {
    static const Placement kGround;
    if (joint.empty()) return kGround;
    const auto found = placed.find(joint);
    if (found == placed.end()) throw std::runtime_error("the drawing hangs on an unknown joint: " + joint);
    return found->second;
}

// Puts markup drawn in a joint's axes where the joint is. The fixed number of decimals also lets
// poses that hardly differ give equal text, which the baker then stores as one picture.
std::string onJoint(const Placement& at, const std::string& markup) {
    const std::string fade = at.opacity < 1 ? fmt::format(R"( opacity="{:.2f}")", at.opacity) : "";
    return fmt::format(R"svg(<g transform="matrix({:.3f} {:.3f} {:.3f} {:.3f} {:.1f} {:.1f})"{}>{}</g>)svg", at.a, at.b,
                       at.c, at.d, at.x, at.y, fade, markup);
}

// Strokes the same path twice: first wider, in the inherited ink, then in the fill colour on top.
// A limb 10 wide lies on a stroke of 16, which leaves 3 of outline on each side. Without
// fill="none" the bend would be filled like a triangle.
std::string draw(const Drawing::Limb& limb, Point from, Point to) {
    const Point middle = middleJoint(from, to, limb.length, limb.bend);
    return fmt::format(
        R"(<g fill="none"><path d="{0}" stroke-width="{1}"/>)"
        R"(<path d="{0}" stroke-width="{2}" stroke="{3}"/></g>)",
        fmt::format("M{:.1f} {:.1f}L{:.1f} {:.1f}L{:.1f} {:.1f}", from.x, from.y, middle.x, middle.y, to.x, to.y),
        limb.width + 2 * kOutline, limb.width, limb.fill);
}

// Builds a closed outline: the upper edge runs from root to tip, and the lower edge is put
// together back to front so that it returns from tip to root.
std::string draw(const Drawing::Streamer& band, double flutter) {
    std::string upper, lower;
    for (int i = 0; i <= kStreamerSegments; ++i) {
        const double t = static_cast<double>(i) / kStreamerSegments;
        // The sway grows with t, so the root stays fixed to its joint. A flutter that is greater
        // by a whole number gives the same shape, which is what lets a loop close.
        const double wave = band.sway * t * std::sin(2 * std::numbers::pi * (kStreamerWaves * t - flutter));
        // The parabola through the three widths: at the root, halfway and at the tip.
        const double width =
            band.rootWidth * (1 - t) * (1 - 2 * t) + band.width * 4 * t * (1 - t) + band.tipWidth * t * (2 * t - 1);
        upper += fmt::format("{:.1f},{:.1f} ", band.length * t, wave - width / 2);
        lower.insert(0, fmt::format("{:.1f},{:.1f} ", band.length * t, wave + width / 2));
        // One more point between the two corners of the tip cuts a notch into it, half as deep as
        // the tip is wide: 5 for a tip of 10.
        if (i == kStreamerSegments) upper += fmt::format("{:.1f},{:.1f} ", band.length - band.tipWidth / 2, wave);
    }
    return fmt::format(R"(<polygon points="{}{}" fill="{}"/>)", upper, lower, band.fill);
}

}  // namespace

Drawing::Drawing(const std::string& name, const SourceReader& read) {
    load(name, read, 0);
}

void Drawing::load(const std::string& name, const SourceReader& read, int depth) {
    if (depth > kDeepestInclude) throw std::runtime_error(name + " includes itself");
    tinyxml2::XMLDocument document;
    // Paints are mixed in the raw text, before it is parsed. An empty document is refused as well,
    // because the loop below needs a root.
    if (document.Parse(mixPaints(read(name)).c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        throw std::runtime_error(fmt::format("{}: {}", name, document.ErrorStr()));
    }
    // Only the children of the root count; attributes on the root itself have no effect.
    for (auto* element = document.RootElement()->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        const std::string_view kind = element->Name();
        if (kind == "defs") {
            definitions_ += markupOf(*element);
        } else if (kind == "include") {
            // The name goes to the reader as written, so it is not relative to the file that
            // includes it.
            load(attribute(*element, "href"), read, depth + 1);
        } else {
            pieces_.push_back(readPiece(*element));
        }
    }
}

std::string Drawing::compose(Layer layer, const Skeleton& skeleton, const Pose& pose, double flutter) const {
    const Placements placed = place(skeleton, pose);
    std::string shown;
    for (const Piece& piece : pieces_) {
        if (piece.layer != layer || !holds(piece.condition, pose.switches)) continue;
        const Placement& at = placementOf(placed, piece.joint);
        if (at.opacity <= 0) continue;
        if (const auto* limb = std::get_if<Limb>(&piece.form)) {
            // The ends of a limb are already in the figure's axes, so it must not be put on a
            // joint again.
            shown += draw(*limb, at.origin(), placementOf(placed, limb->to).origin());
        } else if (const auto* band = std::get_if<Streamer>(&piece.form)) {
            shown += onJoint(at, draw(*band, flutter));
        } else {
            shown += onJoint(at, std::get<Shape>(piece.form).markup);
        }
    }
    // This check comes before the definitions are added; otherwise a layer with nothing but
    // definitions would count as a picture.
    if (shown.empty()) return {};
    shown += definitions_;
    // The gradients are looked up in text that already holds the definitions, so paints used there
    // are found too.
    return fmt::format(R"({}<g stroke="{}" stroke-width="{}" stroke-linejoin="round" stroke-linecap="round">{}</g>)",
                       gradientsFor(shown), kInk, kOutline, shown);
}

}  // namespace packer::rig
