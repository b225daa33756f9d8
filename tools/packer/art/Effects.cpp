/*
 * Plans one job for each "effect" entry; when called, the job renders the frames, packs them into
 * a sheet and adds a JSON file with their order, size and anchor. Planning itself draws nothing:
 * it settles the output's name and the recipe. The frames share their layers and differ only in
 * name and in their moment between 0 and 1.
 */
#include "packer/art/Effects.h"

#include "packer/core/Json.h"
#include "packer/image/Sheet.h"

namespace packer {
namespace {

constexpr int kDefaultFrames = 15;
constexpr int kMostFrames = 240;

Outputs makeEffect(const Entry& entry, const Kit& kit, const std::string& stem) {
    Json::Value description;
    std::vector<Frame> frames;
    for (const Picture& picture : effectFrames(entry)) {
        frames.emplace_back(picture.name, picture.render(kit));
        Json::Value& frame = description["data"].append(Json::objectValue);
        frame["p"] = picture.name;
        frame["x"] = frame["y"] = 0;
    }
    const auto [anchorX, anchorY] = entry.pair("anchor", {0.5, 0.5});
    description["w"] = frames[0].sourceWidth;
    description["h"] = frames[0].sourceHeight;
    // The cast drops the fraction: a width of 101 with an anchor of 0.5 gives 50.
    description["x"] = static_cast<int>(frames[0].sourceWidth * anchorX);
    description["y"] = static_cast<int>(frames[0].sourceHeight * anchorY);

    Outputs files = packSheet(stem, frames, entry.place);
    files[stem + ".json"] = writeJson(description);
    return files;
}

}  // namespace

std::vector<Picture> effectFrames(const Entry& entry) {
    // A fraction is cut off, so 12.7 means 12, and 0.5 is refused.
    const double count = std::floor(entry.number("frames", kDefaultFrames));
    if (count < 1 || count > kMostFrames) throw Mistake(entry.place, "an effect has 1 to {} frames", kMostFrames);
    const Entry layers = remainderOf(entry, 2, {"frames", "anchor"});
    std::vector<Picture> frames;
    // Each frame shows the middle of its span of time: none is blank, and a loop does not stutter.
    for (int i = 0; i < count; ++i) {
        // With 4 frames the times are 0.125, 0.375, 0.625 and 0.875.
        frames.push_back(
            {.name = fmt::format("{}@{}.png", entry.words[1], i), .layers = layers, .time = (i + 0.5) / count});
    }
    return frames;
}

void planEffects(const Content& content, const Kit& kit, Plan& plan) {
    for (const Entry& entry : content.entries("effect")) {
        const std::string stem = fmt::format("anim/effect/{0}/{0}", entry.word(1, "effect NAME SIZE STYLE"));
        // The job may outlive this loop, so it holds its own copies of the entry and the stem.
        plan.add({entry.place, stem + ".json", kit.recipe(entry), [=, &kit] { return makeEffect(entry, kit, stem); }});
    }
}

}  // namespace packer
