/*
 * Describes the stage in words, for reports and for naming nodes. `className`, `textOf` and
 * `pathOf` give the names that targets and the journal also work with. `describeInto` walks a tree
 * and writes an indented line for each node the level of detail lets through, and `describeStage`
 * joins the trees of all roots with figures from the texture cache.
 */
#include "tests/driver/client/Tree.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <typeindex>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace drive {
namespace {

using kx::Node;

double megabytes(size_t bytes) {
    constexpr double kMegabyte = 1 << 20;
    return static_cast<double>(bytes) / kMegabyte;
}

bool isWorthALine(const Node& node) {
    return !node.name().empty() || !node.displayedText().empty() || node.tag() != Node::kNoTag ||
           node.isTouchEnabled() || dynamic_cast<const kx::Layer*>(&node) != nullptr;
}

std::string lineOf(const Node& node) {
    std::string line = node.name().empty() ? className(node) : fmt::format("{} ({})", node.name(), className(node));
    // `{:?}` quotes and escapes the text, so a newline in it does not break the line.
    if (const auto text = node.displayedText(); !text.empty()) line += fmt::format(" {:?}", text);
    if (const auto picture = node.displayedPicture(); !picture.empty()) {
        line += " pic:" + std::filesystem::path(picture).filename().string();
    }
    if (node.tag() != Node::kNoTag) line += fmt::format(" tag:{}", node.tag());
    const kx::Rect box = node.worldBounds();
    // The place is the centre of the box, in the coordinates of a target's X,Y, followed by the
    // size.
    line += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", box.centre().x, box.centre().y, box.width, box.height);
    if (node.isTouchEnabled()) line += fmt::format(" touch {}", node.touchPriority());
    if (!node.isVisible()) line += " hidden";
    return line;
}

void describeInto(std::string& text, const Node& node, Detail detail, int depth) {
    // An invisible node takes its whole subtree with it, as nothing below it can show.
    if (detail == Detail::Shown && !node.isVisible()) return;
    // `depth` grows only when a line is written, so the children of a node left out move up to its
    // level instead of leaving a gap.
    if (detail == Detail::All || isWorthALine(node)) text += std::string(depth++, ' ') + lineOf(node) + '\n';
    for (const auto& child : node.children()) describeInto(text, *child, detail, depth);
}

}  // namespace

const std::string& className(const Node& node) {
    static std::unordered_map<std::type_index, std::string> names;
    // `typeid` of a reference gives the node's real class, so each class is demangled once.
    // References into an `unordered_map` survive its growth, which lets callers keep the result.
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
        name = full.get();
        // Template arguments go first, as they may hold colons too: "kx::List<kx::Row>" becomes
        // "kx::List", then "List".
        name = name.substr(0, name.find('<'));
        name = name.substr(name.rfind(':') + 1);
    }
    return name;
}

std::string textOf(const Node& node) {
    std::string text = node.displayedText();
    // A node's own text wins, and its children are not asked. Otherwise the visible children's
    // texts are joined: "Level", "" and "5" give "Level 5".
    if (!text.empty()) return text;
    for (const auto& child : node.children()) {
        const std::string part = child->isVisible() ? textOf(*child) : "";
        if (!part.empty()) text += (text.empty() ? "" : " ") + part;
    }
    return text;
}

std::string pathOf(const Node& node) {
    // Paths are not unique: siblings with the same name, or unnamed ones of the same class, share
    // one. `Target::node` uses this to recognise equal rows.
    return (node.parent() ? pathOf(*node.parent()) + '/' : "") + (node.name().empty() ? className(node) : node.name());
}

std::vector<Node*> stageRoots() {
    // The order matters: `Target::node` takes the last match as the topmost, so the notification
    // node follows the scene. Either may be null.
    std::vector<Node*> roots{kx::Director::instance().runningScene(), kx::Director::instance().notificationNode()};
    std::erase(roots, nullptr);
    return roots;
}

std::string describe(const Node& root, Detail detail) {
    std::string text;
    describeInto(text, root, detail, 0);
    return text;
}

std::string describeStage(Detail detail) {
    std::string text;
    for (const Node* root : stageRoots()) text += describe(*root, detail);
    text += describeTextures() + '\n';
    if (detail == Detail::All) {
        std::vector<std::pair<const kx::Texture*, bool>> textures;
        kx::TextureCache::instance().forEach(
            [&](const kx::Texture& texture, bool kept) { textures.emplace_back(&texture, kept); });
        // Largest first, so the textures that cost most memory head the list.
        std::ranges::sort(textures, std::greater{}, [](const auto& entry) { return entry.first->bytes(); });
        // One reference is left out of the "held" figure: a count of 3 reads "held 2 times".
        for (const auto& [texture, kept] : textures) {
            text += fmt::format(" {:.2f} MB {} {}x{}, {} bits, {}{}\n", megabytes(texture->bytes()), texture->file(),
                                texture->size().width, texture->size().height, 8 * kx::bytesPerPixel(texture->format()),
                                kept ? "kept for later" : fmt::format("held {} times", texture->referenceCount() - 1),
                                texture->awaitsUpload() ? ", not drawn yet" : "");
        }
    }
    return text;
}

std::string describeTextures() {
    const auto& cache = kx::TextureCache::instance();
    size_t waiting = 0;
    // Counts only textures in the cache, whereas the live count and uploaded bytes below come from
    // `Texture` itself.
    cache.forEach([&](const kx::Texture& texture, bool) { waiting += texture.awaitsUpload() ? texture.bytes() : 0; });
    return fmt::format(
        "{} textures, {:.1f} MB uploaded; the cache holds {:.1f} MB, {:.1f} MB of it kept for later, {:.1f} MB not "
        "drawn yet",
        kx::Texture::liveCount(), megabytes(kx::Texture::uploadedBytes()), megabytes(cache.bytes()),
        megabytes(cache.keptBytes()), megabytes(waiting));
}

}  // namespace drive
