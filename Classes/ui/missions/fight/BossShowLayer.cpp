/*
 * Plays a boss's arrival as a chain of timed actions. The warning blinks and calls showWarningEnd,
 * which either removes the layer or stops the battle and starts the cut-in. There the backdrop's
 * sequence acts as the clock: it resumes the battle and finally removes the layer, while the other
 * pieces sweep through on the same three durations.
 */
#include "ui/missions/fight/BossShowLayer.h"

#include <fmt/format.h>

#include <limits>

#include "core/app/SceneManager.h"
#include "data/MonsterTables.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "ui/kit/UITools.h"
#include "ui/missions/fight/FightLayer.h"
#include "world/battle/BaseGame.h"
#include "world/combat/BuffKind.h"
#include "world/view/RoleScenes.h"

namespace kx {
namespace {

using namespace act;

// Shared by the backdrop and the sweeps, which keeps them in step: 0.29 + 1.5 + 0.19 gives a
// cut-in of 1.98 seconds.
constexpr float kInSeconds = 0.29f;
constexpr float kHoldSeconds = 1.5f;
constexpr float kOutSeconds = 0.19f;
// The values run 0, 1, 3, 4, 5, so the portrait covers the upper band while the lower band covers
// the portrait and the words.
enum Depth { kBackdropZ, kUpperBandZ, kPortraitZ = 3, kWordsZ, kLowerBandZ };

Sprite* picture(std::string_view name, std::string_view folder = "showboss") {
    return make<Sprite>(SpriteFrame::ofFile(fmt::format("pics/{}/{}.png", folder, name)));
}

}  // namespace

void BossShowLayer::showBoss(int roleId, bool warning, bool introduction, std::vector<std::string> buffIds,
                             FightLayer& hud) {
    if (!warning) return;
    // Null when no introduction is wanted or the boss has no row; the layer then ends after its
    // warning.
    const MonsterShowDesc* show = introduction ? MonsterShowLib::getMonsterShowDesc(roleId) : nullptr;
    hud.addChild(make<BossShowLayer>(show, std::move(buffIds), hud), std::numeric_limits<int>::max())->ActionWarning();
}

void BossShowLayer::ActionWarning() {
    logLine("winSize.width, winSize.height == %f, %f", width(), height());
    Sprite* sign = addChildAt(picture("warning1"), size().at({0.5f, 0.75f}), 1);
    sign->setName("bossWarning");
    sign->setOpacity(0);
    // Two blinks of 0.8 + 0.4 seconds, so the next stage begins after 2.4 seconds.
    sign->run(sequence({repeat(sequence({fadeIn(0.8f), fadeOut(0.4f)}), 2), call([this] { showWarningEnd(); })}));
}

void BossShowLayer::showWarningEnd() {
    // A boss that fell during its warning needs no introduction.
    if (!introduction_ || SceneManager::battleScene->endLayer) return removeFromParent();
    // Holds the battle until ShowBossOver lets it go on.
    BaseGame::scene()->setSpeed(0);
    ActionBoss();
}

void BossShowLayer::ActionBoss() {
    const float wide = width();
    Sprite* backdrop = addChildAt(picture("ditu"), size().centre(), kBackdropZ);
    // Stretches the picture to the screen: 480 wide on a screen of 960 gives a scale of 2. The
    // lower bound of 1 prevents a division by zero.
    backdrop->setScale(wide / std::max(backdrop->width(), 1.0f), height() / std::max(backdrop->height(), 1.0f));
    backdrop->setOpacity(0);
    // The battle resumes when the pieces start to leave, 0.19 seconds before the layer is removed.
    backdrop->run(sequence({fadeIn(kInSeconds), delay(kHoldSeconds), call([this] { ShowBossOver(); }),
                            fadeOut(kOutSeconds), call([this] { removeFromParent(); })}));

    // The screen's width plus the piece's own: a piece 200 wide on a screen of 960 moves 1160 to
    // the left.
    const auto offLeft = [wide](const Node* piece) { return Vec2{-wide - piece->width(), 0}; };
    Sprite* emblem = picture("dizi1");
    sweep(emblem, size().at({0.4f, 0.5f}), kBackdropZ, {{-20, 0}, {-20, 0}, offLeft(emblem)});

    Sprite* upperBand = picture("ditu2");
    // Anchored by its left edge, the band starts just beyond the right of the screen and its edge
    // arrives at 0. The lower band mirrors this from the other side.
    upperBand->setAnchor({0, 0.5f});
    sweep(upperBand, {wide, height()}, kUpperBandZ, {{-wide, -15}, {-80, -15}, {-2 * wide, 0}});
    Sprite* lowerBand = picture("ditu2");
    lowerBand->setAnchor({1, 0.5f});
    lowerBand->setFlippedX(true);
    lowerBand->setFlippedY(true);
    sweep(lowerBand, {}, kLowerBandZ, {{wide, 15}, {80, 15}, {2 * wide, 0}});

    Node* plate = makePlate();
    sweep(plate, size().at({0, 0.35f}), kWordsZ, {{0.65f * wide, 0}, {50, 0}, -offLeft(plate)});
    Sprite* name = picture(introduction_->namePic);
    name->setName("bossName");
    // On a screen 960 wide the name starts at 1160, moves 824 to rest at 336, and drifts on to
    // 311.
    sweep(name, {wide + 200, 0.62f * height()}, kWordsZ, {{-0.65f * wide - 200, 0}, {-25, 0}, offLeft(name)});
    Sprite* portrait = picture(introduction_->halfbody, "bsx");
    portrait->setScale(2);
    portrait->setFlippedX(true);
    sweep(portrait, {wide + portrait->width() / 2, height() / 2}, kPortraitZ,
          {{-100 - portrait->width(), 0}, {-50, 0}, offLeft(portrait)});
}

void BossShowLayer::sweep(Node* piece, Vec2 start, int z, const Sweep& path) {
    addChildAt(piece, start, z)
        ->run(sequence({moveBy(kInSeconds, path.in), moveBy(kHoldSeconds, path.drift), moveBy(kOutSeconds, path.out)}));
}

Node* BossShowLayer::makePlate() const {
    constexpr float kBuffSpacing = 100;
    constexpr Vec2 kLeftEdge{0, 0.5f};
    Sprite* plate = picture("zidi");
    // An anchor beyond the right edge keeps the whole plate off screen at its start: 400 wide and
    // placed at 0, it ends at -120.
    plate->setAnchor({1.3f, 0.5f});
    const auto at = [plate](float across, float up) { return plate->size().at({across, up}); };
    const auto write = [plate](const std::string& key, float fontSize, Vec2 place, Color color = ui::palette::kText) {
        return plate->addChildAt(ui::Label::create(tr(key), fontSize, color), place);
    };

    write("monsterBuffDesc.monsterBuffDesc_1", 26, at(0.34f, 0.74f), ui::palette::kGold);
    write(fmt::format("card.{}.name", introduction_->skill_1), 26, at(0.45f, 0.74f))->setAnchor(kLeftEdge);
    write(fmt::format("card.{}.name", introduction_->skill_2), 26, at(0.45f, 0.58f))->setAnchor(kLeftEdge);
    if (!buffIds_.empty()) write("monsterBuffDesc.monsterBuffDesc_2", 26, at(0.34f, 0.38f), ui::palette::kGold);

    Vec2 offset;
    for (const std::string& id : buffIds_) {
        const MonsterBuffDesc* buff = MonsterBuffLib::getMonsterBuffDesc(id);
        const BuffDescribe* look = buff ? BuffDescLib::getBuffDesc(buff->type) : nullptr;
        // Skipped before the offset grows, so an unknown buff leaves no gap in the row.
        if (!look) continue;
        const auto target = static_cast<BuffTarget>(buff->target);
        // A buff with any other target gets no picture, yet keeps its text and its place.
        if (target == BuffTarget::Raise || target == BuffTarget::Cut)
            plate->addChildAt(Sprite::fromSheet(target == BuffTarget::Raise ? look->pic : look->picD),
                              at(0.48f, 0.38f) + offset);
        write(fmt::format("monsterBuff.monsterBuff_{}", buff->type), 24, at(0.48f, 0.2f) + offset)
            ->setMaxWidth(kBuffSpacing - 6);
        offset.x += kBuffSpacing;
    }
    // Runs last, when the labels are already on the plate.
    UITools::ReplaceFont(plate);
    return plate;
}

void BossShowLayer::ShowBossOver() {
    // If the leave dialog is open, the battle stays held; either of its buttons sets the speed
    // back to 1.
    if (!hud_.isAskingToLeave()) BaseGame::scene()->setSpeed(1);
}

}  // namespace kx
