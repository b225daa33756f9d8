#include "packer/image/Sheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "packer/core/Support.h"

namespace packer {
namespace {

constexpr int kPadding = 2;

int rightOf(const Area& area) {
    return area.x + area.width;
}
int bottomOf(const Area& area) {
    return area.y + area.height;
}
bool contains(const Area& outer, const Area& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && rightOf(outer) >= rightOf(inner) &&
           bottomOf(outer) >= bottomOf(inner);
}

/// The free space of a sheet as the largest rectangles that fit in it, overlapping. Each rectangle goes where its
/// bottom edge is highest, then leftmost. Unlike an outline of what is placed, this also fills the holes left under
/// a tall frame beside short ones.
class FreeSpace {
public:
    FreeSpace(int width, int height) : free_{{0, 0, width, height}} {}

    /// Nothing when no free rectangle is large enough.
    std::optional<Area> place(int width, int height) {
        std::optional<Area> best;
        for (const Area& space : free_) {
            if (space.width < width || space.height < height) continue;
            if (!best || std::pair(space.y, space.x) < std::pair(best->y, best->x))
                best = {space.x, space.y, width, height};
        }
        if (best) take(*best);
        return best;
    }

private:
    /// Cuts every free rectangle that overlaps `used` into the parts beside it.
    void take(const Area& used) {
        std::vector<Area> kept;
        std::vector<Area> pieces;
        for (const Area& space : free_) {
            const bool overlaps = used.x < rightOf(space) && rightOf(used) > space.x && used.y < bottomOf(space) &&
                                  bottomOf(used) > space.y;
            if (!overlaps) {
                kept.push_back(space);
                continue;
            }
            if (used.x > space.x) pieces.push_back({space.x, space.y, used.x - space.x, space.height});
            if (rightOf(used) < rightOf(space))
                pieces.push_back({rightOf(used), space.y, rightOf(space) - rightOf(used), space.height});
            if (used.y > space.y) pieces.push_back({space.x, space.y, space.width, used.y - space.y});
            if (bottomOf(used) < bottomOf(space))
                pieces.push_back({space.x, bottomOf(used), space.width, bottomOf(space) - bottomOf(used)});
        }
        // No kept rectangle lies inside another, nor inside a piece of one; a piece may lie inside either.
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto holds = [&](size_t j) {
                return j != i && contains(pieces[j], pieces[i]) && (j < i || !contains(pieces[i], pieces[j]));
            };
            bool inside = std::ranges::any_of(kept, [&](const Area& space) { return contains(space, pieces[i]); });
            for (size_t j = 0; j < pieces.size() && !inside; ++j) inside = holds(j);
            if (!inside) kept.push_back(pieces[i]);
        }
        free_ = std::move(kept);
    }

    std::vector<Area> free_;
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

struct Layout {
    std::vector<Area> cells;  ///< of each distinct frame, with its padding
    int width = 1;
    int height = 1;

    long long area() const { return static_cast<long long>(width) * height; }
};

/// Places the frames in that order on a sheet that many pixels wide.
Layout layOut(std::span<const Frame> frames, std::span<const size_t> order, int sheetWidth) {
    int tallest = 0;  // As tall as all frames on top of each other, so that every frame finds a place.
    for (const size_t i : order) tallest += frames[i].image.height + kPadding;
    FreeSpace space(sheetWidth, tallest);
    Layout layout{std::vector<Area>(frames.size())};
    for (const size_t i : order) {
        const Area cell = *space.place(frames[i].image.width + kPadding, frames[i].image.height + kPadding);
        layout.cells[i] = cell;
        layout.width = std::max(layout.width, rightOf(cell));
        layout.height = std::max(layout.height, bottomOf(cell));
    }
    return layout;
}

/// Of the widths around the square that the frames would fill, and of two orders, the layout that leaves the
/// smallest sheet: a single width often leaves a ragged last row as tall as a frame.
Layout tightest(std::span<const Frame> frames, std::span<const size_t> distinct, int largestSide) {
    std::vector<size_t> tallestFirst(distinct.begin(), distinct.end());
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](size_t i) { return frames[i].image.height; });
    std::vector<size_t> largestFirst(distinct.begin(), distinct.end());
    std::ranges::stable_sort(largestFirst, std::greater{}, [&](size_t i) { return frames[i].image.pixels.size(); });
    double area = 0;
    int widest = 1;
    for (const size_t i : distinct) {
        area += (frames[i].image.width + kPadding) * (frames[i].image.height + kPadding);
        widest = std::max(widest, frames[i].image.width + kPadding);
    }
    constexpr int kTries = 24;
    constexpr double kNarrowest = 0.85;
    constexpr double kWidest = 1.6;
    const auto fits = [&](const Layout& layout) { return std::max(layout.width, layout.height) <= largestSide; };
    std::optional<Layout> best;
    for (const auto& order : {tallestFirst, largestFirst}) {
        for (int attempt = 0; attempt <= kTries; ++attempt) {
            const double share = kNarrowest + (kWidest - kNarrowest) * attempt / kTries;
            const int width =
                std::clamp(static_cast<int>(std::sqrt(area) * share), widest, std::max(widest, largestSide));
            Layout layout = layOut(frames, order, width);
            const bool better = !best || (fits(layout) && !fits(*best)) ||
                                (fits(layout) == fits(*best) && layout.area() < best->area());
            if (better) best = std::move(layout);
        }
    }
    return std::move(*best);
}

Area keptArea(const Image& picture, Trim trim) {
    if (trim == Trim::None) return {0, 0, picture.width, picture.height};
    Area area = picture.visibleArea();
    if (trim == Trim::ClearRim) {
        const int left = std::max(area.x - 1, 0), top = std::max(area.y - 1, 0);
        const int right = std::min(area.x + area.width + 1, picture.width);
        const int bottom = std::min(area.y + area.height + 1, picture.height);
        area = {left, top, right - left, bottom - top};
    }
    return area;
}

}  // namespace

Frame::Frame(std::string name, const Image& picture, Trim trim)
    : name(std::move(name)),
      area(keptArea(picture, trim)),
      image(picture.cropped(area)),
      sourceWidth(picture.width),
      sourceHeight(picture.height) {}

std::optional<Outputs> tryPackSheet(const std::string& stem, std::span<const Frame> frames, int largestSide) {
    // Each frame is drawn from the first frame with the same pixels.
    std::vector<size_t> distinct;
    std::vector<size_t> source(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto twin =
            std::ranges::find_if(distinct, [&](size_t other) { return frames[other].image == frames[i].image; });
        source[i] = twin != distinct.end() ? *twin : distinct.emplace_back(i);
    }
    const Layout layout = tightest(frames, distinct, largestSide);
    if (std::max(layout.width, layout.height) > largestSide) return std::nullopt;
    std::vector<Area> cells(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) cells[i] = layout.cells[source[i]];

    Image sheet(layout.width, layout.height);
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
