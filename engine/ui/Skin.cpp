#include "engine/ui/Skin.h"

#include "engine/base/Singleton.h"
#include "engine/io/Files.h"
#include "engine/scene/NineSlice.h"
#include "engine/ui/Theme.h"

namespace kx::ui {
namespace {

/// Spares the file system the same search for every row of a list.
struct FoundPaths {
    StringMap<std::string> byName;
};

std::string_view pathOf(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return name;
    auto& paths = singleton<FoundPaths>().byName;
    if (const auto known = paths.find(name); known != paths.end()) return known->second;
    for (const std::string& folder : theme().pictureFolders) {
        std::string path = folder + std::string(name);
        if (Files::exists(path)) return paths.emplace(name, std::move(path)).first->second;
    }
    return name;
}

/// One node paints every skin in turn.
struct Brush {
    Ref<NineSlice> slice = make<NineSlice>();
};

}  // namespace

SpriteFrame* findPicture(std::string_view name) {
    if (name.empty()) return nullptr;
    SpriteFrame* frame = FrameCache::instance().find(name);
    return frame ? frame : SpriteFrame::ofFile(pathOf(name));
}

void Skin::draw(Renderer& renderer, const Placement& placement, const Rect& box, Stretch stretch, Color tint) const {
    if (!frame_ || box.isEmpty()) return;
    NineSlice& brush = *singleton<Brush>().slice;
    const bool sliced = stretch == Stretch::NineSlice && box.size() != frame_->size();
    brush.setFrame(frame_);
    brush.setInsets(sliced ? std::nullopt : std::optional(Insets{}));
    brush.setSize(box.size());
    brush.setPosition(box.centre());
    brush.setColor(tint);
    brush.visit(renderer, placement);
    brush.setFrame(nullptr);
}

}  // namespace kx::ui
