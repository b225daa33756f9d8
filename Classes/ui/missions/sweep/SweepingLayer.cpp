/*
 * Lets the player choose how many times to repeat a mission, checks that it can be paid for and
 * lists what each run brought. Every change of choice redraws the window from the current role, so
 * no totals are stored. Starting either prompts, offers to buy the missing tickets or sends the
 * sweep; a successful purchase goes straight on to sending. SetInfor must supply a known area
 * first, because without one refreshing and starting do nothing.
 */
#include "ui/missions/sweep/SweepingLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/app/SceneManager.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/BackpackManager.h"
#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "data/JsonUtil.h"
#include "engine/action/Actions.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"
#include "ui/missions/sweep/SweepingItem.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kContentPriority = -204;
constexpr float kSecondsPerRow = 0.3f;
constexpr Color kShort{255, 0, 0};

// Missions without daily tries are bounded by kMostSweeps instead, which keeps their maximum
// finite.
int triesFor(RoleProfile& role, const AreaDesc& area) {
    return hasDailyTries(area.type) ? triesLeft(role, area.id, area.type) : kMostSweeps;
}

}  // namespace

// With 47 stamina, a cost of 6 and 10 tries left, 47 / 6 gives 7 runs. A mission that costs
// nothing is limited by tries alone, which also avoids dividing by zero.
int mostSweeps(RoleProfile& role, const AreaDesc& area) {
    const int tries = triesFor(role, area);
    return area.pveRest > 0 ? std::min(spendableStamina(role) / area.pveRest, tries) : tries;
}

bool SweepingLayer::init() {
    if (!UITemplat::init() || !loadContent("UISweepingLayer.json", kContentPriority)) return false;
    // The level popup stays open beneath, and its buttons come before those of an ordinary window.
    frame()->parent()->setTouchPriority(kContentPriority + 1);
    setTouchPriority(kContentPriority + 2);

    onChange("SweepDownTimeBtn", [this] { --count_; });
    onChange("SweepUpTimeBtn", [this] { ++count_; });
    onChange("SweepChooseTitle", [this] { choice_ = Choice::Count; });
    onChange("SweepMaxChoose", [this] { choice_ = Choice::Maximum; });
    addButton(content()->find("SweepBk1"), "Button_1323_0", "kaishisaodang_wb001.png", KAButtonType::Gold, {0, -215},
              [this] { start(); });

    results_ = content()->find<ui::ListView>("results");
    ui::Widget* ticketBox = content()->find("SweepConsumeMaterialBK");
    if (!results_ || !ticketBox) return false;
    ticketIcon_ = ticketBox->addChildAt(ItemIcon::create(), {100, -52});
    return true;
}

void SweepingLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("PveSweep", [this](const ResponseData& reply) {
        if (reply.ok()) showResults(reply);
    });
    // The purchase was made for a sweep already confirmed, so it is sent without passing through
    // start() again. The area is checked here because sendSweep() reads it unconditionally.
    observeOnStage("QuickBuy", [this](const ResponseData& reply) {
        if (!reply.ok() || !area_) return;
        refresh();
        sendSweep();
    });
}

void SweepingLayer::SetInfor(int area, int difficulty, int count) {
    area_ = AreaLib::getAreaDesc(area);
    difficulty_ = difficulty;
    count_ = count;
    if (area_) content()->setText("SweepPassName", missionName(area, difficulty));
    refresh();
}

void SweepingLayer::onChange(std::string_view button, std::function<void()> change) {
    content()->onTap(button, [this, change = std::move(change)] {
        KASound::PlayOtherBtnSound();
        change();
        refresh();
    });
}

void SweepingLayer::refresh() {
    if (!area_) return;
    RoleProfile& role = currentRole();
    const bool counting = choice_ == Choice::Count;
    content()->focus("SweepChooseTitle", counting);
    content()->focus("SweepMaxChoose", !counting);
    // The tap handler lowers count_ without a check, so disabling the button at 1 is what stops
    // taps from reaching 0.
    content()->enable("SweepDownTimeBtn", counting && count_ > 1);
    content()->enable("SweepUpTimeBtn", counting && count_ < kMostSweeps && count_ <= triesFor(role, *area_));
    content()->setText("SweepMaxTimeLabel", fmt::format("{}{}", mostSweeps(role, *area_), tr("currency.times")));
    ticketIcon_->SetInfo(ticket(), BackpackManager::getInstance().getItemNumber(ticket()), runs());
    refreshCount();
}

void SweepingLayer::refreshCount() {
    ui::Widget* plate = content()->find("SweepTimeBtnBK");
    plate->removeChild(countNumber_);
    countNumber_ = plate->addChildAt(EffectManager::getImageNumber(count_, "hits3-%c.png"), {0, 1});
    countNumber_->setScale(0.675f);

    // The cost follows the counter: 10 runs at 6 stamina show 60, in white with 60 stamina to
    // spend and in red with 59.
    const int cost = count_ * area_->pveRest;
    content()->setText("SweepTimeLabel", fmt::format("{}{}", cost, tr("currency.pveRest")),
                       cost <= spendableStamina(currentRole()) ? kWhite : kShort);
}

// Needs area_ to be set for the maximum, so callers test it beforehand. The maximum is worked out
// anew at each call and moves with the role's stamina and tries.
int SweepingLayer::runs() const {
    return choice_ == Choice::Count ? count_ : mostSweeps(currentRole(), *area_);
}

const std::string& SweepingLayer::ticket() const {
    return difficulty_ == Difficulty::kHard ? area_->saodangjuanHard : area_->saodangjuan;
}

// Negative when there are tickets to spare: 10 runs with 4 tickets give 6, with 12 tickets -2.
// Only a positive result is a shortage.
int SweepingLayer::missingTickets() const {
    return runs() - BackpackManager::getInstance().getItemNumber(ticket());
}

void SweepingLayer::start() {
    KASound::PlayOtherBtnSound();
    if (!area_) return;
    // A maximum of none still means that the player wants at least one run.
    if (spendableStamina(currentRole()) < std::max(runs(), 1) * area_->pveRest) {
        WeakTipEnum::showPromptWithRetCode(MissionPrompt::kNeedsStamina);
    } else if (runs() == 0) {
        WeakTipEnum::showPromptWithRetCode(MissionPrompt::kNoTriesLeft);
    } else if (missingTickets() > 0) {
        offerTickets();
    } else {
        sendSweep();
    }
}

void SweepingLayer::offerTickets() {
    const QuickBuyDesc* offer = QuickBuyLib::getQuickBuyDescByid(ticket());
    const auto look = goodsLook(ticket());
    // A ticket that is not for quick sale, or has no known look, brings up no question.
    if (!offer || !look) return;
    const int price = missingTickets() * offer->money;
    // The question can outlast this window, so whileAlive guards the use of `this`. At 5 diamonds
    // each, 6 missing tickets are offered for 30.
    BuyTimesTips::ask(tr("prompt.P53", {{"num1", price}, {"num2", missingTickets()}, {"name", look->name}}),
                      "BuyMaterialSure", whileAlive(this, [this, price] { buyTickets(price); }));
}

void SweepingLayer::buyTickets(int price) {
    if (currentRole().diamonds >= price) return KAAction::sendQuickBuyMaterial(ticket(), missingTickets());
    // This answer captures nothing from the window, so it needs no such guard.
    BuyTimesTips::ask(tr("prompt.P1012"), "DialogNoSure", [] {
        SceneManager::backToCity();
        postNotification("OpenRechargeSurface");
    });
}

void SweepingLayer::sendSweep() {
    // Also cancels the delayed scroll that an earlier showResults() may have left on the list,
    // which would otherwise move the new rows.
    results_->stopAllActions();
    results_->removeAllChildren();
    results_->scrollToStart();
    KAAction::SendPveSweep(static_cast<int>(area_->type), area_->id, runs(), difficulty_);
}

void SweepingLayer::showResults(const ResponseData& reply) {
    int number = 0;
    for (const auto& run : JsonUtil::elements(JsonUtil::member(reply.data, "addItemData"))) {
        SweepingItem* row = SweepingItem::create();
        row->SetInfor(++number, run);
        // Transparent rather than hidden, so that it keeps its place in the list.
        row->setCascadesOpacity(true);
        row->setOpacity(0);
        // Rows appear one after another: the first starts to fade in after 0.3 seconds, the fifth
        // after 1.5.
        row->run(act::sequence({act::delay(static_cast<float>(number) * kSecondsPerRow), act::fadeIn(0.1f)}));
        results_->addChild(row);
    }
    // The scroll starts after 0.9 seconds, along with the third row, and its length grows with the
    // list: 5 rows take 9 * 0.3 = 2.7 seconds.
    const float scrollSeconds = static_cast<float>(number + 4) * kSecondsPerRow;
    results_->run(act::after(0.9f, [this, scrollSeconds] { results_->scrollToEnd(scrollSeconds); }));
    content()->show("noResults", number == 0);
    // Stamina, tries and tickets are read again, so that the limits and colours match the role
    // after the sweep.
    refresh();
}

}  // namespace kx
