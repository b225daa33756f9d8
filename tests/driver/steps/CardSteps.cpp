// The card widgets and screens that nothing in the game opens.
#include "engine/scene/Director.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/script/Vocabulary.h"
#include "ui/growth/cards/CardSprite.h"
#include "ui/growth/cards/Choosers.h"
#include "ui/growth/compose/SkillCombine.h"

namespace drive {
namespace {

using namespace kx;

const Step kOpenEquipFace("open equipment face", "CODE", [](Words& words) {
    // The sprite is hung on the window host itself, at the centre of the screen, and does not pass
    // through showWindow() as the chooser below does.
    windowHost()->addChildAt(EquipSprite::create(words.text()), visibleSize().centre(), 100);
    runFrame();
});

const Step kOpenEquipChooser("open equipment chooser", "MAXIMUM", [](Words& words) {
    // Mode and growable are fixed to their none values, so MAXIMUM is all that a script can vary.
    showWindow(EquipListLayer::create())->setInfor(ChooserMode::None, kNoGrowable, words.integer());
    runFrame();
});

const Step kOpenCompositionScene("open composition scene", "", [](Words&) {
    // This is a whole scene, so the director shows it and not the window host.
    Director::instance().showScene(SkillCombineScene::create());
    runFrame();
});

}  // namespace
}  // namespace drive
