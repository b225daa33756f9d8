/*
 * Sets the engine theme's picture folders and has its text keys looked up by `tr`.
 */
#include "ui/kit/GameTheme.h"

#include "data/TextManager.h"
#include "engine/ui/Theme.h"

namespace kx {

void applyTheme() {
    ui::theme().pictureFolders = {"pics/UI/", "pics/newTexture/", "pics/big_pic/"};
    ui::theme().translate = [](const std::string& key) { return tr(key); };
}

}  // namespace kx
