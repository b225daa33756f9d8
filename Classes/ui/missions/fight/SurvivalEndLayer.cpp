/*
 * Turns the reply to "PveAccount" into a grid of face-down cards and lets the player uncover as
 * many as the server granted. dataHandler fills rewards and picks_ before it calls incDataCnt, so
 * showResult can rely on both. Taps go to clickCard, which hands out the rewards in order, and
 * showPicksLeft ends the round once picked_ reaches picks_.
 */
#include "ui/missions/fight/SurvivalEndLayer.h"

#include <fmt/format.h>

#include <span>

#include "core/app/KASound.h"
#include "core/net/ResponseData.h"
#include "data/JsonUtil.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/base/VisualRandom.h"
#include "ui/kit/ItemIcon.h"

namespace kx {
namespace {

void shuffle(std::span<PveEndLayer::MaterialStruct> rewards) {
    for (int left = static_cast<int>(rewards.size()); left > 1; --left)
        std::swap(rewards[left - 1], rewards[VisualRandom::below(left)]);
}

}  // namespace

class SurvivalEndWinLayer::RewardCard : public ui::Widget {
public:
    bool init() override {
        setSize(addChild(ui::ImageView::create("icon_dt001.png"))->size());
        return true;
    }

    bool isTurned() const { return !isTouchable(); }

    // Folds the card to no width, swaps its face while nothing of it shows, and unfolds it. Touch
    // goes off before the delay because isTurned reads it: a card still waiting to turn already
    // counts as turned.
    void setTurnReward(const MaterialStruct& reward, bool picked, float delaySeconds) {
        setTouchable(false);
        run(act::sequence({act::delay(delaySeconds), act::scaleTo(0.3f, 0, 1),
                           act::call([this, reward, picked] { setReward(reward, picked); }), act::scaleTo(0.1f, 1)}));
    }

private:
    void setReward(const MaterialStruct& reward, bool picked) {
        removeAllChildren();
        addChild(iconOf(reward));
        if (picked) addChild(ui::ImageView::create("get_tb001.png"), 100);
    }
};

void SurvivalEndWinLayer::dataHandler(const ResponseData& reply) {
    // A refusal gives a page without cards, and with that the way out.
    stopObserving("PveAccount");
    if (reply.ok()) {
        for (const Json::Value& entry : JsonUtil::elements(reply.data, "addItemData")) {
            for (const std::string& key : JsonUtil::memberNames(entry))
                rewards.push_back(rewardOf(key, JsonUtil::getIntValue(entry, key)));
        }
        picks_ = std::clamp(JsonUtil::getIntValue(reply.data, "num"), 0, static_cast<int>(rewards.size()));
        // Two separate shuffles keep the granted rewards in front. With 5 rewards and a num of 2,
        // places 0 and 1 change among themselves, and so do places 2 to 4.
        shuffle(std::span(rewards).first(picks_));
        shuffle(std::span(rewards).subspan(picks_));
    }
    incDataCnt();
}

void SurvivalEndWinLayer::showResult() {
    constexpr int kColumns = 5;
    constexpr Vec2 kSpacing{105, -112};
    ui::Widget* table = addPage("SurvivalEndLayer.json") ? page_->find("cards") : nullptr;
    if (!table) return showButton();
    page_->setText("score", tr("survivalMode.survivalMode_6", {{"num", score_}, {"num2", picks_}}));
    // Card 7 stands in column 2 of row 1, at (210, -112).
    for (int index = 0; index < std::ssize(rewards); ++index) {
        const Vec2 place{kSpacing.x * static_cast<float>(index % kColumns),
                         kSpacing.y * static_cast<float>(index / kColumns)};
        RewardCard* card = cards_.emplace_back(table->addChildAt(make<RewardCard>(), place));
        card->setName(fmt::format("card{}", index));
        card->onTap([this, card] { clickCard(*card); });
    }
    showPicksLeft();
}

void SurvivalEndWinLayer::clickCard(RewardCard& card) {
    constexpr float kPauseAfterLastPick = 0.7f;
    if (picked_ == picks_) return;
    KASound::playturnPage();
    // The choice of card has no bearing on the reward: the first tap shows rewards[0], the next
    // rewards[1].
    card.setTurnReward(rewards[picked_++], true, 0);
    if (picked_ < picks_) return showPicksLeft();
    run(act::after(kPauseAfterLastPick, [this] { showPicksLeft(); }));
}

void SurvivalEndWinLayer::showPicksLeft() {
    constexpr float kSecondsBetweenCards = 0.5f;
    page_->setText("picksLeft", tr("survivalMode.survivalMode_7", {{"num", picks_ - picked_}}));
    if (picked_ < picks_) return;
    page_->hide("picksLeft");
    // The cards still face down number rewards.size() - picks_, so the index stays in range. They
    // start to turn after 0, 0.5, 1 seconds and so on. With no picks granted, showResult leads
    // straight here.
    for (int order = 0; RewardCard * card : cards_) {
        if (card->isTurned()) continue;
        card->setTurnReward(rewards[picks_ + order], false, kSecondsBetweenCards * static_cast<float>(order));
        ++order;
    }
    showButton();
}

}  // namespace kx
