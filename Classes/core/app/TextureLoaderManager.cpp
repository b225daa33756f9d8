/*
 * Tracks the entity descriptions whose sheets are in use, reports how far their loading has come
 * and unloads them together. Sheets of a description that is forgotten early move to
 * orphanedSheets_ and are kept until the next unload. The remaining methods turn a bare name into
 * a path, through uiPath or texturePath, and make a picture or dress a widget with it.
 */
#include "core/app/TextureLoaderManager.h"

#include <algorithm>
#include <iterator>

#include "data/EntityDescribe.h"
#include "engine/base/Singleton.h"
#include "engine/scene/NineSlice.h"
#include "engine/ui/Button.h"

namespace kx {

TextureLoaderManager& TextureLoaderManager::sharedManager() {
    return singleton<TextureLoaderManager>();
}

float TextureLoaderManager::loadProgress() const {
    // Nothing to load counts as complete, and the division below is spared a zero.
    if (descs_.empty()) return 1;
    const auto complete = std::ranges::count_if(
        descs_, [](const EntityDescribe* desc) { return desc->isLoadComplete(EntityDescribe::kAllVariants); });
    // Counts descriptions, not sheets: with 3 of 4 complete it gives 0.75, however far the fourth
    // has come.
    return static_cast<float>(complete) / static_cast<float>(descs_.size());
}

bool TextureLoaderManager::tracks(const EntityDescribe* desc) const {
    return std::ranges::find(descs_, desc) != descs_.end();
}

void TextureLoaderManager::forget(const EntityDescribe* desc, std::vector<Ref<TextureLoader>> sheets) {
    // descs_ holds plain pointers, so a description must be taken out before it is destroyed, or
    // loadProgress and unload would use a dead one.
    std::erase(descs_, desc);
    std::ranges::move(sheets, std::back_inserter(orphanedSheets_));
}

void TextureLoaderManager::unload() {
    for (const EntityDescribe* desc : descs_) desc->unload();
    descs_.clear();
    for (const Ref<TextureLoader>& sheet : orphanedSheets_) sheet->unload();
    orphanedSheets_.clear();
}

Sprite* TextureLoaderManager::getUIFormSprite(std::string_view name) {
    return Sprite::create(uiPath(name));
}

NineSlice* TextureLoaderManager::getUIFormScale9Sprite(std::string_view name) {
    return NineSlice::create(uiPath(name));
}

Sprite* TextureLoaderManager::getTextureSprite(std::string_view name) {
    return Sprite::create(texturePath(name));
}

NineSlice* TextureLoaderManager::getTextureScale9Sprite(std::string_view name) {
    return NineSlice::create(texturePath(name));
}

SpriteFrame* TextureLoaderManager::getTextureSpriteFrame(std::string_view name) {
    return SpriteFrame::ofFile(texturePath(name));
}

void TextureLoaderManager::loadUIFormTexture(ui::ImageView* image, std::string_view name) {
    // A null widget is skipped, so callers can pass the result of a lookup unchecked.
    if (image) image->setPicture(uiPath(name));
}

void TextureLoaderManager::loadTexture(ui::ImageView* image, std::string_view name) {
    if (image) image->setPicture(texturePath(name));
}

void TextureLoaderManager::loadNormalTexture(ui::Button* button, std::string_view name) {
    if (button) button->setPicture(texturePath(name));
}

void TextureLoaderManager::loadPressedTexture(ui::Button* button, std::string_view name) {
    if (button) button->setPressedPicture(texturePath(name));
}

void TextureLoaderManager::loadDisabledTexture(ui::Button* button, std::string_view name) {
    if (button) button->setDisabledPicture(texturePath(name));
}

}  // namespace kx
