/*
 * Raises the role's spirit with prestige or diamonds, and advances it to its next stage when its
 * level reaches the point that calls for one. redraw picks among three states: an advance due, the
 * top level, or an ordinary rise. The requests hold their button until a reply, and the handlers
 * then redraw from the profile. A rest after rising blocks the prestige way; it is counted down by
 * update and can be ended early for a price. Spirit is a snapshot of profile and tables, so
 * methods make a new one instead of keeping it.
 */
#include "ui/growth/spirit/GodLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/TaskManager.h"
#include "core/util/TimeManager.h"
#include "data/EconomyTables.h"
#include "data/JsonUtil.h"
#include "data/LevelTables.h"
#include "data/RoleTables.h"
#include "data/SysConfig.h"
#include "engine/action/Actions.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"
#include "world/render/RoleShow.h"

namespace kx {
namespace {

constexpr int kSpiritGuide = 16;
constexpr int kPetTag = 1003;

constexpr int kRisePrompt = 31;
constexpr int kCriticalRisePrompt = 77;
constexpr int kNeedsPrestigePrompt = 1098;

constexpr int kRiseWithPrestige = 0;
constexpr int kRiseWithDiamonds = 1;

/// The role's spirit as the tables see it. Either row may be missing.
struct Spirit {
    // The members are initialised in this order and build on one another: the level needs the
    // table, and the row needs the level.
    const PetLevelDescLib& levels = *PetLevelDescLib::getInstance();
    int level = levels.getLevel(currentRole().spiritExp);
    const PetLevelDesc* row = levels.getPetLevelDesc(level);
    const GodDesc* stage = GodDescLib::getGodDesc(0, currentRole().spiritRank);

    bool mustAdvance() const { return stage && level == stage->needFeedLevel; }
    // A maximum of -1 marks the last level. When the level has no row, having some experience
    // counts as being at the top, and having none does not.
    bool isAtTop() const { return row ? levels.getMaxExp(level) == -1 : currentRole().spiritExp > 0; }
    bool canRise() const { return row && stage && !isAtTop() && level < currentRole().level(); }

    /// Empty while an advance is due, and after the last.
    std::string nextAdvanceText() const {
        // On a level marked for evolution whose advance is already done, mustAdvance is false and
        // the search goes on. With marks at 10 and 20, level 12 gives 20. Levels without a row are
        // passed over.
        if (!row || (row->isEvolution == 1 && mustAdvance())) return {};
        for (int next = level + 1; next <= levels.maxLevel; ++next) {
            const PetLevelDesc* later = levels.getPetLevelDesc(next);
            if (later && later->isEvolution == 1) return tr("god.god_2", {{"num", next}});
        }
        return {};
    }
};

/// 0 when the spirit is not resting.
int restLeft() {
    // The end is a server time in seconds. Zero or less means that no rest is set, and an end
    // already past gives 0.
    const int ends = currentRole().spiritCoolEnd;
    return ends > 0 ? std::max(0, ends - serverTime()) : 0;
}

int diamondRisesLeft() {
    const VipDescribe* vip = VipDescLib::getVipDesc(currentRole().vipLevel);
    // An allowance of 5 with 3 used leaves 2. The floor covers a count above the allowance, and a
    // VIP level without a row allows none.
    return vip ? std::max(0, vip->moneyTime - currentRole().spiritCoinCount) : 0;
}

}  // namespace

bool GodLayer::init() {
    if (!UITemplat::init() || !loadContent("UISpirit.json")) return false;
    if (ui::Widget* place = content()->find("arrows")) place->addChild(UpdateIndicate::create());
    addButtons();
    addHalo();
    // Hidden ahead of redraw, which shows it again if the spirit is resting; the advance and top
    // level states do not touch it.
    content()->hide("lb_cdtips");
    redraw();
    passGuideStep({kSpiritGuide});
    return true;
}

void GodLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("JinDevelop", [this](const ResponseData& reply) { onRisen(reply); });
    observeOnStage("JinAdvanced", [this](const ResponseData& reply) { onAdvanced(reply); });
    observeOnStage("ClearDevelopTime", [this] { redraw(); });
    TaskManager::getInstance().checkTaskAndUpdate("godLayer");
    KASound::playOpenSurface();
}

void GodLayer::addButtons() {
    ui::Widget* rise = content()->find("panel_rise");
    addButton(rise, "btn_swrise", "shengwangpeiyang_mwb001.png", KAButtonType::Plain, {135, 48},
              [this] { riseWithPrestige(); });
    addButton(rise, "btn_jzrise", "jingzuanpeiyang_bwb001.png", KAButtonType::Gold, {365, 48},
              [this] { riseWithDiamonds(); });
    addButton(content()->find("panel_rel"), "btn_rel", "jinhua-bwb.png", KAButtonType::LargeGold, {250, 56},
              [this] { advance(); });
}

void GodLayer::addHalo() {
    ui::Widget* halo = content()->find("halo");
    if (!halo) return;
    // A cycle shrinks the halo while it fades to 30, then grows it back while it returns to 255.
    halo->run(act::forever(act::sequence({act::spawn({act::fadeTo(1, 30), act::scaleTo(1, 0.6f)}),
                                          act::spawn({act::fadeTo(1, 255), act::scaleTo(1, 0.65f)})})));
}

void GodLayer::redraw() {
    const Spirit spirit;
    content()->show("panel_rel", spirit.mustAdvance());
    content()->show("panel_rise", !spirit.mustAdvance());
    // An advance is tested for before the top level, so one that is due at the top still gets its
    // panel.
    if (spirit.mustAdvance()) {
        updateRelLayer();
    } else if (spirit.isAtTop()) {
        proccessTopLevel();
    } else {
        updateRiseLayer();
    }
    showPet();
    updateLeftAndTopPage();
}

void GodLayer::showPet() {
    constexpr float kPetScale = 2;
    const RoleProfile& role = currentRole();
    ui::Widget* place = content()->find("penl_pet");
    // The pet is rebuilt just when the rank differs from the one last shown. The place is tested
    // first, so that without it shownStage_ stays as it was.
    if (!place || std::exchange(shownStage_, role.spiritRank) == role.spiritRank) return;
    place->removeChildByTag(kPetTag);
    RoleShow* pet =
        place->addChild(RoleShow::getRoleShow(role.spiritRank, 0, RoleState::Standing, kDetailReduced, ShowKind::Pet));
    pet->setTag(kPetTag);
    pet->setPosition({place->width() / 2, 30});
    pet->setScale(kPetScale);
    pet->setVisible(role.spiritShown != 0);
}

void GodLayer::updateRiseLayer() {
    const Spirit spirit;
    if (!spirit.row) return;
    const int start = spirit.levels.getMinExp(spirit.level);
    const int gained = std::max(0, currentRole().spiritExp - start);
    // A level that runs from 200 to 500 with 350 experience shows 150/300 and a bar at 50 percent.
    // The floor of 1 keeps the division from meeting zero.
    const int span = std::max(1, spirit.levels.getMaxExp(spirit.level) - start);
    content()->setText("lb_exps", fmt::format("{}/{}", gained, span));
    content()->setPercent("loadingbar", 100.0f * static_cast<float>(gained) / static_cast<float>(span));
    content()->setText("lb_costsw", fmt::format("{}{}", spirit.row->popularity, tr("currency.pvpPoints")));
    content()->setText("Label_138619", tr("god.god_3", {{"num", spirit.row->money}, {"num2", diamondRisesLeft()}}));
    showRest();
}

void GodLayer::showRest() {
    const int left = restLeft();
    for (const char* name : {"lb_cdtips", "lb_cdtime"}) content()->show(name, left > 0);
    // The cost and the countdown take turns: the prestige cost is back once nothing is left of the
    // rest.
    for (const char* name : {"ImageView_138211", "lb_costsw"}) content()->show(name, left == 0);
    if (left > 0) {
        content()->setText("lb_cdtime", TimeManager::formatTime(left, "HH:MM:SS"));
        scheduleUpdate();
    }
}

void GodLayer::update(float) {
    if (restLeft() > 0) return showRest();
    // The end is cleared in the local profile when the time is up, without waiting for the server.
    // The last showRest then swaps the countdown for the cost.
    currentRole().spiritCoolEnd = 0;
    unscheduleUpdate();
    showRest();
}

// Returns true when the spirit is resting and the player has been asked to pay, in which case the
// caller must not send its rise. Agreeing sends just the request to clear the rest; the rise takes
// another tap.
bool GodLayer::ifNeedClearCdTime() {
    constexpr int kSecondsPerMinute = 60;
    const int left = restLeft();
    if (left == 0) return false;
    // Rounds up to started minutes: 60 seconds cost one minute and 61 cost two.
    const int minutes = (left + kSecondsPerMinute - 1) / kSecondsPerMinute;
    BuyTimesTips::ask(tr("prompt.P80", {{"Num", SysConfig::popularityCDMoney * minutes}}), "btn_comfirm", [] {
        postNotification("closeTip");
        KAAction::sendClearDevelopTime();
    });
    return true;
}

void GodLayer::updateRelLayer() {
    // Called when mustAdvance holds, which implies that the stage exists. The reference is to the
    // table's row, not to the temporary Spirit, so it stays valid after this line.
    const GodDesc& stage = *Spirit().stage;
    content()->setNumber("lb_needPersonLevel", stage.level);
    content()->setNumber("lb_relCostCoin", stage.coin);
    content()->enable("btn_rel");
}

void GodLayer::proccessTopLevel() {
    ui::Widget* present = content()->find("ImageView_136583");
    ui::Widget* arrows = content()->find("indicate");
    // With no next level to compare, the present figures move to where the arrows stood. The
    // arrows themselves stay put, so a repeated call gives the same place.
    if (present && arrows) present->setX(arrows->position().x);
    for (const char* name : {"ImageView_136583_1", "indicate", "Panel_144644"}) content()->hide(name);
    content()->setText("lb_exp", tr("god.god_1"));
}

void GodLayer::updateLeftAndTopPage() {
    const Spirit spirit;
    for (const char* button : {"btn_swrise", "btn_jzrise"}) content()->enable(button, spirit.canRise());
    content()->setText("lb_relNextLevel", spirit.nextAdvanceText());
    content()->setText("lb_level", fmt::format("Lv.{}", spirit.level));
    content()->setText("lb_nlevel", fmt::format("Lv.{}", spirit.level + 1));
    // Without a stage row there are no stats to work out, but the levels and the buttons above are
    // already set.
    if (!spirit.stage) return;
    content()->setText("lb_petName", tr(fmt::format("god.godName.Gn{}", spirit.stage->evolutionLevel)),
                       UITools::GetColor(spirit.stage->color));
    for (const auto& [stem, level] : {std::pair{"lb_sname_", spirit.level}, {"lb_nsname_", spirit.level + 1}}) {
        const PropertyStruct prop = spirit.stage->getProp(level);
        // The labels run health, attack, defence from 0 to 2, unlike the weapon windows, where
        // attack comes first.
        for (int i = 0; const int value : {prop.blood, prop.attack, prop.defense})
            content()->setNumber(fmt::format("{}{}", stem, i++), value);
    }
}

void GodLayer::riseWithPrestige() {
    const Spirit spirit;
    if (!spirit.canRise()) return;
    // The guide step counts from the tap, even if the rest or a lack of prestige then stops the
    // rise.
    passGuideStep({kSpiritGuide});
    if (ifNeedClearCdTime()) return;
    if (currentRole().prestige < spirit.row->popularity) {
        WeakTipEnum::showPromptWithRetCode(kNeedsPrestigePrompt);
        return;
    }
    holdButton("btn_swrise");
    KAAction::SendGodRise(kRiseWithPrestige);
}

void GodLayer::riseWithDiamonds() {
    const Spirit spirit;
    if (!spirit.canRise()) return;
    // The allowance is checked before the price, so a player who has used it up is offered a VIP
    // upgrade, not a recharge. The rest plays no part in this way of rising.
    if (diamondRisesLeft() == 0) {
        BuyTimesTips::offer(tr("prompt.P78"), DialogType::UpgradeVip, ConfirmValue::OpenRecharge, this);
    } else if (currentRole().diamonds < spirit.row->money) {
        BuyTimesTips::offer(tr("prompt.P47"), DialogType::Recharge);
    } else {
        holdButton("btn_jzrise");
        KAAction::SendGodRise(kRiseWithDiamonds);
    }
}

void GodLayer::advance() {
    // Level and coin needs are shown on the panel but not tested here; the reply decides.
    holdButton("btn_rel");
    KAAction::SendGodRelevel();
}

// Stops a second tap from sending the request again before the reply. The redraw after it goes
// through enable, which sets the button afresh.
void GodLayer::holdButton(std::string_view name) {
    if (ui::Widget* button = content()->find(name)) button->setTouchable(false);
}

void GodLayer::onRisen(const ResponseData& reply) {
    // Comes before the test for success, so that a refused rise also gets its buttons back.
    redraw();
    if (!reply.ok()) return;
    KASound::PlayStrenthSound();
    const int gain = JsonUtil::getIntValue(reply.data, "change");
    if (JsonUtil::getIntValue(reply.data, "isBaoji") != 0) {
        // The two prompts take the gain under different names, Num here and itemName below, which
        // have to match their texts.
        WeakTipEnum::showPromptWithRetCode(kCriticalRisePrompt, {{"Num", gain}});
    } else {
        WeakTipEnum::showPromptWithRetCode(kRisePrompt, {{"itemName", gain}});
    }
}

/// An advance is announced twice, by the sync and by the reply; only the first finds the old figure.
void GodLayer::onAdvanced(const ResponseData& reply) {
    // Compared before redraw, because showPet there stores the new rank in shownStage_ and the
    // sound would then not play.
    if (reply.ok() && shownStage_ != currentRole().spiritRank) KASound::PlayPetEvolutionSound();
    redraw();
}

}  // namespace kx
