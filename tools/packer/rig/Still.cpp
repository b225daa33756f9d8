#include "packer/rig/Still.h"

#include <algorithm>

#include "packer/core/Support.h"

namespace packer::rig {
namespace {

std::vector<double> numbers(const std::string& text, char separator, size_t count, const Place& place) {
    std::vector<double> values;
    for (const std::string& piece : split(text, separator)) {
        if (const auto value = parseNumber(piece)) values.push_back(*value);
    }
    if (values.size() != count) throw Mistake(place, "expected {} numbers, not \"{}\"", count, text);
    return values;
}

/// `pose` is the name of a pose, or ANIMATION:TICK.
Moment momentOf(const Motion& motion, const std::string& pose, const Place& place) {
    if (pose.empty()) return {};
    if (const auto named = motion.poses.find(pose); named != motion.poses.end()) return {.pose = named->second};
    const std::vector<std::string> parts = split(pose, ':');
    const auto animation = std::ranges::find(motion.animations, parts.front(), &Animation::name);
    const auto tick = parseNumber(parts.back());
    if (animation == motion.animations.end() || !tick) throw Mistake(place, "there is no pose {}", pose);
    return animation->at(static_cast<int>(*tick));
}

std::string silhouette(const std::string& markup, const std::string& colour, const std::string& spread) {
    return fmt::format(R"(<filter id="flat{3}"><feGaussianBlur stdDeviation="{2}"/>)"
                       R"(<feComponentTransfer result="shape"><feFuncA type="linear" slope="3"/></feComponentTransfer>)"
                       R"(<feFlood flood-color="{1}"/><feComposite in2="shape" operator="in"/></filter>)"
                       R"svg(<g filter="url(#flat{3})">{0}</g>)svg",
                       markup, colour, spread, fingerprint(colour + spread));
}

}  // namespace

Still::Still(const Entry& entry, const Cast& cast) : entry_(entry) {
    const std::vector<double> size = numbers(entry.word(2, "a name and a size"), 'x', 2, entry.place);
    width_ = static_cast<int>(size[0]);
    height_ = static_cast<int>(size[1]);
    const auto addLayer = [&](const Line& line, size_t nameAt) {
        FigureSource& layer = layers_.emplace_back(cast.find(line.word(nameAt, "a figure"), line.place));
        layer.place = line.place;
        for (const auto& [name, value] : line.options) layer.variables[name] = value;
    };
    addLayer(entry, 3);
    for (const Line& line : entry.body) addLayer(line, 0);
}

std::string Still::recipe() const {
    std::string text = entry_.recipe();
    for (const FigureSource& layer : layers_) text += layer.recipe();
    return text;
}

std::string Still::compose(const FigureSource& source) const {
    const Figure figure(source);
    const Moment moment = momentOf(figure.motion(), source.option("pose"), source.place);
    std::string markup;
    for (const Layer layer : {Layer::Back, Layer::Body, Layer::Front}) {
        markup += figure.compose(layer, moment.pose, moment.flutter);
    }
    if (!source.option("flat").empty())
        markup = silhouette(markup, source.option("flat"), source.option("spread", "0"));
    if (source.option("view").empty()) return markup;

    const std::vector<double> view = numbers(source.option("view"), ',', 3, source.place);
    const double zoom = width_ / view[2];
    return fmt::format(R"svg(<g transform="translate({} {}) scale({} {}) translate({} {})">{}</g>)svg", width_ / 2.0,
                       height_ / 2.0, zoom, std::abs(zoom), -view[0], -view[1], markup);
}

Image Still::render() const {
    std::string markup;
    for (const FigureSource& layer : layers_) markup += compose(layer);
    return renderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                 R"(<clipPath id="edge"><rect width="{0}" height="{1}" rx="{2}"/></clipPath>)"
                                 R"svg(<g clip-path="url(#edge)">{3}</g></svg>)svg",
                                 width_, height_, entry_.number("round", 0), markup),
                     width_, height_, place());
}

}  // namespace packer::rig
