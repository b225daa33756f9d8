// Loads one sprite sheet, at once or in the background, and unloads it again.
#pragma once

#include <string>

#include "engine/base/Object.h"

namespace kx {

class Texture;

class TextureLoader : public Object {
public:
    static TextureLoader* create() { return make<TextureLoader>(); }

    void initLoader(std::string sheetPath, std::string imagePath);
    void load(bool synchronous);
    /// Also calls off a background load that is under way.
    void unload();
    /// True even when the picture turned out to be missing: nothing waits for it for ever.
    bool isLoaded() const { return loaded_; }

private:
    void loadOver(Texture* texture);

    std::string sheetPath_;
    std::string imagePath_;
    bool loaded_ = false;
    bool wanted_ = false;
};

}  // namespace kx
