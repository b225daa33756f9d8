/*
 * Shows what survival is and starts it. Opening the window fills in the texts from the current
 * role, while the drops are laid out once at creation. The button only sends a request; the battle
 * begins when the "PveEnter" reply arrives and is ok.
 */
#include "ui/missions/survival/UISurvivalModeLayer.h"

#include <fmt/format.h>

#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "data/MissionTables.h"
#include "data/SysConfig.h"
#include "data/TextManager.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "world/battle/BattleManager.h"
#include "world/combat/FighterInfo.h"

namespace kx {
namespace {

constexpr int kNoHelper = -1;

// Takes the entries used from those the VIP level grants. A missing VIP row grants 0 and missing
// statistics count as 0 used, so a grant of 3 with 1 used leaves 2.
int entriesLeft(const RoleProfile& role) {
    const VipDescribe* vip = VipDescLib::getVipDesc(role.vipLevel);
    const int used = role.survivalStats.empty() ? 0 : role.survivalStats.front().r;
    return (vip ? vip->survivalMode : 0) - used;
}

}  // namespace

bool UISurvivalModeLayer::init() {
    if (!UITemplat::init() || !loadContent("UISurvivalmode.json")) return false;
    addButton(content(), "btn_getin", "jinru_bwb001.png", KAButtonType::Gold, {810, 80}, [] {
        KAAction::SendApplyEnterFight(static_cast<int>(PveMode::Survival), kSurvivalLevelId, kNoHelper, 0);
    });
    addDrops();
    return true;
}

void UISurvivalModeLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("PveEnter", [](const ResponseData& reply) { dataHandler(reply); });
    initLayer();
}

void UISurvivalModeLayer::initLayer() {
    const RoleProfile& role = currentRole();
    if (!role.survivalStats.empty())
        content()->setText("lb_desc", tr(fmt::format("survivalMode.A{}.desc", role.survivalStats.front().m)));
    content()->setText("lb_daytimes", tr("survivalMode.survivalMode_5", {{"num", entriesLeft(role)}}));
}

void UISurvivalModeLayer::addDrops() {
    constexpr int kPerPage = 3;
    constexpr float kSpacing = 140;
    auto* pages = content()->find<ui::PageView>("scrollview");
    if (!pages) return;
    ui::Panel* page = nullptr;
    // Column 0 opens a new page, so `page` is set before the first icon needs it. The fifth item
    // has index 4 and lands in column 1 of the second page, at x 140.
    for (int index = 0; const std::string& code : SysConfig::dropItems) {
        const int column = index++ % kPerPage;
        if (column == 0) page = pages->addPage();
        page->addChildAt(ItemIcon::create(), {kSpacing * static_cast<float>(column), 0})->SetInfo(code);
    }
}

void UISurvivalModeLayer::dataHandler(const ResponseData& reply) {
    // A refused entry leaves the window as it was.
    if (!reply.ok()) return;
    FighterInfo* fighter = FighterInfo::createWithRole(currentRole());
    fighter->isPveEntry = true;
    BattleManager::sharedManager().enterGame(kSurvivalLevelId, GameType::Survival, {fighter});
}

}  // namespace kx
