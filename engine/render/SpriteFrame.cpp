/*
 * Makes frames from whole textures or from regions of them, and registers those that sheets
 * describe. The sheet map owns its frames while the name map only points to them, so the two must
 * change together. Each name has a list in the order of adding, and a lookup takes the last.
 */
#include "engine/render/SpriteFrame.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace kx {

SpriteFrame* SpriteFrame::ofFile(std::string_view file) {
    return create(TextureCache::instance().load(file));
}

SpriteFrame* SpriteFrame::named(std::string_view name) {
    SpriteFrame* frame = FrameCache::instance().find(name);
    if (!frame) logMissing("frame", name);
    return frame;
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, {{}, texture->size()}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& region) {
    return texture ? make<SpriteFrame>(texture->file(), texture, region, Vec2{}, region.size()) : nullptr;
}

FrameCache& FrameCache::instance() {
    return singleton<FrameCache>();
}

bool FrameCache::addSheet(std::string_view file, Texture* texture) {
    // A sheet already added returns before the texture argument is looked at, so a different
    // picture passed later has no effect.
    if (hasSheet(file)) return true;
    const auto list = PropertyList::load(file);
    if (!list || !(*list)["frames"].isObject()) {
        logMissing("sheet", file);
        return false;
    }
    if (!texture) texture = TextureCache::instance().load(PropertyList::imagePath(file, *list));
    if (!texture) return false;

    auto& sheet = sheets_[std::string(file)];
    const Json::Value& frames = (*list)["frames"];
    for (auto entry = frames.begin(); entry != frames.end(); ++entry) {
        std::array<float, 8> numbers{};
        if (PropertyList::readNumbers(*entry, numbers) != numbers.size()) continue;
        const auto [x, y, width, height, left, bottom, wholeWidth, wholeHeight] = numbers;
        sheet.emplace_back(make<SpriteFrame>(entry.name(), texture, Rect{x, y, width, height}, Vec2{left, bottom},
                                             Size{wholeWidth, wholeHeight}));
        frames_[entry.name()].push_back(sheet.back());
    }
    return true;
}

// The name map lets go first, for its pointers own nothing. If sheets A and then B provide the
// same name, its list is {A's, B's}; removing B leaves A's to be found again.
void FrameCache::removeSheet(std::string_view file) {
    const auto sheet = sheets_.find(file);
    if (sheet == sheets_.end()) return;
    for (const auto& frame : sheet->second) {
        const auto providers = frames_.find(frame->name());
        std::erase(providers->second, frame.get());
        // No list stays behind empty, which `find` relies on when it takes the last element.
        if (providers->second.empty()) frames_.erase(providers);
    }
    sheets_.erase(sheet);
}

SpriteFrame* FrameCache::find(std::string_view name) const {
    const auto providers = frames_.find(name);
    return providers == frames_.end() ? nullptr : providers->second.back();
}

}  // namespace kx
