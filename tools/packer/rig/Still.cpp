/*
 * Draws one figure as a clipped SVG group. stillFigure picks the source that a line names, and
 * composeStill works on its own copy of it: the line's options go in as variables before the
 * Figure is built, momentOf chooses the pose, and the layers are joined. The optional silhouette
 * and window are then wrapped around the markup from the inside out, with the clip outermost.
 */
#include "packer/rig/Still.h"

#include <algorithm>
#include <array>

#include "packer/core/Support.h"

namespace packer::rig {
namespace {

/// The centre of the window and its width, in the drawing's units.
std::array<double, 3> readView(const Line& line) {
    std::vector<double> values;
    for (const std::string& piece : split(line.option("view"), ',')) {
        if (const auto value = parseNumber(piece)) values.push_back(*value);
    }
    // The width must be above 0 because composeStill divides by it.
    if (values.size() != 3 || values[2] <= 0) throw Mistake(line.place, "expected view=X,Y,WIDTH");
    return {values[0], values[1], values[2]};
}

/// `pose` is the name of a pose, or ANIMATION:TICK.
Moment momentOf(const Motion& motion, const std::string& pose, const Place& place) {
    // No pose gives a default Moment, with every joint at rest. Named poses are tried before
    // ANIMATION:TICK and leave the flutter at 0.
    if (pose.empty()) return {};
    if (const auto named = motion.poses.find(pose); named != motion.poses.end()) return {.pose = named->second};
    const std::vector<std::string> parts = split(pose, ':');
    const auto animation = std::ranges::find(motion.animations, parts.front(), &Animation::name);
    const auto tick = parseNumber(parts.back());
    if (animation == motion.animations.end() || !tick) throw Mistake(place, "there is no pose {}", pose);
    return animation->at(static_cast<int>(*tick));
}

std::string silhouette(const std::string& markup, const std::string& colour, double spread) {
    return fmt::format(R"(<filter id="flat{3}"><feGaussianBlur stdDeviation="{2}"/>)"
                       R"(<feComponentTransfer result="shape"><feFuncA type="linear" slope="3"/></feComponentTransfer>)"
                       R"(<feFlood flood-color="{1}"/><feComposite in2="shape" operator="in"/></filter>)"
                       R"svg(<g filter="url(#flat{3})">{0}</g>)svg",
                       markup, colour, spread, fingerprint(fmt::format("{}{}", colour, spread)));
}

}  // namespace

const FigureSource* stillFigure(const Line& line, const Cast& cast) {
    const auto style = std::ranges::find(line.words, "still");
    if (style == line.words.end()) return nullptr;
    return &cast.find(line.word(style - line.words.begin() + 1, "a figure"), line.place);
}

std::string composeStill(FigureSource source, const Line& line, double width, double height) {
    source.place = line.place;
    for (const auto& [name, value] : line.options) source.variables[name] = value;
    const Figure figure(source);
    const Moment moment = momentOf(figure.motion(), line.option("pose"), line.place);
    std::string markup;
    // SVG paints later elements over earlier ones, so this order is the depth.
    for (const Layer layer : {Layer::Back, Layer::Body, Layer::Front}) {
        markup += figure.compose(layer, moment.pose, moment.flutter);
    }
    // Done before the view is applied, so `spread` is in the drawing's units and scales with the
    // figure.
    if (line.options.contains("flat")) markup = silhouette(markup, line.option("flat"), line.number("spread", 0));
    if (line.options.contains("view")) {
        // Moves X,Y to the middle of the box and makes WIDTH units fill its width. With a 200 by
        // 100 box and view=0,-40,50 the scale is 4: (0, -40) lands on (100, 50), and x = 25 on the
        // right edge.
        const auto [x, y, span] = readView(line);
        markup = fmt::format(R"svg(<g transform="translate({} {}) scale({}) translate({} {})">{}</g>)svg", width / 2,
                             height / 2, width / span, -x, -y, markup);
    }
    // Ids are shared by a whole SVG document, so the clip's id is drawn from the line's recipe.
    return fmt::format(R"(<clipPath id="edge{0}"><rect width="{1}" height="{2}" rx="{3}"/></clipPath>)"
                       R"svg(<g clip-path="url(#edge{0})">{4}</g>)svg",
                       fingerprint(line.recipe()), width, height, line.number("radius", 0), markup);
}

}  // namespace packer::rig
