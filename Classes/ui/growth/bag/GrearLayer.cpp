#include "ui/growth/bag/GrearLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/BackpackManager.h"
#include "data/ItemTables.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/growth/bag/BagRules.h"
#include "ui/growth/bag/BoardLayer.h"
#include "ui/growth/bag/PinjieUpLayer.h"
#include "ui/growth/bag/Selection.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/UITools.h"
#include "world/render/RoleShow.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr BagTab kStonesTab = BagTab::Items;
constexpr int kGearPriority = -228;
constexpr int kUpperZ = 99;
constexpr int kGatheringZ = 999;
constexpr int kResultZ = 1001;
constexpr int kLastRankWithStones = 14;
constexpr float kSlotFlashScale = 0.4f;

void addFlash(Node& parent, Vec2 position, float scale) {
    for (const char* name : {"choukatexiao_11", "choukatexiao_12"})
        parent.addChildAt(EffectManager::getInstance().getAnimEffect(name, 1), position, kGatheringZ)->setScale(scale);
}

int wornNumber(int slot) {
    const std::vector<int>& worn = currentRole().wornEquips;
    return slot < std::ssize(worn) ? worn[slot] : 0;
}

}  // namespace

GrearLayer::GrearLayer() = default;
GrearLayer::~GrearLayer() = default;

bool GrearLayer::init() {
    if (!makeRoleView()) return false;
    addSelection(this, kUpperZ);
    makeBackLeft(BagTab::Equipment);
    return true;
}

void GrearLayer::onEnter() {
    Layer::onEnter();
    for (const char* change : {"packItemChange", "magicStoneChange"})
        observeOnStage(change, [this] { makeBackLeft(kStonesTab); });
    for (const char* change : {"equipChange", "UpgradeEquip", "AdvancedEquip", "StrengthEquip", "ChangeEquip"})
        observeOnStage(change, [this] { makeBackLeft(BagTab::Equipment); });
    observeOnStage("showTip", [this] { isHaveMagic(); });
    observeOnStage("FightValueChange", [this] { addLabel(); });
    observeOnStage("RoleAdvanced", [this](const ResponseData& reply) { onAdvanceReply(reply); });
    observeOnStage("roleJinjieOK", [this] { makePinjieLayer(); });
    observeOnStage("shengjiela", [this] { isShengJieLa(); });
}

bool GrearLayer::makeRoleView() {
    layout_ = UITools::addLayout(this, "GearLayer.json", kGearPriority, kUpperZ);
    board_ = layout_ ? layout_->find("ImageBG") : nullptr;
    if (!board_) return false;
    for (int slot = 0; slot < RoleProfile::kBodyPartCount; ++slot) {
        if (!slots_.emplace_back(*layout_, slot).isComplete()) return false;
        slots_.back().icon().onTap([this, slot] { OnClick(slot); });
    }

    const RoleProfile& role = currentRole();
    figure_ = board_->addChildAt(RoleShow::getRoleShow(role.profession, role.fashionId), {-10, -110});
    figure_->addChild(EffectManager::getInstance().getAnimEffect("creatUp", 0));

    tabs_.addTo(*board_, "tab_stones", "duanwei_wb001",
                [this](BagTab tab) { tab == kStonesTab ? menuMagicStone() : menuEquip(); });
    const Vec2 foot{0, -0.4f * board_->height()};
    inlayButton_ =
        addButton(board_, "xq", "yijianxiangqian_swb001.png", KAButtonType::Plain, foot, [this] { changeBack(); });
    advanceButton_ = addButton(board_, "jj", "rank_up.png", KAButtonType::Plain, foot, [this] { pinjieUp(); });
    return true;
}

void GrearLayer::menuEquip() {
    makeBackLeft(BagTab::Equipment);
    postNotification("IsChangeTabEquip");
}

void GrearLayer::menuMagicStone() {
    makeBackLeft(kStonesTab);
    passGuideStep({13, 21, 29});
    postNotification("IsChangeTabItem");
}

void GrearLayer::makeBackLeft(BagTab tab) {
    tabs_.choose(tab);
    inlayButton_->setVisible(false);
    advanceButton_->setVisible(false);
    layout_->hide("lbTopRank");
    tab == kStonesTab ? RefreshMagicStone() : RefreshEquip();
    addLabel();
}

void GrearLayer::addLabel() {
    const RoleProfile& role = currentRole();
    layout_->setText("lbGearName", role.roleName);
    layout_->setText("lbGearInfo", tabs_.chosen() == kStonesTab
                                       ? fmt::format("{}{}", tr("bagDesc.bagDesc_2"), role.roleRank)
                                       : fmt::format("{}{}", tr("bagDesc.bagDesc_1"), role.level()));
    layout_->setText("lbGearFight", fmt::format("{}{}", tr("pvp.effectiveness"), role.fightValue));
}

void GrearLayer::setLabelVisible(bool visible) {
    for (const char* label : {"lbGearName", "lbGearInfo", "lbGearFight"}) layout_->show(label, visible);
}

void GrearLayer::RefreshEquip() {
    for (int slot = 0; slot < std::ssize(slots_); ++slot) slots_[slot].showEquipment(wornNumber(slot));
}

void GrearLayer::RefreshMagicStone() {
    RoleProfile& role = currentRole();
    const auto justInlaid = std::exchange(role.magicStonesNext, {});
    const bool pastLastStones = role.roleRank > kLastRankWithStones;
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        const std::string stone = inlaidStone(role, slot);
        slots_[slot].showStone(stone, role.roleRank);
        if (stone.empty()) {
            if (pastLastStones) slots_[slot].hideStone();
        } else if (std::ranges::count(justInlaid, stone) > 0) {
            addFlash(slots_[slot].icon(), {}, kSlotFlashScale);
        }
    }

    const StoneAction action = nextStoneAction(role);
    if (pastLastStones && action != StoneAction::Advance) return layout_->show("lbTopRank");
    if (attributeMode_) return;
    advanceButton_->setVisible(action == StoneAction::Advance);
    inlayButton_->setVisible(action != StoneAction::Advance);
    inlayButton_->setEnabled(action == StoneAction::InlayAll);
}

void GrearLayer::OnClick(int slot) {
    KASound::PlayOtherBtnSound();
    if (tabs_.chosen() == kStonesTab) {
        if (attributeMode_) return;
        showSelection(this, slots_[slot].icon());
        addChild(BoardLayer::create())->SetItemInfo(BoardKind::BodySlot, slot);
    } else if (const int number = wornNumber(slot); BackpackManager::getInstance().getEquip(number)) {
        showSelection(this, slots_[slot].icon());
        DetailInfo::open(this, kUpperZ, GrowableKind::Equip, number, DetailMode::Main);
    }
}

void GrearLayer::isHaveMagic() {
    const auto isStone = [](const sNewAddItem& gain) {
        const ItemDesc* item = ItemLib::getItemDesc(gain.code);
        return item && item->type == "magicStone";
    };
    if (tabs_.chosen() != kStonesTab && std::ranges::any_of(currentRole().newItems, isStone)) makeBackLeft(kStonesTab);
}

void GrearLayer::changeBack() {
    KASound::playEffectSound("UI_4");
    KAAction::sendFillInMagicStone();
    passGuideStep({13, 28, 29});
}

void GrearLayer::pinjieUp() {
    if (std::exchange(advancing_, true)) return;
    KASound::playEffectSound("UI_4");
    setLabelVisible(false);
    addActionForMagic();
}

/// The eight stones fly into the role, and only then is the server asked.
void GrearLayer::addActionForMagic() {
    constexpr float kFlightSeconds = 0.4f;
    constexpr float kAfterglowSeconds = 0.45045f;
    makeBackLeft(kStonesTab);
    for (GearSlot& slot : slots_) {
        addFlash(slot.icon(), {}, kSlotFlashScale);
        slot.hideFrame();
        Node* trail = board_->addChildAt(ParticleSystem::create("pics/particle/weibalizi1.plist"),
                                         board_->toLocal(slot.icon().worldPosition()), kGatheringZ);
        if (trail)
            trail->run(
                act::sequence({act::moveTo(kFlightSeconds, {}), act::delay(kAfterglowSeconds), act::removeSelf()}));
    }
    const auto arrive = [this] {
        for (GearSlot& slot : slots_) slot.hideStone();
        addFlash(*figure_, {0, 150}, 1);
    };
    run(act::sequence({act::after(kFlightSeconds, arrive), act::after(kAfterglowSeconds, KAAction::sendRoleAdvanced)}));
}

void GrearLayer::onAdvanceReply(const ResponseData& reply) {
    advancing_ = false;
    if (reply.ok()) return;
    setLabelVisible(true);
    makeBackLeft(kStonesTab);
}

void GrearLayer::makePinjieLayer() {
    KASound::playEffectSound("charactor_2");
    addChild(PinjieUpLayer::create(), kResultZ);
}

void GrearLayer::isShengJieLa() {
    BackpackManager::getInstance().updateBetterItem();
    makeBackLeft(kStonesTab);
    KASound::playEffectSound("charactor_3");
    passGuideStep({14});
}

}  // namespace kx
