#include "packer/image/Sheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "packer/core/Support.h"

namespace packer {
namespace {

constexpr int kPadding = 2;

/// Puts each rectangle as near the top as it fits, on the outline of those placed before.
class Skyline {
public:
    explicit Skyline(int width) : width_(width), steps_{{0, 0}} {}

    Area place(int width, int height) {
        Area best{0, std::numeric_limits<int>::max(), width, height};
        for (auto step = steps_.begin(); step != steps_.end() && step->first + width <= width_; ++step) {
            int y = 0;
            for (auto under = step; under != steps_.end() && under->first < step->first + width; ++under) {
                y = std::max(y, under->second);
            }
            if (y < best.y) best = {step->first, y, width, height};
        }
        const int right = best.x + width;
        const int beyond = std::prev(steps_.upper_bound(right))->second;
        steps_.erase(steps_.lower_bound(best.x), steps_.upper_bound(right));
        steps_[best.x] = best.y + height;
        steps_[right] = beyond;
        return best;
    }

private:
    int width_;
    std::map<int, int> steps_;  ///< From each x on, the first free y.
};

/// Repeats the image's rim in the padding, so that a stretched frame does not fade at its edges.
void pasteWithRim(Image& sheet, const Image& image, int x, int y) {
    sheet.paste(image, x, y);
    for (int row = y; row < y + image.height; ++row) {
        sheet.at(x - 1, row) = sheet.at(x, row);
        sheet.at(x + image.width, row) = sheet.at(x + image.width - 1, row);
    }
    std::copy_n(&sheet.at(x - 1, y), image.width + 2, &sheet.at(x - 1, y - 1));
    std::copy_n(&sheet.at(x - 1, y + image.height - 1), image.width + 2, &sheet.at(x - 1, y + image.height));
}

int sheetWidth(std::span<const Frame> frames, int largestSide) {
    constexpr double kSlack = 1.15;
    double area = 0;
    int widest = 1;
    for (const Frame& frame : frames) {
        area += (frame.image.width + kPadding) * (frame.image.height + kPadding);
        widest = std::max(widest, frame.image.width + kPadding);
    }
    return std::max(widest, std::min(largestSide, static_cast<int>(std::sqrt(area * kSlack))));
}

}  // namespace

Frame::Frame(std::string name, const Image& picture, bool trim)
    : name(std::move(name)),
      area(trim ? picture.visibleArea() : Area{0, 0, picture.width, picture.height}),
      image(picture.cropped(area)),
      sourceWidth(picture.width),
      sourceHeight(picture.height) {}

std::optional<Outputs> tryPackSheet(const std::string& stem, std::span<const Frame> frames, int largestSide) {
    std::vector<size_t> tallestFirst(frames.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](size_t i) { return frames[i].image.height; });

    Skyline skyline(sheetWidth(frames, largestSide));
    std::vector<Area> cells(frames.size());
    std::vector<size_t> distinct;
    int width = 1;
    int height = 1;
    for (const size_t i : tallestFirst) {
        const Image& image = frames[i].image;
        const auto twin = std::ranges::find_if(distinct, [&](size_t other) { return frames[other].image == image; });
        if (twin != distinct.end()) {
            cells[i] = cells[*twin];
            continue;
        }
        distinct.push_back(i);
        cells[i] = skyline.place(image.width + kPadding, image.height + kPadding);
        width = std::max(width, cells[i].x + cells[i].width);
        height = std::max(height, cells[i].y + cells[i].height);
    }
    if (std::max(width, height) > largestSide) return std::nullopt;

    Image sheet(width, height);
    for (const size_t i : distinct) pasteWithRim(sheet, frames[i].image, cells[i].x + 1, cells[i].y + 1);
    std::string members = fmt::format("<key>image</key><string>{}.png</string>\n<key>frames</key>\n<dict>\n",
                                      escapeXml(std::filesystem::path(stem).filename().string()));
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        members +=
            fmt::format("<key>{}</key><string>{} {} {} {} {} {} {} {}</string>\n", escapeXml(frame.name),
                        cells[i].x + 1, cells[i].y + 1, frame.area.width, frame.area.height, frame.area.x,
                        frame.sourceHeight - frame.area.y - frame.area.height, frame.sourceWidth, frame.sourceHeight);
    }
    return Outputs{{stem + ".plist", propertyList(members + "</dict>\n")}, {stem + ".png", encodePng(sheet)}};
}

Outputs packSheet(const std::string& stem, std::span<const Frame> frames, const Place& place) {
    std::optional<Outputs> files = tryPackSheet(stem, frames);
    if (!files) throw Mistake(place, "the frames of {} do not fit into one sheet", stem);
    return std::move(*files);
}

std::string propertyList(const std::string& members) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + members +
           "</dict>\n</plist>\n";
}

}  // namespace packer
