// A picture within a texture, and the register of the frames that loaded sheets provide.
#pragma once

#include "engine/base/StringMap.h"
#include "engine/render/Texture.h"

namespace kx {

class SpriteFrame : public Object {
public:
    /// The whole of a picture file. Null when it is missing, which is logged.
    static SpriteFrame* ofFile(std::string_view file);
    /// A frame of a loaded sheet. Null when there is none, which is logged.
    static SpriteFrame* named(std::string_view name);
    /// Null for a null texture. The region is in pixels from the texture's top left.
    static SpriteFrame* create(Texture* texture);
    static SpriteFrame* create(Texture* texture, const Rect& region);

    SpriteFrame(std::string name, Texture* texture, const Rect& region, Vec2 offset, Size size)
        : name_(std::move(name)), texture_(texture), region_(region), offset_(offset), size_(size) {}

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    const Rect& region() const { return region_; }
    /// The picture's size before a sheet trimmed its clear margins.
    Size size() const { return size_; }
    /// Where the region lies in that picture, from its bottom left.
    Rect content() const { return {offset_, region_.size()}; }

private:
    std::string name_;
    Ref<Texture> texture_;
    Rect region_;
    Vec2 offset_;
    Size size_;
};

class FrameCache {
public:
    static FrameCache& instance();

    /// Adds the frames of a sheet, with the picture it names unless one is given. Adding it again does nothing.
    /// False for a missing or corrupt sheet, which is logged.
    bool addSheet(std::string_view file, Texture* texture = nullptr);
    void removeSheet(std::string_view file);
    bool hasSheet(std::string_view file) const { return sheets_.contains(file); }

    /// Null, silently, for an unknown name. Where sheets share a name, the one added last provides it.
    SpriteFrame* find(std::string_view name) const;

private:
    StringMap<std::vector<Ref<SpriteFrame>>> sheets_;
    StringMap<std::vector<SpriteFrame*>> frames_;
};

}  // namespace kx
