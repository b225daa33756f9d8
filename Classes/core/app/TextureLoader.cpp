/*
 * Reads one sheet's image through the texture cache and registers its frames with the frame cache.
 * initLoader must come before load, which takes both paths from it.
 */
#include "core/app/TextureLoader.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace kx {

void TextureLoader::initLoader(std::string sheetPath, std::string imagePath) {
    sheetPath_ = std::move(sheetPath);
    imagePath_ = std::move(imagePath);
}

void TextureLoader::load(bool synchronous) {
    wanted_ = true;
    if (synchronous) {
        loadOver(TextureCache::instance().load(imagePath_));
        return;
    }
    TextureCache::instance().loadInBackground(imagePath_, whileAlive(this, [this](Texture* texture) {
                                                  // unload may have run since the request; adding the
                                                  // sheet now would bring back frames that were just
                                                  // given up.
                                                  if (wanted_) loadOver(texture);
                                              }));
}

void TextureLoader::loadOver(Texture* texture) {
    if (texture) FrameCache::instance().addSheet(sheetPath_, texture);
    loaded_ = true;
}

void TextureLoader::unload() {
    TextureCache::instance().remove(imagePath_);
    FrameCache::instance().removeSheet(sheetPath_);
    loaded_ = false;
    wanted_ = false;
}

}  // namespace kx
