#include "ui/growth/cards/CardIconBtn.h"

#include <fmt/format.h>

#include "core/player/CardManager.h"
#include "data/CardTables.h"
#include "data/TextManager.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "ui/growth/cards/CardIconRectBtn.h"
#include "ui/growth/cards/CardSlots.h"
#include "ui/kit/TouchPriority.h"

namespace kx {
namespace {

constexpr Size kSlotSize{122, 122};
constexpr float kWordsWidth = 122;

/// The studs of the frame, clockwise.
constexpr std::array<Vec2, 4> kRoundStuds{{{0, 55}, {55, 0}, {0, -55}, {-55, 0}}};
constexpr std::array<Vec2, 4> kSquareStuds{{{39, 39}, {39, -39}, {-39, -39}, {-39, 39}}};

ui::ImageView* addPicture(Node* parent, std::string_view name, Vec2 position = {}) {
    return parent->addChildAt(ui::ImageView::create(name), position);
}

}  // namespace

bool CardIconBtn::init() {
    setSize(kSlotSize);
    under_ = addChild(Node::create());
    ClipNode* circle = addChild(ClipNode::create(Sprite::create(ui::findPicture("amazing-circle.png"))));
    circle->setAlphaThreshold(0);
    button_ = circle->addChild(ui::ControlButton::create("cardslot_jiahao.png", TouchPriority::kWindowList));
    button_->setName("slotButton");
    button_->setStretch(ui::Stretch::Scale);
    button_->setSize({82, 82});
    button_->setDisabledPicture("cardslot_suotou.png");
    over_ = addChild(Node::create());
    return true;
}

void CardIconBtn::SetCallBack(ui::TapHandler handler, int touchPriority) {
    button_->setTouchPriority(touchPriority);
    button_->onTap(std::move(handler));
}

void CardIconBtn::SetInfor(State state, int slot) {
    const int entry = slotEntry(slot);
    const auto card = ownedGrowable(GrowableKind::Card, entry);
    const bool square = slotKind(slot) == CardType::Assist;
    under_->removeAllChildren();
    over_->removeAllChildren();

    button_->setPicture(card ? card->icon : "cardslot_jiahao.png");
    button_->setEnabled(state == State::Open);
    button_->setVisible(state != State::Hidden);
    button_->stopAllActions();
    button_->setOpacity(255);
    if (!card && state == State::Open) button_->run(pulseForever());

    if (card) addPicture(under_, fmt::format("cardbc_{}.png", card->color));
    addFrame(square);
    if (card) showCard(*card, square);
    const bool canEvolve = card && CardManager::getInstance().getCard(entry)->canEvolve;
    if (canEvolve || (entry == kEmptyCardSlot && hasCardForSlot(slot)))
        addPicture(over_, "zhucheng-tb001.png", {46, 46})->setScale(0.8f);
    if (state != State::Hidden) setLabelInfo(state, slot, card);
}

void CardIconBtn::addFrame(bool square) {
    const auto piece = [square](int number) { return fmt::format("cardslot_{}_{}.png", square ? 2 : 1, number); };
    addPicture(under_, piece(1));
    addPicture(under_, "cardcircleblack.png");
    for (int number = 2; const Vec2 place : square ? kSquareStuds : kRoundStuds)
        addPicture(over_, piece(number++), place);
}

void CardIconBtn::showCard(const OwnedGrowable& card, bool square) {
    addPicture(under_, square ? "cardslotlight_2.png" : "cardslotlight_1.png");
    addPicture(over_, fmt::format("cardcircle_{}.png", card.color));
    over_->addChild(qualitySparkle(card.color));
}

void CardIconBtn::setLabelInfo(State state, int slot, const std::optional<OwnedGrowable>& card) {
    constexpr float kLinePitch = 22;
    constexpr float kWordGap = 5;
    // The middle of the words, whether they take one line or two.
    const float y = slotKind(slot) == CardType::Assist ? -kSlotSize.height / 2 - 18 : kSlotSize.height / 2 + 30;
    if (state == State::Locked) {
        const SlotCondition condition = slotCondition(slot);
        ui::Label* amount = addLabel("name", condition.amount, ui::palette::kGold);
        ui::Label* words = addLabel("level", condition.words, ui::palette::kDim);
        const float gap = condition.runsOn ? 0 : kWordGap;
        words->setMaxWidth(kWordsWidth - gap - amount->width());
        amount->setPosition({-(words->width() + gap) / 2, y});
        words->setPosition({(amount->width() + gap) / 2, y});
    } else if (card) {
        addLabel("name", card->name, GetColor(card->color))->setY(y + kLinePitch / 2);
        addLabel("level", levelCaption(*card), GetColor(card->color))->setY(y - kLinePitch / 2);
    } else {
        addLabel("name", tr("equipAera.equipAera_2"), ui::palette::kText)->setY(y);
    }
}

ui::Label* CardIconBtn::addLabel(std::string name, std::string text, Color color) {
    ui::Label* label = over_->addChild(ui::Label::create(std::move(text), 18, color));
    label->setName(std::move(name));
    label->setMaxWidth(kWordsWidth);
    return label;
}

}  // namespace kx
