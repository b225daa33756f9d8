// Draws the SVG that the packer writes: the subset its kits, rigs and pictures use, and nothing more. Whatever falls
// outside it is refused by name, so that a new kind of drawing is noticed rather than half drawn. All the arithmetic is
// basic IEEE operations on values that come from FreeType's integer coverage, so a picture has the same bytes on
// every processor.
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "packer/image/Geometry.h"
#include "packer/image/Image.h"
#include "packer/image/Raster.h"
#include "packer/sound/vorbis/PortableMath.h"

namespace packer {
namespace {

using Element = tinyxml2::XMLElement;

// Every layer spans the whole canvas at 16 bytes a pixel, so at 4096 by 4096 a single one takes
// 256 MiB.
constexpr int kLargestSide = 4096;
// How many <use> elements may lie inside one another. The count is what ends a circle of
// references; the seventeenth level is refused.
constexpr int kDeepestUse = 16;

// The way out for anything that is not drawn: renderSvg catches this exception and adds the place
// to its message.
[[noreturn]] void refuse(const std::string& why) {
    throw std::invalid_argument(why);
}

/// Premultiplied, 0 to 1.
struct Rgba {
    // In this form the four channels can be blended, blurred and scaled alike, without dividing by
    // alpha.
    float r = 0, g = 0, b = 0, a = 0;
};

/// Straight colour and its opacity.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // Red at a = 0.5 with an opacity of 0.5 gives {0.25, 0, 0, 0.25}.
    Rgba premultiplied(float opacity) const {
        const float alpha = a * opacity;
        return {r * alpha, g * alpha, b * alpha, alpha};
    }
};

// Reads #rgb, #rrggbb and two names, white and black; any other name is refused. Hex digits may be
// of either case.
Color parseColor(std::string_view text) {
    if (text == "white") return {1, 1, 1};
    if (text == "black") return {0, 0, 0};
    const auto digit = [&](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        refuse("cannot read the colour " + std::string(text));
    };
    if (text.size() == 4 && text[0] == '#') {
        // Times 17 doubles the digit, as CSS does: 8 becomes 0x88 = 136, and f becomes 255.
        return {digit(text[1]) * 17 / 255.0f, digit(text[2]) * 17 / 255.0f, digit(text[3]) * 17 / 255.0f};
    }
    if (text.size() == 7 && text[0] == '#') {
        const auto pair = [&](int at) { return (digit(text[at]) * 16 + digit(text[at + 1])) / 255.0f; };
        return {pair(1), pair(3), pair(5)};
    }
    refuse("cannot read the colour " + std::string(text));
}

double number(std::string_view text) {
    const std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() != 1) refuse("cannot read the number " + std::string(text));
    return numbers[0];
}

// The fallback stands in for a missing attribute, not for one that cannot be read: that is still
// refused.
double numberOr(const Element& element, const char* name, double fallback) {
    const char* value = element.Attribute(name);
    return value ? number(value) : fallback;
}

/// The id in url(#id).
std::string urlTarget(std::string_view text) {
    if (!text.starts_with("url(#") || !text.ends_with(')')) refuse("cannot read the reference " + std::string(text));
    // Cuts off the five characters in front and the bracket behind: url(#sky) has 9, so 3 remain
    // from position 5, "sky".
    return std::string(text.substr(5, text.size() - 6));
}

// Multiplies the steps in the order they are written, so the last one acts on the shape first:
// "translate(10) scale(2)" takes x = 1 to 2 and then to 12. An empty text gives the identity.
Affine parseTransform(std::string_view text) {
    Affine map;
    size_t at = 0;
    while (true) {
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) ++at;
        if (at >= text.size()) return map;
        const size_t open = text.find('(', at), close = text.find(')', at);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
            refuse("cannot read the transform " + std::string(text));
        }
        std::string_view name = text.substr(at, open - at);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
        const std::vector<double> v = parseNumbers(text.substr(open + 1, close - open - 1));
        // Must run before `v` is indexed, since the list may hold any count of numbers.
        const auto needs = [&](size_t least, size_t most) {
            if (v.size() < least || v.size() > most) refuse("wrong count of numbers in " + std::string(text));
        };
        Affine step;
        if (name == "matrix") {
            needs(6, 6);
            step = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate") {
            needs(1, 2);
            // A missing second number means 0 here, but for scale it means the same as the first.
            step = Affine::translation(v[0], v.size() > 1 ? v[1] : 0);
        } else if (name == "scale") {
            needs(1, 2);
            step = Affine::scaling(v[0], v.size() > 1 ? v[1] : v[0]);
        } else if (name == "rotate") {
            // An angle, or an angle and the point to turn about.
            if (v.size() != 1 && v.size() != 3) refuse("wrong count of numbers in " + std::string(text));
            step = Affine::rotation(v[0]);
            // Read from the right: brings the point to the origin, turns, and takes it back.
            if (v.size() == 3) step = Affine::translation(v[1], v[2]) * step * Affine::translation(-v[1], -v[2]);
        } else if (name == "skewX") {
            needs(1, 1);
            step = Affine::skewX(v[0]);
        } else {
            refuse("there is no transform " + std::string(name));
        }
        map = map * step;
        at = close + 1;
    }
}

/// How a box of user units fits a viewport: stretched, or whole and centred.
Affine fitting(const std::vector<double>& box, std::string_view aspect, double width, double height) {
    // Also guards the divisions below against a box without width or height.
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) refuse("a viewBox needs four numbers and an area");
    double sx = width / box[2], sy = height / box[3];
    double dx = 0, dy = 0;
    if (aspect != "none") {
        if (!aspect.empty() && aspect != "xMidYMid" && aspect != "xMidYMid meet") {
            refuse("preserveAspectRatio=\"" + std::string(aspect) + "\" is not drawn, only none and xMidYMid");
        }
        // The smaller scale keeps the whole box in view, and the rest is shared between both
        // sides. A box of 100 by 50 in a viewport of 200 by 200 has scales 2 and 4: it takes 2,
        // and dy = (200 - 100) / 2 = 50.
        sx = sy = std::min(sx, sy);
        dx = (width - box[2] * sx) / 2;
        dy = (height - box[3] * sy) / 2;
    }
    return Affine::translation(dx, dy) * Affine::scaling(sx, sy) * Affine::translation(-box[0], -box[1]);
}

// Without a viewBox the units stay as they are, and preserveAspectRatio is not looked at.
Affine fitting(const Element& element, double width, double height) {
    const char* viewBox = element.Attribute("viewBox");
    if (!viewBox) return {};
    const char* aspect = element.Attribute("preserveAspectRatio");
    return fitting(parseNumbers(viewBox), aspect ? aspect : "", width, height);
}

// Which attributes each element may carry. Those of rigs (joint, when, layer) only name parts and are not drawn.
const std::set<std::string_view> kPresentation = {"fill",
                                                  "fill-opacity",
                                                  "fill-rule",
                                                  "stroke",
                                                  "stroke-width",
                                                  "stroke-opacity",
                                                  "stroke-linecap",
                                                  "stroke-linejoin",
                                                  "stroke-miterlimit",
                                                  "stroke-dasharray",
                                                  "stroke-dashoffset",
                                                  "opacity",
                                                  "transform",
                                                  "clip-path",
                                                  "filter",
                                                  "id",
                                                  "joint",
                                                  "when",
                                                  "layer"};
// An element that is not a key here is refused, and so is an attribute found neither here nor, for
// the elements in kStyled, in kPresentation. To draw something new, add it here as well as in the
// code that reads it.
const std::unordered_map<std::string_view, std::set<std::string_view>> kOwnAttributes = {
    {"svg", {"xmlns", "xmlns:xlink", "width", "height", "viewBox", "preserveAspectRatio"}},
    {"g", {}},
    {"defs", {}},
    {"path", {"d"}},
    {"rect", {"x", "y", "width", "height", "rx", "ry"}},
    {"circle", {"cx", "cy", "r"}},
    {"ellipse", {"cx", "cy", "rx", "ry"}},
    {"polygon", {"points"}},
    {"polyline", {"points"}},
    {"line", {"x1", "y1", "x2", "y2"}},
    {"use", {"href", "xlink:href", "x", "y"}},
    {"clipPath", {"id"}},
    {"linearGradient", {"id", "x1", "y1", "x2", "y2", "gradientUnits"}},
    {"radialGradient", {"id", "cx", "cy", "r", "gradientUnits"}},
    {"stop", {"offset", "stop-color", "stop-opacity"}},
    {"pattern", {"id", "x", "y", "width", "height", "patternUnits"}},
    {"filter", {"id"}},
    {"feGaussianBlur", {"in", "result", "stdDeviation"}},
    {"feComponentTransfer", {"in", "result"}},
    {"feFuncA", {"type", "slope", "intercept"}},
    {"feFlood", {"result", "flood-color", "flood-opacity"}},
    {"feComposite", {"in", "in2", "result", "operator"}},
};
// The elements that may carry presentation attributes. Renderer::element passes over any name that
// is not in this set; <defs> and <pattern> are in it for the style they hand down, and are passed
// over there by name.
const std::set<std::string_view> kStyled = {"svg",     "g",       "defs",     "path", "rect", "circle",
                                            "ellipse", "polygon", "polyline", "line", "use",  "pattern"};

// Goes through the whole tree before anything is drawn, so an unknown element is refused even
// inside <defs> where nothing refers to it. It looks at names, not at values or at which element
// lies in which.
void check(const Element& element) {
    const auto own = kOwnAttributes.find(element.Name());
    if (own == kOwnAttributes.end()) refuse(fmt::format("<{}> is not drawn", element.Name()));
    const bool styled = kStyled.contains(element.Name());
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (own->second.contains(attribute->Name()) || (styled && kPresentation.contains(attribute->Name()))) continue;
        refuse(fmt::format("<{} {}=\"...\"> is not drawn", element.Name(), attribute->Name()));
    }
    for (const Element* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) check(*child);
}

// `kind` tells which of the other two counts: `color` for Color, `id` for Reference.
struct Paint {
    enum class Kind { None, Color, Reference } kind = Kind::None;
    Color color;
    std::string id;

    bool visible() const { return kind != Kind::None; }
};

// A reference is kept as an id and looked up when a shape is painted with it, so the definition
// may come later in the document.
Paint parsePaint(std::string_view text) {
    if (text == "none") return {};
    if (text.starts_with("url(")) return {Paint::Kind::Reference, {}, urlTarget(text)};
    return {Paint::Kind::Color, parseColor(text), {}};
}

// The type has to be spelled out at the call, because it cannot be deduced from a braced list.
template <typename Choice>
Choice choose(std::string_view name, std::string_view value,
              std::initializer_list<std::pair<std::string_view, Choice>> choices) {
    for (const auto& [word, choice] : choices) {
        if (word == value) return choice;
    }
    refuse(fmt::format("{}=\"{}\" is not drawn", name, value));
}

/// The inherited properties.
struct Style {
    // SVG's initial values: black fill and no stroke.
    Paint fill{Paint::Kind::Color, {0, 0, 0}, {}};
    Paint stroke;
    double fillOpacity = 1, strokeOpacity = 1;
    FillRule fillRule = FillRule::NonZero;
    Pen pen;
    std::vector<double> dashes;
    double dashOffset = 0;

    // Overwrites just the properties the element names; the rest stay as inherited. Names without
    // a branch are passed over silently: opacity, transform, clip-path and filter belong to one
    // element and are read by Renderer::element, and unknown ones were refused by check().
    void take(const Element& element) {
        for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
            const std::string_view name = attribute->Name(), value = attribute->Value();
            if (name == "fill") {
                fill = parsePaint(value);
            } else if (name == "stroke") {
                stroke = parsePaint(value);
            } else if (name == "fill-opacity") {
                fillOpacity = std::clamp(number(value), 0.0, 1.0);
            } else if (name == "stroke-opacity") {
                strokeOpacity = std::clamp(number(value), 0.0, 1.0);
            } else if (name == "stroke-width") {
                // Zero or less is kept as it is; drawShape then leaves the stroke out.
                pen.width = number(value);
            } else if (name == "stroke-miterlimit") {
                // A miter is never shorter than the line is wide, so a limit below 1 has no
                // meaning.
                pen.miterLimit = std::max(1.0, number(value));
            } else if (name == "fill-rule") {
                fillRule =
                    choose<FillRule>(name, value, {{"nonzero", FillRule::NonZero}, {"evenodd", FillRule::EvenOdd}});
            } else if (name == "stroke-linecap") {
                pen.cap = choose<LineCap>(
                    name, value, {{"butt", LineCap::Butt}, {"round", LineCap::Round}, {"square", LineCap::Square}});
            } else if (name == "stroke-linejoin") {
                pen.join = choose<LineJoin>(
                    name, value, {{"miter", LineJoin::Miter}, {"round", LineJoin::Round}, {"bevel", LineJoin::Bevel}});
            } else if (name == "stroke-dasharray") {
                dashes = value == "none" ? std::vector<double>{} : parseNumbers(value);
                // A negative length spoils the whole pattern, which then draws a plain line.
                if (std::ranges::any_of(dashes, [](double d) { return d < 0; })) dashes.clear();
            } else if (name == "stroke-dashoffset") {
                dashOffset = number(value);
            }
        }
    }
};

struct Stop {
    double offset;
    Color color;
};

struct Gradient {
    bool radial = false;
    bool userSpace = false;
    // Ends of a linear gradient; the line below holds the circle of a radial one. Both sets are
    // filled in whatever the kind, and `radial` says which is used.
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
    double cx = 0.5, cy = 0.5, r = 0.5;
    std::vector<Stop> stops;

    // Needs at least one stop, with offsets that never fall, as parseGradient leaves them. Before
    // the first stop and after the last, the end colours go on.
    Rgba at(double t, float opacity) const {
        if (t <= stops.front().offset) return stops.front().color.premultiplied(opacity);
        if (t >= stops.back().offset) return stops.back().color.premultiplied(opacity);
        // The last offset is above t here, so the search ends, and the stop it finds lies strictly
        // above the one before, so the division below is sound. With stops at 0, 0.5, 0.5 and 1, t
        // = 0.5 passes both middle ones and takes the second's colour: a sharp edge.
        size_t i = 1;
        while (stops[i].offset <= t) ++i;
        const Stop &a = stops[i - 1], &b = stops[i];
        const float w = static_cast<float>((t - a.offset) / (b.offset - a.offset));
        // Mixes straight colours and premultiplies the result, so the hue does not depend on how
        // opaque each stop is.
        const Color mixed{a.color.r + (b.color.r - a.color.r) * w, a.color.g + (b.color.g - a.color.g) * w,
                          a.color.b + (b.color.b - a.color.b) * w, a.color.a + (b.color.a - a.color.a) * w};
        return mixed.premultiplied(opacity);
    }
};

Gradient parseGradient(const Element& element) {
    Gradient gradient;
    gradient.radial = std::string_view(element.Name()) == "radialGradient";
    if (const char* units = element.Attribute("gradientUnits")) {
        const std::string_view value = units;
        if (value != "userSpaceOnUse" && value != "objectBoundingBox")
            refuse(fmt::format("gradientUnits=\"{}\"", value));
        gradient.userSpace = value == "userSpaceOnUse";
    }
    gradient.x1 = numberOr(element, "x1", 0), gradient.y1 = numberOr(element, "y1", 0);
    gradient.x2 = numberOr(element, "x2", 1), gradient.y2 = numberOr(element, "y2", 0);
    gradient.cx = numberOr(element, "cx", 0.5), gradient.cy = numberOr(element, "cy", 0.5);
    gradient.r = numberOr(element, "r", 0.5);
    double last = 0;
    for (const Element* stop = element.FirstChildElement(); stop; stop = stop->NextSiblingElement()) {
        if (std::string_view(stop->Name()) != "stop") refuse(fmt::format("<{}> in a gradient", stop->Name()));
        // An offset below the one before it counts as that one, as in SVG.
        last = std::max(last, std::clamp(numberOr(*stop, "offset", 0), 0.0, 1.0));
        Color color = parseColor(stop->Attribute("stop-color") ? stop->Attribute("stop-color") : "black");
        color.a = static_cast<float>(std::clamp(numberOr(*stop, "stop-opacity", 1), 0.0, 1.0));
        gradient.stops.push_back({last, color});
    }
    return gradient;
}

/// A picture being drawn, premultiplied; `dirty` bounds what has been drawn on it.
struct Layer {
    std::vector<Rgba> pixels;
    // Right and bottom are exclusive. Pixels outside this box must be clear, since recycle() wipes
    // only the inside: whoever writes pixels must also call touch().
    int left = 0, top = 0, right = 0, bottom = 0;

    void touch(int l, int t, int r, int b) {
        // An empty box is replaced, not widened; otherwise its corner at (0, 0) would be drawn
        // into the bounds.
        if (right <= left || bottom <= top) {
            left = l, top = t, right = r, bottom = b;
        } else {
            left = std::min(left, l), top = std::min(top, t), right = std::max(right, r), bottom = std::max(bottom, b);
        }
    }
    bool blank() const { return right <= left || bottom <= top; }
};

// Walks the element tree and paints onto a stack of canvas-sized layers through a stack of clips;
// the top of each is the one in force. It keeps pointers into the XML document, which must outlive
// it. A refusal in the middle of drawing leaves both stacks as they are, so the object is not to
// be used after one.
class Renderer {
public:
    Renderer(const tinyxml2::XMLDocument& document, int width, int height)
        : width_(width), height_(height), raster_(width, height) {
        const Element* root = document.RootElement();
        if (!root || std::string_view(root->Name()) != "svg") refuse("the document is not an <svg>");
        // Comes first, so that the rest may take every element and attribute name as known.
        check(*root);
        collectIds(*root);
        root_ = root;
    }

    Image draw() {
        pushLayer();
        // The document is fitted to the canvas, from its viewBox or else its own size.
        Affine map;
        // The viewBox wins over width and height; with neither, one user unit is one pixel.
        if (root_->Attribute("viewBox")) {
            map = fitting(*root_, width_, height_);
        } else if (root_->Attribute("width") && root_->Attribute("height")) {
            const char* aspect = root_->Attribute("preserveAspectRatio");
            map = fitting({0, 0, number(root_->Attribute("width")), number(root_->Attribute("height"))},
                          aspect ? aspect : "", width_, height_);
        }
        Style style;
        style.take(*root_);
        children(*root_, map, style, 0);
        const Layer& canvas = layers_.back();
        Image image(width_, height_);
        for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = straight(canvas.pixels[i]);
        return image;
    }

private:
    // Back to straight 8-bit channels. Alpha is rounded first and bounds the channels, so the
    // quotient cannot pass 255. For r = 0.25 and a = 0.5 the bytes are 64 and 128, and (64 * 255 +
    // 64) / 128 gives 128. Where alpha rounds to 0 the whole pixel is zero, so clear pixels
    // compare equal.
    static Pixel straight(const Rgba& p) {
        const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        const uint32_t alpha = byte(p.a);
        if (alpha == 0) return {};
        const auto channel = [&](float v) {
            const uint32_t value = std::min(byte(v), alpha);
            return static_cast<uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
        };
        return {channel(p.r), channel(p.g), channel(p.b), static_cast<uint8_t>(alpha)};
    }

    void collectIds(const Element& element) {
        // When an id occurs twice, the first in document order is kept.
        if (const char* id = element.Attribute("id")) ids_.try_emplace(id, &element);
        for (const Element* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            collectIds(*child);
        }
    }

    // For references that must exist; with `kind`, also of the right element. <use> looks into
    // ids_ by itself, because there a missing target is allowed.
    const Element& byId(const std::string& id, std::string_view kind = {}) const {
        const auto found = ids_.find(id);
        if (found == ids_.end()) refuse("nothing has the id " + id);
        if (!kind.empty() && kind != found->second->Name()) refuse(fmt::format("#{} is not a <{}>", id, kind));
        return *found->second;
    }

    // Layers
    void pushLayer() {
        Layer layer;
        // A spare buffer needs no clearing: recycle() wiped it before putting it there.
        if (!spare_.empty()) {
            layer.pixels = std::move(spare_.back());
            spare_.pop_back();
        } else {
            layer.pixels.assign(static_cast<size_t>(width_) * height_, Rgba{});
        }
        layers_.push_back(std::move(layer));
    }

    // Hands the layer to the caller, who gives its buffer back through composite() or recycle().
    Layer popLayer() {
        Layer layer = std::move(layers_.back());
        layers_.pop_back();
        return layer;
    }

    // Clears just the part that was drawn on, which is cheap for a small drawing on a large
    // canvas. The layer has lost its pixels afterwards.
    void recycle(Layer& layer) {
        for (int y = layer.top; y < layer.bottom; ++y) {
            std::fill_n(&layer.pixels[static_cast<size_t>(y) * width_ + layer.left], layer.right - layer.left, Rgba{});
        }
        spare_.push_back(std::move(layer.pixels));
    }

    /// Lays `layer` over the current one at `opacity`, through the clip.
    void composite(Layer& layer, float opacity) {
        if (!layer.blank()) {
            Layer& into = layers_.back();
            // Grows the bounds by the whole box even if the clip hides some of it: they are a
            // limit, not an exact fit.
            into.touch(layer.left, layer.top, layer.right, layer.bottom);
            const Mask* clip = clips_.empty() ? nullptr : &clips_.back();
            for (int y = layer.top; y < layer.bottom; ++y) {
                for (int x = layer.left; x < layer.right; ++x) {
                    const size_t i = static_cast<size_t>(y) * width_ + x;
                    const float k = clip ? opacity * static_cast<float>(clip->at(x, y)) / 255 : opacity;
                    over(into.pixels[i], layer.pixels[i], k);
                }
            }
        }
        // Done for a blank layer too, so that its buffer is used again.
        recycle(layer);
    }

    // Source-over for premultiplied colours, with `k` scaling the upper one. White at k = 0.5 over
    // opaque black: a and rest are 0.5, each colour becomes 0.5, and alpha 0.5 + 1 * 0.5 = 1.
    static void over(Rgba& under, const Rgba& above, float k) {
        const float a = above.a * k, rest = 1 - a;
        under.r = above.r * k + under.r * rest;
        under.g = above.g * k + under.g * rest;
        under.b = above.b * k + under.b * rest;
        under.a = a + under.a * rest;
    }

    // Clips
    void pushClip(Mask mask) {
        if (!clips_.empty()) mask = intersect(mask, clips_.back());
        clips_.push_back(std::move(mask));
    }

    // Adds up the children's shapes, each under its own transform on top of the map of the element
    // being clipped. Groups and <use> are refused, as shapeOf knows no shape for them. A clipPath
    // without children gives an empty mask, which hides the element.
    Mask clipMask(const Element& clipPath, const Affine& ctm) {
        Mask mask;
        for (const Element* child = clipPath.FirstChildElement(); child; child = child->NextSiblingElement()) {
            Affine map = ctm;
            if (const char* transform = child->Attribute("transform")) map = map * parseTransform(transform);
            Style style;
            style.take(*child);
            const std::optional<Path> path = shapeOf(*child);
            if (!path) refuse(fmt::format("<{}> in a clipPath", child->Name()));
            mask = unite(mask, raster_.fill(path->transformed(map), style.fillRule));
        }
        return mask;
    }

    /// The box at (x, y, width, height) taken through `ctm`, unless it holds the whole canvas.
    std::optional<Mask> boxClip(const Affine& ctm, double x, double y, double width, double height) {
        // Without turn or slant, two opposite corners tell whether the canvas is covered, and a
        // mask of its full size is saved. The smaller and larger of each pair are taken because a
        // negative scale swaps the corners. A caller that gets nothing pushes nothing, and so must
        // not pop either.
        if (ctm.b == 0 && ctm.c == 0) {
            const Point a = ctm.apply({x, y}), b = ctm.apply({x + width, y + height});
            if (std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 && std::max(a.x, b.x) >= width_ &&
                std::max(a.y, b.y) >= height_) {
                return std::nullopt;
            }
        }
        Path box;
        box.roundedRect(x, y, width, height, 0, 0);
        return raster_.fill(box.transformed(ctm), FillRule::NonZero);
    }

    // Painting
    template <typename Source>
    void paintMask(const Mask& mask, Source source) {
        if (mask.empty()) return;
        // This reference would dangle if the stack of layers grew, so `source` must not push one;
        // a pattern's tiles are therefore drawn before this is called.
        Layer& into = layers_.back();
        const Mask* clip = clips_.empty() ? nullptr : &clips_.back();
        bool any = false;
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                const uint8_t cover = mask.alpha[static_cast<size_t>(y) * mask.width + x];
                if (cover == 0) continue;
                const int cx = mask.left + x, cy = mask.top + y;
                const uint8_t clipped = clip ? clip->at(cx, cy) : 255;
                if (clipped == 0) continue;
                const float k = static_cast<float>(cover) / 255 * (static_cast<float>(clipped) / 255);
                // The mask comes from the rasteriser, which cuts it to the canvas, so the index is
                // in range. `source` is asked in canvas pixels, and just where something shows.
                over(into.pixels[static_cast<size_t>(cy) * width_ + cx], source(cx, cy), k);
                any = true;
            }
        }
        if (any) into.touch(mask.left, mask.top, mask.left + mask.width, mask.top + mask.height);
    }

    // Colours the mask. `opacity` is the paint's own times the element's, `box` serves gradients
    // in the box's units, and `ctm` leads from the shape's units to the canvas.
    void paint(const Mask& mask, const Paint& paint, double opacity, const Box& box, const Affine& ctm) {
        if (!paint.visible() || mask.empty()) return;
        const float alpha = static_cast<float>(opacity);
        if (paint.kind == Paint::Kind::Color) {
            const Rgba color = paint.color.premultiplied(alpha);
            return paintMask(mask, [&](int, int) { return color; });
        }
        const Element& target = byId(paint.id);
        const std::string_view kind = target.Name();
        const Affine back = ctm.inverse();
        if (kind == "linearGradient" || kind == "radialGradient") {
            const Gradient gradient = parseGradient(target);
            if (gradient.stops.empty()) return;
            // In the box's units, a box without area has no inside to paint.
            if (!gradient.userSpace && (box.width() <= 0 || box.height() <= 0)) return;
            const double dx = gradient.x2 - gradient.x1, dy = gradient.y2 - gradient.y1;
            const double length2 = dx * dx + dy * dy;
            return paintMask(mask, [&](int x, int y) {
                // Samples at the pixel's centre, hence the halves, and takes it back to the units
                // in which the gradient is given.
                Point p = back.apply({x + 0.5, y + 0.5});
                if (!gradient.userSpace) p = {(p.x - box.left) / box.width(), (p.y - box.top) / box.height()};
                // Stays 1, the last stop's colour, when the gradient has no length or no radius.
                double t = 1;
                if (gradient.radial) {
                    const double ux = p.x - gradient.cx, uy = p.y - gradient.cy;
                    if (gradient.r > 0) t = std::sqrt(ux * ux + uy * uy) / gradient.r;
                } else if (length2 > 0) {
                    // The point's projection on the line between the ends: from x1 = 0 to x2 = 10,
                    // a point at x = 2.5 gives 2.5 * 10 / 100 = 0.25.
                    t = ((p.x - gradient.x1) * dx + (p.y - gradient.y1) * dy) / length2;
                }
                return gradient.at(t, alpha);
            });
        }
        if (kind == "pattern") {
            Layer tiles = patternTiles(target, mask, ctm);
            paintMask(mask, [&](int x, int y) {
                // The tiles lie on a layer of the canvas' size, already in place, so the same
                // pixel is read without resampling.
                Rgba p = tiles.pixels[static_cast<size_t>(y) * width_ + x];
                return Rgba{p.r * alpha, p.g * alpha, p.b * alpha, p.a * alpha};
            });
            recycle(tiles);
            return;
        }
        refuse(fmt::format("#{} is a <{}>, not a paint", paint.id, kind));
    }

    /// The pattern's tile repeated over the mask's box.
    Layer patternTiles(const Element& pattern, const Mask& mask, const Affine& ctm) {
        if (!pattern.Attribute("patternUnits") ||
            std::string_view(pattern.Attribute("patternUnits")) != "userSpaceOnUse") {
            refuse("a pattern is drawn only with patternUnits=\"userSpaceOnUse\"");
        }
        const double x = numberOr(pattern, "x", 0), y = numberOr(pattern, "y", 0);
        const double w = numberOr(pattern, "width", 0), h = numberOr(pattern, "height", 0);
        // Pushed before the size is looked at, so that the pop at the end has its match; a tile
        // without area gives a blank layer.
        pushLayer();
        if (w > 0 && h > 0) {
            // The tiles that meet the mask's box.
            const Affine back = ctm.inverse();
            // The mask's four corners in the pattern's units. All four are needed because a turned
            // map can make any of them the outermost.
            double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
            for (const Point corner :
                 {Point{double(mask.left), double(mask.top)}, Point{double(mask.left + mask.width), double(mask.top)},
                  Point{double(mask.left), double(mask.top + mask.height)},
                  Point{double(mask.left + mask.width), double(mask.top + mask.height)}}) {
                const Point p = back.apply(corner);
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
            // A tile's style comes from where the pattern stands in the document, not from the
            // shape it fills.
            const Style style = inheritedStyle(pattern);
            std::vector<Mask> outer;
            // The clip in force is set aside while the tiles are drawn: paintMask applies it when
            // they are laid on the shape, and its soft edge would otherwise count twice.
            std::swap(outer, clips_);
            for (double j = std::floor((top - y) / h); j * h + y < bottom; ++j) {
                // With x = 0, w = 10 and a mask from 25 to 42, i runs from floor(2.5) = 2 to 4:
                // the tiles that begin at 20, 30 and 40.
                for (double i = std::floor((left - x) / w); i * w + x < right; ++i) {
                    const Affine tile = ctm * Affine::translation(x + i * w, y + j * h);
                    const std::optional<Mask> edge = boxClip(tile, 0, 0, w, h);
                    // Keeps what overflows a tile out of its neighbours.
                    if (edge) pushClip(*edge);
                    children(pattern, tile, style, 0);
                    if (edge) clips_.pop_back();
                }
            }
            std::swap(outer, clips_);
        }
        return popLayer();
    }

    /// The properties an element inherits from where it stands in the document.
    static Style inheritedStyle(const Element& element) {
        std::vector<const Element*> line;
        // Climbs from the element to the root and stops at the document node, which is no element.
        for (const tinyxml2::XMLNode* node = &element; node && node->ToElement(); node = node->Parent()) {
            line.push_back(node->ToElement());
        }
        Style style;
        // From the root down, so that the nearest element has the last word.
        for (auto it = line.rbegin(); it != line.rend(); ++it) style.take(**it);
        return style;
    }

    // Elements
    static std::optional<Path> shapeOf(const Element& element) {
        const std::string_view name = element.Name();
        Path path;
        if (name == "path") {
            const char* d = element.Attribute("d");
            if (d) path = parsePathData(d);
        } else if (name == "rect") {
            const double w = numberOr(element, "width", 0), h = numberOr(element, "height", 0);
            const char *rx = element.Attribute("rx"), *ry = element.Attribute("ry");
            // A radius that is missing takes the other's value: ry="4" alone rounds by 4 both
            // ways.
            const double rxValue = rx ? number(rx) : ry ? number(ry) : 0;
            const double ryValue = ry ? number(ry) : rxValue;
            if (w > 0 && h > 0) {
                path.roundedRect(numberOr(element, "x", 0), numberOr(element, "y", 0), w, h, rxValue, ryValue);
            }
        } else if (name == "circle" || name == "ellipse") {
            const bool circle = name == "circle";
            const double rx = numberOr(element, circle ? "r" : "rx", 0), ry = numberOr(element, circle ? "r" : "ry", 0);
            if (rx > 0 && ry > 0) path.ellipse({numberOr(element, "cx", 0), numberOr(element, "cy", 0)}, rx, ry);
        } else if (name == "polygon" || name == "polyline") {
            const char* points = element.Attribute("points");
            const std::vector<double> v = parseNumbers(points ? points : "");
            // Takes the numbers in pairs and drops an odd one at the end: five numbers make two
            // points.
            for (size_t i = 0; i + 1 < v.size(); i += 2) {
                if (i == 0)
                    path.moveTo({v[0], v[1]});
                else
                    path.lineTo({v[i], v[i + 1]});
            }
            if (name == "polygon" && !path.empty()) path.close();
        } else if (name == "line") {
            path.moveTo({numberOr(element, "x1", 0), numberOr(element, "y1", 0)});
            path.lineTo({numberOr(element, "x2", 0), numberOr(element, "y2", 0)});
        } else {
            return std::nullopt;
        }
        return path;
    }

    void children(const Element& parent, const Affine& ctm, const Style& style, int uses) {
        for (const Element* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
            element(*child, ctm, style, uses);
        }
    }

    // Draws one element and what is below it. `ctm` and `style` are copies, so changes made here
    // reach the children but not the siblings. The clips pushed on the way are dropped at the end.
    void element(const Element& element, Affine ctm, Style style, int uses) {
        const std::string_view name = element.Name();
        // Definitions are not drawn where they stand; gradients, clip paths, filters and patterns
        // are looked up by id when something uses them. A shape inside <defs> can still be drawn,
        // as <use> goes to it directly.
        if (!kStyled.contains(name) || name == "defs" || name == "pattern") return;
        style.take(element);
        if (const char* transform = element.Attribute("transform")) ctm = ctm * parseTransform(transform);
        const double opacity = std::clamp(numberOr(element, "opacity", 1), 0.0, 1.0);
        if (opacity == 0) return;
        const std::optional<Path> shape = shapeOf(element);
        const char* filter = element.Attribute("filter");
        // With fill and stroke at part opacity, the fill would show through the inner half of the
        // stroke. Such a shape is drawn opaque on a layer that is then faded as a whole, and so is
        // a group, whose children may overlap. One paint alone can take the opacity itself.
        const bool both = shape && style.fill.visible() && style.stroke.visible() && style.pen.width > 0;
        const bool layered = filter || (opacity < 1 && (!shape || both));

        size_t clips = clips_.size();
        const auto clipTo = [&] {
            if (const char* clip = element.Attribute("clip-path"))
                pushClip(clipMask(byId(urlTarget(clip), "clipPath"), ctm));
        };
        std::vector<Mask> outer;
        if (!filter) clipTo();
        if (layered) {
            pushLayer();
            // A filter sees the whole drawing; the clip comes after it.
            if (filter) std::swap(outer, clips_);
        }

        // The opacity is applied once: by composite() if there is a layer, otherwise by the paint.
        const double own = layered ? 1 : opacity;
        if (shape) {
            drawShape(*shape, ctm, style, own);
        } else if (name == "use") {
            // The plain href is preferred when both are given.
            const char* href = element.Attribute("href") ? element.Attribute("href") : element.Attribute("xlink:href");
            if (!href || href[0] != '#') refuse("a <use> needs href=\"#id\"");
            if (uses >= kDeepestUse) refuse("a <use> uses itself");
            // A rig leaves out a part by naming one that is not there (href="#none"), which draws nothing.
            const auto target = ids_.find(href + 1);
            if (target != ids_.end()) {
                // The target inherits from the <use>, not from where it is defined, and x and y
                // act inside the transform of the <use>.
                this->element(*target->second,
                              ctm * Affine::translation(numberOr(element, "x", 0), numberOr(element, "y", 0)), style,
                              uses + 1);
            }
        } else if (name == "svg") {
            const double w = numberOr(element, "width", 0), h = numberOr(element, "height", 0);
            if (!element.Attribute("width") || !element.Attribute("height"))
                refuse("an inner <svg> needs a width and height");
            if (w > 0 && h > 0) {
                // An inner viewport hides what overflows it.
                const std::optional<Mask> viewport = boxClip(ctm, 0, 0, w, h);
                if (viewport) pushClip(*viewport);
                // The clip above is in the outer units, while the children get those of the
                // viewBox.
                children(element, ctm * fitting(element, w, h), style, uses);
                if (viewport) clips_.pop_back();
            }
        } else {
            children(element, ctm, style, uses);
        }

        if (layered) {
            // Has to come off the stack before composite(), which paints on whatever layer is then
            // on top.
            Layer layer = popLayer();
            if (filter) {
                // Brings the outer clips back first, so that the element's own clip is cut by
                // them.
                std::swap(outer, clips_);
                applyFilter(byId(urlTarget(filter), "filter"), layer, ctm);
                clipTo();
            }
            composite(layer, static_cast<float>(opacity));
        }
        // Drops what clipTo pushed, if it pushed anything.
        clips_.resize(clips);
    }

    /// The box that a gradient in the box's units spans. It is the box around the shape on the canvas, taken back
    /// into the shape's units and boxed again: on a turned or slanted shape it is larger than the shape's own box.
    /// The pack's pictures were drawn so from the start, and a figure's limbs would change their shading without it.
    static Box paintBox(const Path& path, const Affine& ctm) {
        const Box onCanvas = bounds(path.transformed(ctm));
        const Affine back = ctm.inverse();
        Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        // A square of 10 by 10 turned by 45 degrees has a box about 14.1 wide on the canvas; taken
        // back, the box around that is 20 wide.
        for (const Point corner : {Point{onCanvas.left, onCanvas.top}, Point{onCanvas.right, onCanvas.top},
                                   Point{onCanvas.left, onCanvas.bottom}, Point{onCanvas.right, onCanvas.bottom}}) {
            const Point p = back.apply(corner);
            box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
            box.top = std::min(box.top, p.y), box.bottom = std::max(box.bottom, p.y);
        }
        return box;
    }

    // Fill first, then the stroke over it, both with the box of the path itself, without the pen's
    // width. The fill gets the path in pixels; the stroke gets it in user units together with the
    // map, because the pen is shaped there.
    void drawShape(const Path& path, const Affine& ctm, const Style& style, double opacity) {
        if (path.empty()) return;
        const Box box = paintBox(path, ctm);
        if (style.fill.visible()) {
            paint(raster_.fill(path.transformed(ctm), style.fillRule), style.fill, style.fillOpacity * opacity, box,
                  ctm);
        }
        if (style.stroke.visible() && style.pen.width > 0) {
            // A tenth of a pixel in user units: 0.05 at a scale of 2. The lower bound avoids a
            // division by zero when the map flattens everything.
            const double tolerance = 0.1 / std::max(ctm.meanScale(), 1e-9);
            const Path line = style.dashes.empty() ? path : dashed(path, style.dashes, style.dashOffset, tolerance);
            paint(raster_.stroke(line, ctm, style.pen), style.stroke, style.strokeOpacity * opacity, box, ctm);
        }
    }

    // Filters
    void applyFilter(const Element& filter, Layer& source, const Affine& ctm);

    int width_, height_;
    Rasteriser raster_;
    const Element* root_ = nullptr;
    std::unordered_map<std::string, const Element*> ids_;
    std::vector<Layer> layers_;
    // Buffers of the canvas' size, clear throughout, waiting for the next pushLayer().
    std::vector<std::vector<Rgba>> spare_;
    std::vector<Mask> clips_;
};

// A Gaussian blur as one pass along the rows and one along the columns, which gives the same as a
// square kernel at far less cost. A sigma of 0 or less leaves its direction alone.
void blur(std::vector<Rgba>& pixels, int width, int height, double sigmaX, double sigmaY) {
    const auto pass = [&](double sigma, bool across) {
        if (sigma <= 0) return;
        // Three sigmas each way: 1.5 gives a reach of 5 and so 11 weights.
        const int reach = static_cast<int>(std::ceil(sigma * 3));
        std::vector<float> weights(reach * 2 + 1);
        double total = 0;
        for (int i = -reach; i <= reach; ++i)
            total += weights[i + reach] = static_cast<float>(portable_exp(-(i * i) / (2 * sigma * sigma)));
        // Makes the weights add up to 1, so that an even area keeps its value.
        for (float& w : weights) w = static_cast<float>(w / total);
        // A copy, because every sum must read pixels that this pass has not yet changed.
        const std::vector<Rgba> from = pixels;
        const int lines = across ? height : width, length = across ? width : height;
        for (int line = 0; line < lines; ++line) {
            for (int at = 0; at < length; ++at) {
                Rgba sum;
                // Neighbours off the canvas are left out and the weights are not raised to make up
                // for them, so they count as clear.
                for (int i = std::max(-reach, -at); i <= std::min(reach, length - 1 - at); ++i) {
                    const Rgba& p = from[across ? static_cast<size_t>(line) * width + at + i
                                                : static_cast<size_t>(at + i) * width + line];
                    const float w = weights[i + reach];
                    sum.r += p.r * w, sum.g += p.g * w, sum.b += p.b * w, sum.a += p.a * w;
                }
                pixels[across ? static_cast<size_t>(line) * width + at : static_cast<size_t>(at) * width + line] = sum;
            }
        }
    };
    pass(sigmaX, true);
    pass(sigmaY, false);
}

// Runs the filter's steps in order on whole-canvas pictures and puts the last result in place of
// the layer's pixels. A filter without steps changes nothing.
void Renderer::applyFilter(const Element& filter, Layer& source, const Affine& ctm) {
    // The filter's region is the whole canvas: a blur is never cut off at the drawing's edge.
    const size_t size = static_cast<size_t>(width_) * height_;
    std::unordered_map<std::string, std::vector<Rgba>> results;
    std::vector<Rgba> last = source.pixels;
    // Without a name, the input is the result of the step before, or the drawing itself for the
    // first step. It is returned as a copy because the steps change it in place. A named result
    // must come from an earlier step.
    const auto input = [&](const char* name) -> std::vector<Rgba> {
        if (!name) return last;
        if (std::string_view(name) == "SourceGraphic") return source.pixels;
        const auto found = results.find(name);
        if (found == results.end()) refuse(fmt::format("a filter has no result {}", name));
        return found->second;
    };
    for (const Element* step = filter.FirstChildElement(); step; step = step->NextSiblingElement()) {
        const std::string_view name = step->Name();
        std::vector<Rgba> out;
        if (name == "feGaussianBlur") {
            out = input(step->Attribute("in"));
            const std::vector<double> deviation =
                parseNumbers(step->Attribute("stdDeviation") ? step->Attribute("stdDeviation") : "0");
            if (deviation.empty() || deviation.size() > 2) refuse("cannot read a stdDeviation");
            const double sx = deviation[0], sy = deviation.size() > 1 ? deviation[1] : sx;
            // The deviation is in user units and the blur in pixels, so each axis is scaled by the
            // length its unit has on the canvas: a deviation of 3 at a scale of 2 blurs by 6
            // pixels.
            blur(out, width_, height_, sx * std::sqrt(ctm.a * ctm.a + ctm.b * ctm.b),
                 sy * std::sqrt(ctm.c * ctm.c + ctm.d * ctm.d));
        } else if (name == "feComponentTransfer") {
            out = input(step->Attribute("in"));
            for (const Element* function = step->FirstChildElement(); function;
                 function = function->NextSiblingElement()) {
                if (std::string_view(function->Name()) != "feFuncA" || !function->Attribute("type") ||
                    std::string_view(function->Attribute("type")) != "linear") {
                    refuse("a component transfer is drawn only as feFuncA type=\"linear\"");
                }
                const float slope = static_cast<float>(numberOr(*function, "slope", 1));
                const float intercept = static_cast<float>(numberOr(*function, "intercept", 0));
                for (Rgba& p : out) {
                    const float alpha = std::clamp(p.a * slope + intercept, 0.0f, 1.0f);
                    // The colours are premultiplied and must follow alpha: from 0.5 with a slope
                    // of 2 it becomes 1, so they are doubled. A pixel that was clear has no colour
                    // to scale, and stays black whatever alpha it gets.
                    const float k = p.a > 0 ? alpha / p.a : 0;
                    p = {p.r * k, p.g * k, p.b * k, alpha};
                }
            }
        } else if (name == "feFlood") {
            const Color color = parseColor(step->Attribute("flood-color") ? step->Attribute("flood-color") : "black");
            out.assign(size, color.premultiplied(static_cast<float>(numberOr(*step, "flood-opacity", 1))));
        } else if (name == "feComposite") {
            if (!step->Attribute("operator") || std::string_view(step->Attribute("operator")) != "in") {
                refuse("feComposite is drawn only with operator=\"in\"");
            }
            out = input(step->Attribute("in"));
            const std::vector<Rgba> mask = input(step->Attribute("in2"));
            for (size_t i = 0; i < size; ++i) {
                // Keeps the first input where the second is opaque; the second's colour plays no
                // part.
                const float k = mask[i].a;
                out[i] = {out[i].r * k, out[i].g * k, out[i].b * k, out[i].a * k};
            }
        } else {
            refuse(fmt::format("<{}> is not drawn", name));
        }
        // Copied before `out` is moved away in the next line. A name used again stands for the
        // later result from then on.
        if (const char* result = step->Attribute("result")) results[result] = out;
        last = std::move(out);
    }
    source.pixels = std::move(last);
    // A flood or a blur may have put colour anywhere, so the whole canvas counts as drawn on;
    // recycle() then clears all of it.
    source.left = 0, source.top = 0, source.right = width_, source.bottom = height_;
}

}  // namespace

// Each call has its own document, Renderer and FreeType library, so calls share nothing that
// changes. The size is checked before a layer is allocated.
Image renderSvg(std::string_view svg, int width, int height, const Place& place) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw Mistake(place, "a picture cannot be {}x{}: each side is 1 to {}", width, height, kLargestSide);
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(svg.data(), svg.size()) != tinyxml2::XML_SUCCESS) {
        throw Mistake(place, "bad SVG: {}", document.ErrorStr());
    }
    try {
        // Both kinds caught here speak of the document: invalid_argument comes from refuse(),
        // length_error from a shape with too many points. Other exceptions, such as running out of
        // memory, pass through without a place.
        return Renderer(document, width, height).draw();
    } catch (const std::invalid_argument& bad) {
        throw Mistake(place, "bad SVG: {}", bad.what());
    } catch (const std::length_error& bad) {
        throw Mistake(place, "bad SVG: {}", bad.what());
    }
}

}  // namespace packer
