// Sprites drawn through the game's own shaders: tinted and outlined, or grey.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Sprite.h"

namespace kx {

class ExtensionGLProgram {
public:
    static ExtensionGLProgram& getInstance();
    ExtensionGLProgram();

    Shader* getFilterShader() const { return filter_; }
    Shader* getGrayShader() const { return gray_->shader(); }
    /// Shared by every grey sprite.
    Material* grayMaterial() const { return gray_; }

private:
    Ref<Shader> filter_;
    Ref<Material> gray_;
};

/// A role's body: each colour becomes colour * percent + value, with an optional outline two texels wide.
class FilterSprite : public Sprite {
public:
    static constexpr ColorF kUnchangedPercent{1, 1, 1, 1};

    static FilterSprite* create() { return make<FilterSprite>(); }

    void setFilterPercent(ColorF percent) { va = percent; }
    void setFilterValue(ColorF value) { vb = value; }
    /// An alpha of 0 is no outline.
    void setOutlineColor(ColorF color) { vc = color; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    // Named as the shader's uniforms.
    ColorF va = kUnchangedPercent;
    ColorF vb;
    ColorF vc;
    Ref<Material> filter_;
};

class GraySprite : public Sprite {
public:
    static GraySprite* create(SpriteFrame* frame = nullptr) { return make<GraySprite>(frame); }
    explicit GraySprite(SpriteFrame* frame = nullptr);

    /// A mark for the sprite's owner; the sprite is grey either way.
    void setGrayEnable(bool enabled) { grayEnabled_ = enabled; }
    bool isGrayEnabled() const { return grayEnabled_; }

private:
    bool grayEnabled_ = false;
};

}  // namespace kx
