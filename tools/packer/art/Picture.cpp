/*
 * Draws a picture as layers of one SVG document, then turns that into pixels. The first line is
 * the base layer and its size sets the canvas, so it is bound before anything is drawn; the
 * indented lines follow in manifest order. For each line, bindLayer gathers the style's arguments
 * and placement writes the SVG attributes that position it. The state is handed to the drawing as
 * a variable and also tints the finished pixels.
 */
#include "packer/art/Picture.h"

#include <cmath>

#include "packer/art/Colors.h"
#include "packer/art/Drawing.h"
#include "packer/core/Support.h"
#include "packer/rig/Still.h"

namespace packer {
namespace {

/// Reads 96, 138x44 or *x44. A star leaves that side to the style.
bool readSize(const std::string& word, ByName<Value>& arguments) {
    const std::vector<std::string> sides = split(word, 'x');
    const auto isSide = [](const std::string& side) { return side == "*" || parseNumber(side); };
    if (sides.size() > 2 || !std::ranges::all_of(sides, isSide)) return false;
    // A lone number is both front and back, so "96" sets w and h alike. The checks come first, so
    // a word that is no size leaves `arguments` as it was and can be read as a style.
    if (sides.front() != "*") arguments["w"] = sides.front();
    if (sides.back() != "*") arguments["h"] = sides.back();
    return true;
}

/// A bare word is a colour, a glyph, or else a switch of the style. A second colour is the glyph's.
void readBareWord(const std::string& word, const Kit& kit, ByName<Value>& arguments) {
    if (word.starts_with('#') || kit.palette().contains(word)) {
        // A color= option counts as the first colour, because bindLayer copies the options in
        // before it reads the words.
        arguments[arguments.contains("color") ? "glyphColor" : "color"] = word;
    } else if (kit.glyphs().contains(word)) {
        arguments["glyph"] = word;
    } else {
        arguments[word] = 1;
    }
}

StyleCall bindLayer(const Line& line, const Kit& kit, Drawing& drawing) {
    ByName<Value> arguments(line.options.begin(), line.options.end());
    // placement reads these four; left in, they would reach the style as arguments.
    for (const char* placement : {"at", "rotate", "opacity", "flip"}) arguments.erase(placement);
    const size_t styleIndex = readSize(line.word(0, "a style"), arguments) ? 1 : 0;
    if (rig::stillFigure(line, kit.cast())) {
        // A still has no style to supply a missing side. Past this check the size word has set
        // both w and h, so the two lookups below succeed.
        if (styleIndex == 0 || line.words[0].find('*') != std::string::npos) {
            throw Mistake(line.place, "a still needs a size");
        }
        return {.variables = {{"w", arguments.at("w")}, {"h", arguments.at("h")}}};
    }
    const Template& style = kit.style(line.word(styleIndex, "a style after the size"), line.place);
    for (size_t i = styleIndex + 1; i < line.words.size(); ++i) readBareWord(line.words[i], kit, arguments);
    if (line.captions.size() > 1) throw Mistake(line.place, "one caption a line; an indented line adds another");
    if (!line.captions.empty()) arguments["text"] = line.captions[0];
    return drawing.bind(style, std::move(arguments));
}

/// A layer is centred on the picture, and moved from there by at=RIGHT,DOWN.
std::string placement(const Line& line, const StyleCall& layer, double width, double height) {
    const auto [right, down] = line.pair("at", {0, 0});
    const std::string flip = line.option("flip");
    if (!flip.empty() && flip != "x" && flip != "y") throw Mistake(line.place, "flip is x or y");
    // SVG applies the rightmost transform first: the layer's centre goes to the origin, so that
    // flip and rotation turn about it, and then to its place. A 40x20 layer with at=10,-5 on a
    // 100x60 canvas has its centre at 60,25 and, unrotated, its corner at 40,15.
    return fmt::format(R"x(opacity="{}" transform="translate({} {}) rotate({}) scale({} {}) translate({} {})")x",
                       line.number("opacity", 1), width / 2 + right, height / 2 + down, line.number("rotate", 0),
                       flip == "x" ? -1 : 1, flip == "y" ? -1 : 1, -layer.width() / 2, -layer.height() / 2);
}

/// Works on the pixels, so that every style has every state.
void applyState(const std::string& state, Image& image, const Place& place) {
    if (state == "normal") return;
    constexpr Rgb kDusk{0.33, 0.31, 0.45};
    struct Look {
        double gain, greyness, duskiness;
    };
    static const std::map<std::string, Look> kLooks{
        {"pressed", {0.84, 0, 0}}, {"disabled", {0.9, 0.95, 0.4}}, {"selected", {1.05, 0, 0}}};
    if (!kLooks.contains(state)) throw Mistake(place, "a state is pressed, disabled or selected, not {}", state);
    const Look look = kLooks.at(state);
    // The "selected" gain can lift a channel above 1: 250 / 255 * 1.05 is about 1.03. Without the
    // cap the product would not fit a byte.
    const auto toByte = [&](double channel) { return static_cast<uint8_t>(std::min(1.0, channel * look.gain) * 255); };
    for (Pixel& pixel : image.pixels) {
        const Rgb color{pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0};
        const double grey = brightness(color);
        const auto [r, g, b] = mix(mix(color, {grey, grey, grey}, look.greyness), kDusk, look.duskiness);
        pixel = {toByte(r), toByte(g), toByte(b), pixel.a};
    }
}

}  // namespace

Image Picture::render(const Kit& kit, int longestSide) const {
    Drawing drawing(kit, layers.place, {{"state", state}, {"t", time}});
    const StyleCall base = bindLayer(layers, kit, drawing);
    const double width = std::ceil(base.width());
    const double height = std::ceil(base.height());
    const auto drawLayer = [&](const Line& line, const StyleCall& layer) {
        const std::string attributes = placement(line, layer, width, height);
        if (const rig::FigureSource* figure = rig::stillFigure(line, kit.cast())) {
            drawing.insert(rig::composeStill(*figure, line, layer.width(), layer.height()), attributes);
        } else {
            drawing.draw(layer, attributes);
        }
    };
    drawLayer(layers, base);
    for (const Line& line : layers.body) drawLayer(line, bindLayer(line, kit, drawing));

    // Shrinks but does not enlarge: 400x202 with a limit of 100 gives scale 0.25 and, rounded up,
    // 100x51. The 1.0 in the maximum keeps an empty picture from dividing by zero.
    const double scale = std::min(1.0, longestSide / std::max({width, height, 1.0}));
    Image image = renderSvg(drawing.document(width, height), static_cast<int>(std::ceil(width * scale)),
                            static_cast<int>(std::ceil(height * scale)), layers.place);
    applyState(state, image, layers.place);
    return image;
}

Entry remainderOf(Entry entry, size_t wordCount, std::initializer_list<const char*> options) {
    // Throws unless a word is left after the removed ones, which also keeps the erase below within
    // the vector.
    entry.word(wordCount, "a style");
    entry.words.erase(entry.words.begin(), entry.words.begin() + static_cast<long>(wordCount));
    for (const char* option : options) entry.options.erase(option);
    return entry;
}

}  // namespace packer
