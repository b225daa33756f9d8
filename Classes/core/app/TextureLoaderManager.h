// Tracks the animations that the current world is loading, and builds pictures from the two common folders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app/TextureLoader.h"

namespace kx {

class EntityDescribe;
class NineSlice;
class Sprite;
class SpriteFrame;
namespace ui {
class Button;
class ImageView;
}  // namespace ui

class TextureLoaderManager {
public:
    static TextureLoaderManager& sharedManager();

    void addDesc(const EntityDescribe* desc) { descs_.push_back(desc); }
    bool tracks(const EntityDescribe* desc) const;
    /// For a description that is freed while the world still uses its sheets, as when its table is loaded again:
    /// the sheets stay until the world is left, and the description is forgotten.
    void forget(const EntityDescribe* desc, std::vector<Ref<TextureLoader>> sheets);
    /// The share of the descriptions that are complete; 1 when there are none.
    float loadProgress() const;
    /// Unloads and forgets every description, and the sheets of those forgotten.
    void unload();

    static std::string uiPath(std::string_view name) { return "pics/UI/" + std::string(name); }
    static std::string texturePath(std::string_view name) { return "pics/newTexture/" + std::string(name); }

    /// From pics/UI/. What is built from a missing picture is null.
    static Sprite* getUIFormSprite(std::string_view name);
    static NineSlice* getUIFormScale9Sprite(std::string_view name);
    static void loadUIFormTexture(ui::ImageView* image, std::string_view name);

    /// From pics/newTexture/.
    static Sprite* getTextureSprite(std::string_view name);
    static NineSlice* getTextureScale9Sprite(std::string_view name);
    static SpriteFrame* getTextureSpriteFrame(std::string_view name);
    static void loadTexture(ui::ImageView* image, std::string_view name);
    static void loadNormalTexture(ui::Button* button, std::string_view name);
    static void loadPressedTexture(ui::Button* button, std::string_view name);
    static void loadDisabledTexture(ui::Button* button, std::string_view name);

private:
    std::vector<const EntityDescribe*> descs_;
    std::vector<Ref<TextureLoader>> orphanedSheets_;
};

}  // namespace kx
