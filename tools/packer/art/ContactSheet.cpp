/*
 * Gathers a feature's pictures, renders each into a cell with its name beneath, packs the cells in
 * rows onto pages and writes these as PNG files. Only the rendering runs in parallel; gathering
 * and layout keep one fixed order, which is also the order on the pages.
 */
#include "packer/art/ContactSheet.h"

#include "packer/art/Effects.h"
#include "packer/art/Pictures.h"
#include "packer/core/Support.h"

namespace packer {
namespace fs = std::filesystem;
namespace {

constexpr int kPageWidth = 1400;
constexpr int kPageHeight = 1100;
constexpr int kLongestSide = 440;
constexpr int kGap = 10;
constexpr int kLabelHeight = 16;
constexpr int kFramesShown = 4;
constexpr Pixel kPaper{0x3a, 0x3f, 0x58, 0xff};

std::vector<Picture> picturesOf(const Content& content, const Kit& kit, const std::string& feature) {
    std::vector<Picture> pictures;
    if (feature == "glyphs") {
        for (const auto& [name, glyph] : kit.glyphs())
            pictures.push_back({name, {{glyph.place, {"80", "glyph", name}}}});
    }
    // A place belongs to the feature named by the first folder of its path below the content root.
    const auto belongs = [&](const Place& place) {
        return *place.file.lexically_relative(content.root()).begin() == feature;
    };
    for (const ListedPicture& picture : listPictures(content)) {
        if (belongs(picture.layers.place)) pictures.push_back(picture);
    }
    for (const Entry& entry : content.entries("effect")) {
        if (!belongs(entry.place)) continue;
        const std::vector<Picture> frames = effectFrames(entry);
        // Takes the middle of each of four equal stretches: 16 frames give 2, 6, 10 and 14. An
        // effect with fewer than four frames shows some of them twice or more.
        for (int i = 0; i < kFramesShown; ++i)
            pictures.push_back(frames[frames.size() * (2 * i + 1) / (2 * kFramesShown)]);
    }
    return pictures;
}

// Lays the image over the page by its alpha and leaves the page's own alpha alone, so opaque paper
// stays opaque. White at alpha 128 over a channel of 58 gives 156. The image must fit inside the
// page at that position.
void blend(Image& page, const Image& image, int left, int top) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Pixel over = image.at(x, y);
            Pixel& under = page.at(left + x, top + y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                under.*channel = (over.*channel * over.a + under.*channel * (255 - over.a)) / 255;
            }
        }
    }
}

Image paper(int width, int height) {
    Image image(width, height);
    std::ranges::fill(image.pixels, kPaper);
    return image;
}

Image labelled(const Picture& picture, const Kit& kit) {
    const Image image = picture.render(kit, kLongestSide);
    const std::string name = fs::path(picture.name).stem().string();
    const Line caption{
        picture.layers.place, {fmt::format("*x{}", kLabelHeight), "caption"}, {name}, {{"outline", "0"}}};
    const Image label = Picture{.layers = {caption}}.render(kit, kLongestSide);
    // As wide as the wider of picture and caption, so that both can be centred without a negative
    // offset.
    Image cell = paper(std::max(image.width, label.width), image.height + kLabelHeight);
    blend(cell, image, (cell.width - image.width) / 2, 0);
    blend(cell, label, (cell.width - label.width) / 2, image.height);
    return cell;
}

// Fills rows from left to right. `bottom` is the lowest edge on the current page, so a new row
// clears even the tallest cell above it. Cells 440 wide start at 10, 460 and 910; a fourth would
// start at 1360 and wraps.
std::vector<Image> layOut(const std::vector<Image>& cells) {
    std::vector<Image> pages{paper(kPageWidth, kPageHeight)};
    int x = kGap;
    int y = kGap;
    int bottom = 0;
    for (const Image& cell : cells) {
        if (x + cell.width > kPageWidth) {
            x = kGap;
            y = bottom + kGap;
        }
        // Counting the gap here leaves room for the margin that the last page's crop adds below
        // `bottom`.
        if (y + cell.height + kGap > kPageHeight) {
            pages.push_back(paper(kPageWidth, kPageHeight));
            x = y = bottom = kGap;
        }
        pages.back().paste(cell, x, y);
        x += cell.width + kGap;
        bottom = std::max(bottom, y + cell.height);
    }
    pages.back() = pages.back().cropped({0, 0, kPageWidth, bottom + kGap});
    return pages;
}

}  // namespace

std::vector<fs::path> writeContactSheet(const fs::path& contentRoot, const std::string& feature,
                                        const fs::path& folder) {
    const Content content(contentRoot);
    const Kit kit(content);
    const std::vector<Picture> pictures = picturesOf(content, kit, feature);
    if (pictures.empty()) throw std::runtime_error("error: no pictures in " + (contentRoot / feature).string());
    std::vector<Image> cells(pictures.size());
    // Each job writes only its own, already allocated slot, so the cells need no lock and keep the
    // pictures' order.
    parallelFor(cells.size(), [&](size_t i) { cells[i] = labelled(pictures[i], kit); });

    std::vector<fs::path> files;
    for (const Image& page : layOut(cells)) {
        files.push_back(folder / fmt::format("{}-{}.png", feature, files.size() + 1));
        writeFile(files.back(), encodePng(page));
    }
    return files;
}

}  // namespace packer
