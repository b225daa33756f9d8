/*
 * Holds the table of how the three heroes look and builds the nodes that show them: pictures,
 * weapon glints, corner decorations, a shaft of light and particles. Callers pick a row by its
 * place or find it through heroLookOf, then hand it to the builders, which take picture names,
 * effects and positions from it. HeroCorners keeps its two sprites and works out their places
 * afresh for every slide.
 */
#include "ui/kit/login/HeroLook.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/RoleTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kLoopForEver = 0;

Sprite* spriteOf(const std::string& picture) {
    return make<Sprite>(ui::findPicture(picture));
}

// The sheet is registered before the lookup, since the frames come from it. Number 1 is the
// coloured picture and 2 the silhouette, so the third hero's silhouette is "calder2-fm.png".
Sprite* heroFrame(const HeroLook& hero, int number) {
    FrameCache::instance().addSheet("pics/UITexture/hero_texture.plist");
    return spriteOf(fmt::format("{}{}-fm.png", hero.name, number));
}

}  // namespace

// clang-format off
const std::array<HeroLook, 3> kHeroLooks{{
    {.index = 0, .profession = 2, .name = "rhovanmir", .cornerPicture = "ndt_007.png", .particles = "jueseef_02.plist",
     .glints = {{{"coveref_bw_1", {200, 448}}, {"coveref_bw_2", {200, 448}}}},
     .loopBackground = 16, .centreScale = 0.85f, .sideScale = 0.68f, .shakeSign = 1, .listScale = 0.8f, .background = 9},
    {.index = 1, .profession = 1, .name = "zulfir", .cornerPicture = "ndt_006.png", .particles = "jueseef_01.plist",
     .glints = {{{"coveref_ct_2", {135, 394}}, {"coveref_ct_1", {165, 290}}}},
     .loopBackground = 3, .centreScale = 1.35f, .sideScale = 1.08f, .shakeSign = -1, .listScale = 1.2f, .background = 1},
    {.index = 2, .profession = 3, .name = "calder", .cornerPicture = "ndt_005.png", .particles = "jueseef_03.plist",
     .glints = {{{"coveref_yd_1", {323, 392}}, {}}},
     .loopBackground = 13, .centreScale = 1.2f, .sideScale = 1, .shakeSign = 1, .listScale = 1, .background = 13},
}};
// clang-format on

const HeroLook* heroLookOf(int profession) {
    // Professions do not follow the carousel's order: profession 2 sits at index 0. The pointer
    // leads into the constant table, so it stays valid and nobody has to free it.
    const auto found = std::ranges::find(kHeroLooks, profession, &HeroLook::profession);
    return found != kHeroLooks.end() ? &*found : nullptr;
}

Sprite* heroPicture(const HeroLook& hero) {
    return heroFrame(hero, 1);
}

Sprite* heroSilhouette(const HeroLook& hero) {
    return heroFrame(hero, 2);
}

Node* heroGlints(const HeroLook& hero) {
    Node* glints = Node::create();
    for (const auto& [effect, position] : hero.glints) {
        // An unused slot has a null effect and is skipped; the third hero has one glint, the
        // others two.
        if (effect) glints->addChildAt(EffectManager::getInstance().getAnimEffect(effect, kLoopForEver), position);
    }
    return glints;
}

Action* bobbing() {
    constexpr float kSeconds = 0.6f;
    // The moves are relative and add up to zero (5 - 10 + 5), so the node is back at its start
    // after each 1.8 seconds and does not drift.
    return act::forever(
        act::sequence({act::moveBy(kSeconds, {0, 5}), act::moveBy(kSeconds, {0, -10}), act::moveBy(kSeconds, {0, 5})}));
}

void playStartDialogue(int profession) {
    // A profession without a description plays nothing. That covers the -1 which readRoles gives
    // to a role whose profession is missing.
    if (const RoleDescribe* role = RoleDescLib::getRoleDesc(profession)) role->playStartDialogue();
}

Node* spotlight() {
    Node* light = EffectManager::getInstance().getAnimEffect("juesexuanzelight", kLoopForEver, 2.5f);
    light->setPosition(visibleSize().at({0.25f, 1}));
    return light;
}

Node* driftingParticles(const char* file) {
    ParticleSystem* particles = ParticleSystem::create(fmt::format("pics/particle/{}", file));
    if (!particles) return nullptr;
    particles->setRemovesItself(true);
    // The source lies 5 % of the height above the top edge, at 672 on a screen 640 high, so the
    // specks enter from outside the view.
    particles->setPosition(visibleSize().at({0.35f, 1.05f}));
    particles->setScale(1.5f);
    return particles;
}

HeroCorners::HeroCorners(const HeroLook& hero)
    : upper_(addChild(spriteOf(hero.cornerPicture))), lower_(addChild(spriteOf(hero.cornerPicture))) {
    upper_->setAnchor({0, 1});
    // upperPlace measures the sprite, so it can be called only once upper_ exists; the same goes
    // for lowerPlace and lower_.
    upper_->setPosition(upperPlace(false));
    upper_->addChildAt(spriteOf(fmt::format("image_{}.png", hero.index)), {0, upper_->height()})->setAnchor({0, 1});

    lower_->setAnchor({1, 0});
    lower_->setPosition(lowerPlace(false));
    // Flipped both ways, the one picture serves the opposite corner as if turned by 180 degrees.
    lower_->setFlippedX(true);
    lower_->setFlippedY(true);
}

void HeroCorners::slide(float seconds, float easeRate, bool shown) {
    const auto move = [=](Node* corner, Vec2 place) {
        // A slide that is still running is dropped, so that two moves never pull at the same
        // corner. The new one starts from wherever the corner is.
        corner->stopAllActions();
        corner->run(act::easeIn(act::moveTo(seconds, place), easeRate));
    };
    move(upper_, upperPlace(shown));
    move(lower_, lowerPlace(shown));
}

Vec2 HeroCorners::upperPlace(bool shown) const {
    // Anchored at its top left, a 200 x 100 picture on a 960 x 640 screen rests at (0, 640) and
    // hides at (-200, 740), where it just touches the screen's corner from outside.
    return Vec2{0, visibleSize().height} + (shown ? Vec2{} : Vec2{-upper_->width(), upper_->height()});
}

Vec2 HeroCorners::lowerPlace(bool shown) const {
    // The mirror case, anchored at the bottom right: the same picture rests at (960, 0) and hides
    // at (1160, -100).
    return Vec2{visibleSize().width, 0} + (shown ? Vec2{} : Vec2{lower_->width(), -lower_->height()});
}

}  // namespace kx
