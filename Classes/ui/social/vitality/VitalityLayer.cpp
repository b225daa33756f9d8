/*
 * Lists the day's tasks with their progress, reward and button, and sets the chests along a bar by
 * the points they need. initReward() and initScrollView() rebuild their halves from the tables,
 * the role and TaskManager, both at the start and after a successful receive reply. Taps only send
 * requests; the widgets change when the reply is observed. Replies are broadcast, so claiming_ in
 * a chest and taking_ in the layer remember who asked, and only the asker raises the gain tip.
 */
#include "ui/social/vitality/VitalityLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/TaskManager.h"
#include "data/TaskTables.h"
#include "data/TextManager.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/StaminaPurchase.h"
#include "ui/kit/hud/MainLayer.h"
#include "ui/social/rewards/GainTip.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

/// A vitality task's state, where it is no count.
enum State { kTaken = -1, kNotStarted = -2, kFinished = -3 };
// A flag of 0 is neither: the chest cannot be tapped and shows no mark.
enum ChestFlag { kChestReady = 1, kChestTaken = -1 };

constexpr int kStaminaTask = 9;
constexpr int kMonthCardTask = 17;
// Scale for placing chests along the bar; the filled share is worked out separately in
// initReward().
constexpr float kPointsOnBar = 250;
constexpr Color kDone{0, 255, 0};

const TaskStructure* taskOf(const VitalityDesc& row) {
    return TaskManager::getInstance().getActTaskById(row.type);
}

/// Finished tasks first, then those under way, those the server has not listed, and the rest.
int listOrder(const VitalityDesc* row) {
    const TaskStructure* task = taskOf(*row);
    return !task ? 2 : task->state == kFinished ? 0 : task->state > 0 ? 1 : 3;
}

// Walks the ranks from 1 up to the table's size. A task whose state is exactly 0 is left out,
// while one that TaskManager does not know stays in.
std::vector<const VitalityDesc*> listedRows() {
    std::vector<const VitalityDesc*> rows;
    for (int rank = 1; rank <= std::ssize(VitalityLib::vitalityDescs); ++rank) {
        const VitalityDesc* row = VitalityLib::getVitalityByRankDesc(rank);
        if (row && (!taskOf(*row) || taskOf(*row)->state != 0)) rows.push_back(row);
    }
    // The sort is stable, so rows of the same group keep their rank order. Ranks 1 to 4 with the
    // states 2, kFinished, kTaken and unlisted come out as 2, 1, 4, 3.
    std::ranges::stable_sort(rows, {}, listOrder);
    return rows;
}

/// The most precious of the row's rewards.
MaterialInfo shownReward(const VitalityDesc& row) {
    // Money wins over an item, an item over coins, and experience is what remains.
    if (row.money > 0) return {"M190002", row.money};
    auto [code, count] = row.reward;
    // Codes that start with C have a variant for each profession: with profession 2, the last
    // character becomes '2'. The binding is a copy, so the table keeps its code. This holds for
    // one-digit professions only.
    if (code.starts_with('C')) code.back() = static_cast<char>('0' + currentRole().profession);
    if (!code.empty()) return {code, count};
    return row.coin > 0 ? MaterialInfo{"M190001", row.coin} : MaterialInfo{"M190005", row.exp};
}

void showProgress(ui::Widget& cell, const VitalityDesc& row, const TaskStructure* task) {
    if (task && (task->state == kFinished || task->state == kTaken)) {
        cell.setText("act_percent", tr("daysQuest.daysQuest_9"), kDone);
    } else if (row.type == kMonthCardTask) {
        // The month card has no count to show: its text depends on whether the task is listed at
        // all.
        cell.setText("act_percent", tr(task ? "vitalityDesc.vitalityDesc_4" : "vitalityDesc.vitalityDesc_3"),
                     task ? kWhite : kDone);
    } else {
        // Negative states are codes and not counts, so kNotStarted reads as 0 of the steps, just
        // as an unlisted task does.
        cell.setText("act_percent", fmt::format("{}/{}", task ? std::max(task->state, 0) : 0, row.step), kWhite);
    }
}

}  // namespace

// The index must be valid for the reward table, as it is not checked here. It also goes to the
// server as the chest's identity. Call it once for each chest, since every call adds another set
// of children.
void VitalityRewardItem::setBtnAtIndex(int index) {
    const VitalityRewardDesc& chest = VitalityRewardLib::vitalityRewardDescs[index];
    setName(fmt::format("chest:{}", index));
    setPictures(chest.icon + ".png", chest.icon + ".png", chest.icon + "_h.png");
    // One offset serves both labels: on a chest 80 high, the points stand 48 above the middle and
    // the money 48 below.
    const Vec2 above{0, height() / 2 + 8};
    addChildAt(ui::Label::create(tr("vitalityDesc.vitalityDesc_2", {{"num", chest.vitality}}), 16, {200, 200, 200}),
               above);
    addChildAt(ui::Label::create(fmt::format("{}{}", chest.money, tr("currency.money")), 16, {30, 200, 255}), -above);
    addChild(ParticleSystem::create("pics/particle/jingzuandianliang.plist"));
    taken_ = addChild(ui::ImageView::create("yilingqu-tb001.png"));
    taken_->setScale(0.7f);
    effect_ = addChild(EffectManager::getInstance().getAnimEffect("newIcon", 0), -1);
    effect_->setScale(0.6f);
    onTap([this, index] {
        claiming_ = true;
        KASound::PlayGetRewardSound();
        KAAction::sendVitalityReward(index);
    });
    const auto& flags = currentRole().vitalityRewardsTaken;
    // A role whose flag list is shorter than the table gets 0 for the chests beyond it.
    // showState() uses taken_ and effect_, so both must exist by now.
    showState(index < std::ssize(flags) ? flags[index] : 0);
}

void VitalityRewardItem::onEnter() {
    Button::onEnter();
    observeOnStage("VitalityReward", [this](const ResponseData& reply) {
        // Each chest on stage hears this reply, but only the one that was tapped goes on. The flag
        // is cleared on failure too, and the chest then keeps its state and can be tapped again.
        if (!std::exchange(claiming_, false) || !reply.ok()) return;
        showState(kChestTaken);
        raiseGainTip();
    });
}

void VitalityRewardItem::showState(int flag) {
    setTouchable(flag == kChestReady);
    effect_->setVisible(flag == kChestReady);
    taken_->setVisible(flag == kChestTaken);
}

bool VitalityLayer::init() {
    if (!UITemplat::init() || !loadContent("UIActivityPercent.json")) return false;
    list_ = content()->find<ui::ScrollView>("act_scr");
    template_ = content()->find("act_cell");
    bar_ = content()->find("act_bar");
    auto* barView = content()->find<ui::ScrollView>("act_scrH");
    if (!list_ || !template_ || !bar_ || !barView) return false;
    // The layout's cell serves as a pattern: taken out of the view but held by template_, it is
    // cloned for each row.
    template_->detachFromParent();

    // The layout's bar has room for five chests.
    const float stretch = static_cast<float>(VitalityRewardLib::vitalityRewardDescs.size()) / 5;
    // Seven chests stretch the bar to 1.4 times its width. This has to come before initReward(),
    // which places the chests by that width.
    barView->setInnerSize({barView->width() * stretch, barView->height()});
    bar_->setSize({bar_->width() * stretch, bar_->height()});
    initReward();
    initScrollView();
    return true;
}

void VitalityLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("MissionVitalityReceive", [this](const ResponseData& reply) { onReceived(reply); });
    observeOnStage("taskNeedReload", [this] { initScrollView(); });
}

void VitalityLayer::onReceived(const ResponseData& reply) {
    // Cleared before the reply is checked, so a failed request cannot make a later reply raise the
    // tip.
    const bool wasTaking = std::exchange(taking_, false);
    if (!reply.ok()) return;
    initReward();
    initScrollView();
    if (wasTaking) raiseGainTip();
}

void VitalityLayer::initReward() {
    const auto& chests = VitalityRewardLib::vitalityRewardDescs;
    const int points = currentRole().vitality;
    // The bar is full at the last chest's points, or at the role's own if they are higher: 120
    // points with the last chest at 200 fill 60 percent. With no chests and no points, top is 0
    // and the division is skipped.
    const int top = chests.empty() ? 0 : std::max(chests.back().vitality, points);
    content()->setNumber("Label_194032", points);
    content()->setPercent("act_bar", top > 0 ? 100 * static_cast<float>(points) / static_cast<float>(top) : 0);
    bar_->removeAllChildren();
    for (int index = 0; const VitalityRewardDesc& chest : chests) {
        // On a bar 1000 wide, a chest for 125 points stands 500 from the left edge.
        const float x = bar_->localBounds().x + static_cast<float>(chest.vitality) / kPointsOnBar * bar_->width();
        bar_->addChildAt(VitalityRewardItem::create(), {x, 0})->setBtnAtIndex(index++);
    }
}

void VitalityLayer::initScrollView() {
    constexpr float kGap = 5;
    const auto rows = listedRows();
    const float pitch = template_->height() + kGap;
    list_->removeAllChildren();
    list_->setInnerSize({list_->width(), pitch * static_cast<float>(rows.size())});
    // Rows go from the top down, by their centres. A cell 95 high makes a pitch of 100, so four
    // rows need 400, and the centres lie at 352.5, 252.5, 152.5 and 52.5.
    float y = list_->innerSize().height - template_->height() / 2;
    for (const VitalityDesc* row : rows) {
        setCellAtIndex(*list_->addChildAt(template_->clone(), {template_->width() / 2, std::exchange(y, y - pitch)}),
                       *row);
    }
}

void VitalityLayer::setCellAtIndex(ui::Widget& cell, const VitalityDesc& row) {
    const TaskStructure* task = taskOf(row);
    cell.setName(fmt::format("task:{}", row.type));
    cell.setText("act_name", tr(fmt::format("vitality.vitality_{}", row.type)));
    cell.setText("act_times", row.vitality2 >= 1
                                  ? tr("vitalityDesc.vitalityDesc_1", {{"num", row.vitality}, {"num2", row.vitality2}})
                                  : tr("vitalityDesc.vitalityDesc_2", {{"num", row.vitality}}));
    showProgress(cell, row, task);
    if (ui::Widget* place = cell.find("act_item")) {
        const auto [code, count] = shownReward(row);
        ItemIcon* icon = place->addChild(ItemIcon::create());
        icon->setAnchor(kCentre);
        icon->SetInfo(code, count);
        icon->SetVisibleInfo(false);
    }

    // A row above the role's level shows the level it needs in place of a button. The check is
    // skipped while no vitality tasks are loaded.
    if (!TaskManager::getInstance().vitalityTasks.empty() && currentRole().level() < row.level) {
        cell.setText("act_level", fmt::format("{}{}", row.level, tr("cardDesc.cardDesc_2")));
    } else if (task && task->state == kTaken) {
        cell.show("act_taken");
    } else {
        addTaskButton(cell, row, task && task->state == kFinished);
    }
}

// The handlers keep a reference to the row, so the table's rows must stay where they are as long
// as the cells exist.
void VitalityLayer::addTaskButton(ui::Widget& cell, const VitalityDesc& row, bool finished) {
    const auto add = [&cell](const char* name, const char* title, KAButtonType type, ui::TapHandler handler) {
        return addButton(&cell, name, title, type, {368, -1}, std::move(handler));
    };
    if (finished) {
        KAButton* take = add("take", "lingqu_swb001.png", KAButtonType::SmallGold, [this, &row] {
            KASound::PlayGetRewardSound();
            if (TaskStructure* task = TaskManager::getInstance().getActTaskById(row.id)) task->seen = true;
            // Set before the request is sent, so that onReceived() can tell this layer's own
            // request from others.
            taking_ = true;
            KAAction::sendMissionVitalityReceive(row.type);
        });
        take->addChildAt(ui::ImageView::create("zhucheng-tb001.png"), take->size().at({0.45f, 0.4f}), 1000)
            ->setName("tip");
    } else if (row.type == kStaminaTask) {
        add("buy", "goumai-wb.png", KAButtonType::SmallPlain, [] {
            KASound::PlaySureBtnSound();
            offerStamina();
        });
    } else {
        add("goto", "qianwang_swb001.png", KAButtonType::SmallPlain, [this, &row] {
            KASound::PlaySureBtnSound();
            removeFromParent();
            // A mainId of -1 names no window to open, and the tap then just closes this layer.
            if (row.mainId != -1 && cityHud()) cityHud()->ClickUI(row.mainId);
        });
    }
}

}  // namespace kx
