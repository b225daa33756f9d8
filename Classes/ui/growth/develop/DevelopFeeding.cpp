// The development panel's fodder: choosing it, pricing it, previewing what it would do, and feeding it.
#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "engine/action/Actions.h"
#include "ui/growth/cards/CardIconRectBtn.h"
#include "ui/growth/cards/Choosers.h"
#include "ui/growth/develop/DevelopPanel.h"
#include "ui/growth/develop/FeedEffect.h"
#include "ui/growth/develop/GrowthRules.h"
#include "ui/growth/develop/GrowthSheet.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

// Codes for `showPromptWithRetCode`. Cards and pieces have separate ones for finding nothing to
// add, both when levelling up and when strengthening.
enum Prompt {
    kNoFodder = 81,
    kNoSpareCards = 82,
    kAtLimit = 83,
    kNoCardCopy = 84,
    kNoSparePieces = 85,
    kNoPieceCopy = 86,
};

/// With this much a card's level-up is sent, whatever it costs: the server decides.
constexpr int kLeastGold = 10;

/// Whether the last turn of the alternation showed the present values. It carries over from panel to panel.
bool showedPresent = true;

// Lasts 2.5 seconds and ends invisible, which lets `alternate` swap the values unseen before the
// next fade-in.
Action* breathe() {
    return act::sequence({act::fadeIn(1), act::delay(0.5f), act::fadeOut(1)});
}

}  // namespace

void DevelopPanel::addFodderIcons() {
    for (int index = 0; index < kFodderPlaces; ++index) {
        Node* place = root_->find(fmt::format("fodder{}", index));
        // A layout may have fewer places, so `icons_` can be shorter than `kFodderPlaces`; later
        // code goes by its real size.
        if (!place) continue;
        GrowableIconBtn* icon = place->addChild(GrowableIconBtn::create(kind_));
        icon->SetCallBack([this] { openChooser(); }, touchPriority() - 1);
        icons_.emplace_back(icon);
    }
}

// Besides answering, this shows the prompt, so a caller that gets true just stops or clears and
// adds no message.
bool DevelopPanel::refuseAtLimit(const GrowthFacts& subject) const {
    if (!isAtLimit(subject, mode_)) return false;
    WeakTipEnum::showPromptWithRetCode(kAtLimit);
    return true;
}

void DevelopPanel::openChooser() {
    const auto subject = facts();
    if (!subject || !isFeeding() || refuseAtLimit(*subject)) return;
    const ChooserMode mode = mode_ == DetailMode::LevelUp ? ChooserMode::LevelUp : ChooserMode::SameName;
    const int room = fodderRoom(*subject, mode_);
    if (isCard()) {
        if (auto* chooser = addChild(CardListLayer::create(), kAboveLayoutZ)) {
            // Comes before `setChooseCard`, which drops numbers that are not listed and so needs
            // the list first. The three -1 stand for profession, slot kind and slot, which feeding
            // does not use.
            chooser->setInfor(mode, -1, -1, -1, number_, room);
            chooser->setChooseCard(fodder_);
        }
    } else if (auto* chooser = addChild(EquipListLayer::create(), kAboveLayoutZ)) {
        chooser->setInfor(mode, number_, room);
        chooser->setChooseEquip(fodder_);
    }
}

void DevelopPanel::autoAdd() {
    KASound::PlayOtherBtnSound();
    const auto subject = facts();
    if (!subject) return;
    if (refuseAtLimit(*subject)) {
        setFodder({});
    } else {
        // Replaces the present choice; it does not top it up.
        setFodder(autoFodder(kind_, number_, *subject, mode_));
        const Prompt noSpares = isCard() ? kNoSpareCards : kNoSparePieces;
        const Prompt noCopy = isCard() ? kNoCardCopy : kNoPieceCopy;
        // Tested on `fodder_` after `setFodder`, which may have dropped numbers. Levelling up
        // reports missing spares, strengthening a missing copy.
        if (fodder_.empty()) WeakTipEnum::showPromptWithRetCode(mode_ == DetailMode::LevelUp ? noSpares : noCopy);
    }
    passFeedingGuide();
}

void DevelopPanel::setFodder(std::vector<int> fodder) {
    fodder_ = std::move(fodder);
    // Lost numbers go first, so that icons, price and preview all rest on the same list. The
    // running alternation is stopped before a new one starts, or two loops would flip the values
    // against each other.
    dropLostFodder();
    refreshIcons();
    stopAlternating();
    RefreshNeedMoney();
    if (!fodder_.empty()) alternate();
}

void DevelopPanel::dropLostFodder() {
    std::erase_if(fodder_, [this](int number) { return !ownedGrowable(kind_, number); });
}

void DevelopPanel::refreshIcons() {
    // With 2 chosen and 5 icons, the first two get their numbers and the other three get
    // `kNoGrowable`, which removes what they showed before.
    for (size_t index = 0; index < icons_.size(); ++index)
        icons_[index]->SetBtnInfo(true, index < fodder_.size() ? fodder_[index] : kNoGrowable);
}

void DevelopPanel::RefreshNeedMoney() {
    const auto subject = facts();
    if (!subject) return;
    const int cost = fodderCost(kind_, *subject, fodder_, mode_);
    const bool affordable = currentRole().gold >= cost;
    const bool atLimit = isAtLimit(*subject, mode_);
    // Too little gold turns the price red for both kinds, but it disables only the button of a
    // piece. A card's gold is tested in `consume`.
    root_->setText(named("NeedMoneyValue"), std::to_string(cost), affordable ? kWhite : ui::palette::kRed);
    root_->show(named("NeedMoneyName"), isCard() || !atLimit);
    root_->show(named("_MAX_LEVEL_0"), atLimit);
    // The guide waits for this tap and blocks every other.
    root_->enable(named("ConsumeBtn"), isCard() ? !atLimit : (affordable && !atLimit) || inGuideStep({27}));
}

void DevelopPanel::consume() {
    passFeedingGuide();
    const auto subject = facts();
    if (!subject) return;
    // Fodder may have gone since it was chosen, so the list is cut down again before it is counted
    // and sent.
    dropLostFodder();
    if (fodder_.empty()) {
        WeakTipEnum::showPromptWithRetCode(kNoFodder);
        return;
    }
    // Kept for `onFed`, which clears `fodder_` and still has to know how many icons should flash.
    fedCount_ = fodder_.size();
    const bool levelling = mode_ == DetailMode::LevelUp;
    if (!isCard()) {
        (levelling ? KAAction::sendLevelUpEquip : KAAction::sendStrengthEquip)(number_, fodder_);
    } else if (currentRole().gold >= (levelling ? kLeastGold : fodderCost(kind_, *subject, fodder_, mode_))) {
        (levelling ? KAAction::sendLevelUpSkillCard : KAAction::sendStrengthCard)(number_, fodder_);
    }
}

void DevelopPanel::alternate() {
    using enum GrowthSheet::Tense;
    const bool levelling = mode_ == DetailMode::LevelUp;
    // Flipped on each turn. A first turn starting from true shows the values after feeding; the
    // next one, with an empty gain, shows the present ones.
    showedPresent = !showedPresent;
    const auto shown = ownedFacts(kind_, number_, showedPresent ? Gain() : gainFrom(kind_, fodder_, mode_));
    Node* values = root_->find(isCard() ? "CDLabelDes" : "EDCommonLabelAni");
    // Returning here also ends the loop, since the next turn is scheduled further down.
    if (!shown || !values) return;
    sheet_->showValues(*shown, showedPresent ? Present : levelling ? AfterLevelUp : AfterStrengthening);
    if (isCard() && !levelling) sheet_->hideExperience();

    // The next turn is called once this fade has ended. The loop lives on this node's actions, so
    // `stopAllActions` on it is enough to break it.
    values->run(act::sequence({breathe(), act::call([this] { alternate(); })}));
    if (isCard()) return;
    // The headline fades in step but schedules nothing, so the loop has a single driver.
    if (Node* headline = root_->find(levelling ? "EDLevelLabelAni" : "EDSrengthLabelAni")) headline->run(breathe());
}

void DevelopPanel::stopAlternating() {
    for (const char* name : {"CDLabelDes", "EDCommonLabelAni", "EDLevelLabelAni", "EDSrengthLabelAni"}) {
        if (Node* group = root_->findIfAny(name)) {
            group->stopAllActions();
            // A stop in mid-fade would otherwise leave the group faint or invisible.
            group->setOpacity(255);
        }
    }
    if (const auto subject = facts()) sheet_->showValues(*subject, GrowthSheet::Tense::Present);
    if (isCard() && mode_ == DetailMode::Strengthen) sheet_->hideExperience();
}

void DevelopPanel::onFed(const ResponseData& reply) {
    if (!reply.ok()) return;
    KASound::playEffectSound("UI_4");
    // The icons keep their pictures until the flashes hide them.
    fodder_.clear();
    // The list is cleared directly because `setFodder` would refresh the icons at once. Stopping
    // also puts the present values back.
    stopAlternating();
    SetInfor(number_, DetailMode::Keep);
    // Feeding 3 with 5 icons flashes the first three. The minimum keeps the range inside `icons_`
    // when more was fed than there are icons.
    playEffect({icons_.begin(), icons_.begin() + std::min(fedCount_, icons_.size())});
}

void DevelopPanel::onEvolved(const ResponseData& reply) {
    if (!reply.ok()) return;
    KASound::playEffectSound("UI_4");
    if (const Node* row = root_->find("materials")) playEffect({row->children().begin(), row->children().end()});
    SetInfor(number_, DetailMode::Keep);
}

void DevelopPanel::playEffect(const std::vector<Node*>& sources) {
    const Node* face = root_->find(named("Picture"));
    if (!face) return;
    FeedEffect effect;
    // Sources and target may hang under different parents, so each position goes through world
    // space into that of `root_`, on which the effect plays.
    for (const Node* source : sources) effect.sources.push_back(root_->toLocal(source->worldPosition()));
    effect.flashScale = isCard() ? 1 : 70.f / 82;
    effect.target = effect.climaxPlace = root_->toLocal(face->worldPosition());
    // Only evolution has a climax animation; for a card it sits 7 units below the centre of the
    // flight's target.
    if (mode_ == DetailMode::Evolution) {
        effect.climax = "kapaijinjietexiao001";
        if (isCard()) effect.climaxPlace.y -= 7;
    }
    // After feeding, `fodder_` is already empty, so this refresh is what empties the icons, hidden
    // by the flash.
    effect.onFlash = [this] { refreshIcons(); };
    effect.playOn(root_);
}

}  // namespace kx
