/*
 * Turns each figure into sheets of frames and a JSON file that says which frame to show, where and
 * for how long. A Baker first samples every animation tick by tick, composing the markup of each
 * layer and giving equal markup one shared picture number. It then renders the numbered pictures
 * in parallel, and only after that writes the JSON and packs the sheets, since both read the
 * frames that rendering fills in. All steps share the list of pictures, and the numbers held by
 * the ticks are indices into it.
 */
#include "packer/rig/Baker.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "packer/core/Json.h"
#include "packer/core/Support.h"
#include "packer/image/Sheet.h"
#include "packer/rig/Figure.h"

namespace packer {
namespace {

using namespace rig;

/// The room a figure may take, in its drawing's units: to either side of its feet, above and below them.
constexpr int kRoomAside = 340, kRoomAbove = 520, kRoomBelow = 100;

// The keys under which a frame of the JSON file names and places the sprite of one layer.
struct LayerKeys {
    Layer layer;
    const char *id, *x, *y;
    double zoom;  ///< the game draws the layer this much larger than its pixels
};

// Ticks use the addresses of these entries as map keys, so the table must outlive every Baker. The
// two effect layers are rendered at half size and enlarged again by the game.
constexpr LayerKeys kLayers[]{{Layer::Body, "spriteId", "spriteX", "spriteY", 1},
                              {Layer::Front, "effectId", "effectX", "effectY", 2},
                              {Layer::Back, "effectBId", "effectBX", "effectBY", 2}};

// Sampling sets the markup and the zoom; the frame and the centre stay empty until draw() has run.
struct Picture {
    std::string markup;
    double zoom = 1;
    Frame frame;
    Point centre;  ///< from the feet, in the game's axes
};

class Baker {
public:
    // The source is kept by reference and must outlive the Baker. A scale that is no number
    // becomes 0 and fails the same check as one that is 0 or less.
    explicit Baker(const FigureSource& source)
        : source_(source), figure_(source), scale_(parseNumber(source.option("scale", "1")).value_or(0)) {
        if (scale_ <= 0) throw Mistake(source.place, "scale must be a number above 0");
    }

    Outputs bake() {
        std::map<std::string, std::vector<Tick>> timelines;
        // Every animation must be sampled before any picture is drawn: sampling appends to the
        // list, which may move its elements, while each parallel draw writes only to its own
        // element.
        for (const Animation& animation : figure_.motion().animations) timelines[animation.name] = sample(animation);
        parallelFor(pictures_.size(), [this](size_t i) { draw(i); });

        // With in=hero and a figure named knight, the stem is anim/hero/knight/knight, which gives
        // knight.json and the sheet knight0.
        const std::string stem = fmt::format("anim/{0}/{1}/{1}", source_.option("in"), source_.name);
        Json::Value file(Json::arrayValue);
        for (const auto& [name, ticks] : timelines) {
            Json::Value& animation = file.append({});
            animation["name"] = name;
            animation["data"] = describe(ticks);
        }
        Outputs outputs = sheet(stem + "0", timelines);
        outputs[stem + ".json"] = writeJson(file);
        // The option lists animation names between commas, and those get a further, smaller sheet.
        // This comes last because it removes the other timelines, which the JSON and the full
        // sheet need. Picture numbers do not change, so the frame names in the JSON fit both
        // sheets.
        if (const std::string city = source_.option("city"); !city.empty()) {
            const std::vector<std::string> kept = split(city, ',');
            std::erase_if(timelines, [&](const auto& timeline) { return !std::ranges::count(kept, timeline.first); });
            outputs.merge(sheet(stem + "_min", timelines));
        }
        return outputs;
    }

private:
    // One tick of an animation. A layer that shows nothing has no entry among the pictures.
    struct Tick {
        Moment moment;
        std::map<const LayerKeys*, size_t> pictures;
    };

    std::vector<Tick> sample(const Animation& animation) {
        std::vector<Tick> ticks;
        for (int time = 0; time < animation.ticks(); ++time) {
            Tick& tick = ticks.emplace_back(animation.at(time));
            for (const LayerKeys& keys : kLayers) {
                const std::string markup = figure_.compose(keys.layer, tick.moment.pose, tick.moment.flutter);
                if (markup.empty()) continue;
                // The number offered is the index that a new picture is about to get; for known
                // markup the old number comes back. The zoom is part of the key because the same
                // markup needs other pixels on a layer that the game enlarges.
                const auto [known, isNew] = numbers_.try_emplace({markup, keys.zoom}, pictures_.size());
                if (isNew) pictures_.push_back({.markup = markup, .zoom = keys.zoom});
                tick.pictures[&keys] = known->second;
            }
        }
        return ticks;
    }

    // Renders on a canvas with room for the whole figure, crops to what is visible and notes where
    // the middle of the crop lies. At scale 1 and zoom 2 the drawing scale is 0.5, the feet are at
    // pixel (170, 260) and the canvas is 340 by 310.
    void draw(size_t number) {
        Picture& picture = pictures_[number];
        const double scale = scale_ / picture.zoom;
        const int originX = static_cast<int>(kRoomAside * scale), originY = static_cast<int>(kRoomAbove * scale);
        const int width = 2 * originX, height = originY + static_cast<int>(kRoomBelow * scale);
        const Image canvas = renderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                                   R"svg(<g transform="translate({} {}) scale({})">{}</g></svg>)svg",
                                                   width, height, originX, originY, scale, picture.markup),
                                       width, height, source_.place);
        const Area area = canvas.visibleArea();
        // The game measures a figure by its sprite, so the frame must be as small as what it shows.
        picture.frame = Frame(fmt::format("{}_f{}.png", source_.name, number), canvas.cropped(area), Trim::None);
        // Pixels count down from the top and the game counts up from the feet, so y is turned
        // round. With the feet at (170, 260) and zoom 2, an area at (160, 200) of 40 by 40 has its
        // centre at (20, 80).
        picture.centre = {(area.x + area.width / 2.0 - originX) * picture.zoom,
                          (originY - area.y - area.height / 2.0) * picture.zoom};
    }

    // Writes a box as its lower left corner and its size; an empty box adds no keys. The advance
    // must already be scaled and rounded. At scale 0.5 and advance 12, a box from -20 to 20 across
    // and 0 to 90 up becomes x 2, y 0, w 20, h 45.
    void describe(Json::Value& frame, const std::string& prefix, const Box& box, double advance) const {
        if (box == Box{}) return;
        frame[prefix + "_x"] = std::round(box.left * scale_) + advance;
        frame[prefix + "_y"] = std::round(box.bottom * scale_);
        frame[prefix + "_w"] = std::round((box.right - box.left) * scale_);
        frame[prefix + "_h"] = std::round((box.top - box.bottom) * scale_);
    }

    /// In the file every x counts from where the animation began.
    Json::Value describe(const Tick& tick) const {
        Json::Value frame(Json::objectValue);
        // Rounded once and then shared, so that the sprites and the boxes shift by the same whole
        // amount as the figure itself.
        const double advance = std::round(tick.moment.advance * scale_);
        frame["new_pos_x"] = advance;
        for (const auto& [keys, number] : tick.pictures) {
            frame[keys->id] = pictures_[number].frame.name;
            frame[keys->x] = pictures_[number].centre.x + advance;
            frame[keys->y] = pictures_[number].centre.y;
        }
        describe(frame, "body", tick.moment.body, advance);
        describe(frame, "attack", tick.moment.attack, advance);
        if (tick.moment.skill != 0) frame["event"] = tick.moment.skill;
        return frame;
    }

    /// Ticks that are alike become one longer frame, except those that fire a skill.
    Json::Value describe(const std::vector<Tick>& ticks) const {
        Json::Value frames(Json::arrayValue);
        Json::Value previous;
        for (const Tick& tick : ticks) {
            const Json::Value frame = describe(tick);
            // The first tick always opens a frame, as no object equals the null value that
            // `previous` starts with. A tick after a skill differs by lacking the event, so a
            // frame that fires a skill lasts exactly one tick.
            if (frame != previous || tick.moment.skill != 0) {
                const Json::ArrayIndex index = frames.size();
                frames.append(frame)["index"] = index;
            }
            Json::Value& last = frames[frames.size() - 1]["last"];
            // A new frame has no count yet, and null reads as 0. Three equal ticks thus end with a
            // `last` of 3. The count and the index go only into the stored copy, so they never
            // disturb the comparison.
            last = last.asInt() + 1;
            previous = frame;
        }
        return frames;
    }

    // Packs the pictures that the given timelines show, each once and in the order of their
    // numbers.
    Outputs sheet(const std::string& stem, const std::map<std::string, std::vector<Tick>>& timelines) const {
        std::set<size_t> used;
        for (const auto& [name, ticks] : timelines) {
            for (const Tick& tick : ticks) {
                for (const auto& [keys, number] : tick.pictures) used.insert(number);
            }
        }
        std::vector<Frame> frames;
        for (const size_t number : used) frames.push_back(pictures_[number].frame);
        return packSheet(stem, frames, source_.place);
    }

    const FigureSource& source_;
    const Figure figure_;
    const double scale_;
    std::vector<Picture> pictures_;
    std::map<std::pair<std::string, double>, size_t> numbers_;  ///< of the pictures, by markup and zoom
};

}  // namespace

void planFigures(const Content& content, Plan& plan) {
    const Cast cast(content);
    for (const auto& [name, figure] : cast.figures()) {
        // A figure without a folder is not baked, but others can still be `like` it.
        if (figure.option("in").empty()) continue;
        // The job owns a copy of the source, because the cast is gone when this function returns
        // and the Baker holds only a reference.
        plan.add({figure.place, "figure " + name, figure.recipe(), [source = figure] { return Baker(source).bake(); }});
    }
}

}  // namespace packer
