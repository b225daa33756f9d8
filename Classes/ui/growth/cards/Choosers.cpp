/*
 * Lets the player pick owned cards or pieces from a list and reports the choice. A subclass's
 * `setInfor` selects the records and hands their numbers to `list`; taps then edit `chosen_`, and
 * the sure button posts it or, for a card in `Inlay` mode, sends it off as a request. `setChosen`
 * and the taps keep `chosen_` within `listed_`. `init` must succeed before `list` is called,
 * because that uses `root_` and `table_`.
 */
#include "ui/growth/cards/Choosers.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "data/CardTables.h"
#include "ui/growth/cards/CardSlots.h"
#include "ui/growth/cards/SkillCardCell.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/UITools.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

constexpr int kCardListPriority = -2100;
constexpr int kEquipListPriority = -2310;
constexpr int kChooserZ = 2100;  // Over the layouts of the panels that open it.
constexpr int kNothingChosen = 75;
constexpr int kChoiceFull = 76;

bool holds(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

// Reduces records of either kind to their numbers, so that one list and one way of choosing serve
// both.
template <class List, class Member>
std::vector<int> numbersOf(const List& records, Member number) {
    std::vector<int> numbers;
    for (const auto& record : records) numbers.push_back(record.get()->*number);
    return numbers;
}

void passWearingGuide() {
    passGuideStep({6, 7, 23, 30});
}

}  // namespace

ChooserLayer::ChooserLayer(GrowableKind kind, int touchPriority) : kind_(kind) {
    setZOrder(kChooserZ);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
}

// The layout and the table take a priority one below the chooser's own, and the row icons one
// above: for cards, -2101 and -2099 around -2100.
bool ChooserLayer::init() {
    addChild(MaskLayer::createMaskWithColor({0, 0, 0, 200}));
    root_ = UITools::addLayout(this, "Chooser.json", touchPriority() - 1);
    Node* frame = root_ ? root_->find("list") : nullptr;
    if (!frame) return false;
    const bool cards = kind_ == GrowableKind::Card;
    root_->setText("heading", tr(cards ? "cardDesc.chooseCards" : "cardDesc.chooseEquipment"));
    root_->setText("emptyNote", tr(cards ? "cardDesc.cardDesc_1" : "cardDesc.cardDesc_9"));
    root_->onTap("btn_sure", [this] { OnClickSure(); });
    root_->onTap("btn_cancel", [this] { OnClickCancle(); });

    const auto build = [cards, this](ui::TableCell* cell) {
        GrowableCell* row = cards ? static_cast<GrowableCell*>(SkillCardCell::create()) : EquipCell::create();
        cell->addChild(row)->setName("row");
        // A tap on the icon chooses the row, as anywhere else on it.
        row->SetIconBtnCallBack(nullptr, touchPriority() + 1);
    };
    const auto fill = [this](ui::TableCell* cell, int index) {
        auto* row = cell->find<GrowableCell>("row");
        row->SetInfor(listed_[index]);
        row->SetSelectStatus(holds(chosen_, listed_[index]));
    };
    const auto count = [this] { return static_cast<int>(listed_.size()); };
    // Beside the layout, whose widget layer would hand the icons their touches.
    table_ = addChildAt(ui::TableView::create(frame->size(), {GrowableCell::kSize, count, fill, build}),
                        root_->position() + frame->position());
    table_->setTouchPriority(touchPriority() - 1);
    table_->onCellTapped([this](ui::TableCell* cell) { onRowTapped(listed_[cell->index()]); });
    return true;
}

void ChooserLayer::list(ChooserMode mode, std::vector<int> numbers, int maximum) {
    mode_ = mode;
    maximum_ = maximum;
    listed_ = std::move(numbers);
    root_->show("emptyNote", listed_.empty());
    // Passing the old choice through again drops whatever the new list lacks, and reloads the
    // table.
    setChosen(chosen_);
}

void ChooserLayer::setChosen(std::vector<int> numbers) {
    chosen_ = std::move(numbers);
    std::erase_if(chosen_, [this](int number) { return !holds(listed_, number); });
    table_->reload();
}

void ChooserLayer::onRowTapped(int number) {
    KASound::PlayOtherBtnSound();
    // A tap on a chosen row takes it off. In `Inlay` mode a new row replaces the old one; in the
    // others, with a maximum of 5 and 5 chosen, a sixth is refused and the choice stays as it was.
    if (std::erase(chosen_, number) == 0) {
        if (mode_ == ChooserMode::Inlay) chosen_.clear();
        if (std::ssize(chosen_) >= maximum_) return WeakTipEnum::showPromptWithRetCode(kChoiceFull);
        chosen_.push_back(number);
    }
    table_->reload();
}

void ChooserLayer::OnClickSure() {
    KASound::PlaySureBtnSound();
    // Only these two modes answer by notification and close. For the others the base class just
    // plays the sound and leaves the rest to the subclass.
    if (mode_ != ChooserMode::LevelUp && mode_ != ChooserMode::SameName) return;
    auto* choice = make<ChooseCardIndex>();
    // An empty choice is posted too, so a receiver must expect no numbers.
    choice->numbers = chosen_;
    postNotification("ChooseCardIndex", choice);
    removeFromParent();
}

void ChooserLayer::OnClickCancle() {
    KASound::PlayCancleBtnSound();
    removeFromParent();
}

CardListLayer::CardListLayer() : ChooserLayer(GrowableKind::Card, kCardListPriority) {}

bool CardListLayer::init() {
    if (!ChooserLayer::init()) return false;
    passWearingGuide();
    return true;
}

void CardListLayer::onEnter() {
    ChooserLayer::onEnter();
    observeOnStage("INLAYSKILLCARD", [this](const ResponseData& reply) { NetWorkCallBack(reply); });
}

// `SameName` and `LevelUp` go by `cardIndex`, `Inlay` by `slotKind` and `slot`; the profession is
// merely checked against -1. Inside this method the parameter `slotKind` hides the function of
// that name. When the inputs do not fit the mode, such as an index that finds no card for
// `LevelUp`, the list stays empty and the note shows.
void CardListLayer::setInfor(ChooserMode mode, int profession, int slotKind, int slot, int cardIndex, int maximum) {
    const CardManager& cards = CardManager::getInstance();
    const CardStruct* card = cards.getCard(cardIndex);
    const CardDescribe* desc = card ? card->getCardDesc() : nullptr;
    CardList listed;
    if (mode == ChooserMode::SameName && desc) {
        listed = cards.getSameNameCard(card);
    } else if (mode == ChooserMode::LevelUp && desc) {
        listed = cards.getCardNoWearProgressCard(desc->type, cardIndex);
    } else if (mode == ChooserMode::Inlay && profession != -1 && slotKind != -1) {
        listed = cards.getProgressCard(slotKind, slotEntry(slot));
    }
    slot_ = slot;
    list(mode, numbersOf(listed, &CardStruct::cardIndex), maximum);
}

void CardListLayer::onRowTapped(int number) {
    ChooserLayer::onRowTapped(number);
    if (mode() == ChooserMode::Inlay) passWearingGuide();
}

void CardListLayer::OnClickSure() {
    ChooserLayer::OnClickSure();
    if (mode() != ChooserMode::Inlay) return;
    if (chosen().empty()) return WeakTipEnum::showPromptWithRetCode(kNothingChosen);
    // Nothing closes here: the chooser waits for the reply in `NetWorkCallBack`, and a failed one
    // leaves it open with its choice.
    KAAction::sendInlayCard(chosen().front(), slot_);
}

void CardListLayer::NetWorkCallBack(const ResponseData& reply) {
    if (!reply.ok()) return;
    KASound::playEffectSound("UI_1");
    removeFromParent();
    postNotification("RemoveCardDetail");
    passWearingGuide();
    // `CardLayer` listens for this one, to warn when the partner of an assist slot is shut.
    postNotification("CardlistClose");
}

EquipListLayer::EquipListLayer() : ChooserLayer(GrowableKind::Equip, kEquipListPriority) {}

void EquipListLayer::setInfor(ChooserMode mode, int number, int maximum) {
    const BackpackManager& bag = BackpackManager::getInstance();
    EquipList listed;
    // Modes other than these two take `getAllEquip` and ignore `number`. In these two, a number
    // that finds no piece leaves the list empty.
    if (mode != ChooserMode::LevelUp && mode != ChooserMode::SameName) {
        listed = bag.getAllEquip();
    } else if (const EquipStruct* piece = bag.getEquip(number)) {
        listed = mode == ChooserMode::LevelUp ? bag.getUnequipedEquip(true, number) : bag.getSameNameEquip(piece);
    }
    list(mode, numbersOf(listed, &EquipStruct::instanceId), maximum);
}

}  // namespace kx
