/*
 * Runs the panel for one owned card or piece, with a style table holding most of what differs in
 * look between the two kinds. SetInfor takes the number and the mode, fills the sheet and puts up
 * the matching row of buttons. After that enterMode leads from the main row into feeding or
 * evolving, and PlayAniAll leads back. Showing a row and enabling its buttons are separate steps,
 * so that a row can move into place before it reacts. The evolve button only sends a request; the
 * replies come in through the observers set up in onEnter.
 */
#include "ui/growth/develop/DevelopPanel.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "ui/growth/bag/Selection.h"
#include "ui/growth/cards/CardIconRectBtn.h"
#include "ui/growth/cards/Choosers.h"
#include "ui/growth/develop/EvolutionGate.h"
#include "ui/growth/develop/GrowthRules.h"
#include "ui/growth/develop/GrowthSheet.h"
#include "ui/kit/GuideSteps.h"

namespace kx {
namespace {

constexpr int kCardPriority = -2050;
constexpr int kEquipPriority = -2290;
// Marks the dot among a button's children, so that setAllBtnStatus can find it again.
constexpr int kRedDotTag = 21;
// Both changes of mode run under this tag, so starting one stops the delayed steps of the other.
constexpr int kModeChangeTag = 2;

/// The sheet stands higher while something is laid out below it.
constexpr float kSheetLowY = 200;
constexpr float kSheetHighY = 235;
constexpr float kBounce = 3;
constexpr float kBounceSeconds = 0.025f;
// A whole bounce takes 0.125 + 3 * 0.025 = 0.2 seconds, and PlayAniAll waits just that long before
// it enables buttons.
constexpr float kTravelSeconds = 0.125f;

// Positions are relative to the button panel that holds them. `evolveName` is looked up as it
// stands, while the other button names go through named().
struct PanelStyle {
    const char* layout;
    const char* placeholder;
    const char* changeTitle;
    KAButtonType changeSkin;
    KAButtonType mainSkin;
    Vec2 change;
    Vec2 evolution;
    Vec2 strengthen;
    Vec2 levelUp;
    float mainButtonsY;
    const char* evolveName;
    float evolveCancelX;
    float evolveX;
};

// The main buttons of a card form a column at x = 100. Evolution and strengthening share one place
// there, which works because the strengthening button is kept invisible.
constexpr PanelStyle kCardStyle{.layout = "UICardDetailLevelUpLayer.json",
                                .placeholder = "C1510052",
                                .changeTitle = "genghuan_mwb001.png",
                                .changeSkin = KAButtonType::Plain,
                                .mainSkin = KAButtonType::Gold,
                                .change = {100, 30},
                                .evolution = {100, 100},
                                .strengthen = {100, 100},
                                .levelUp = {100, 170},
                                .mainButtonsY = 100,
                                .evolveName = "CDEvolutionSureBtn",
                                .evolveCancelX = 220,
                                .evolveX = 740};
// The main buttons of a piece form a row at y = 35, so only x differs between them.
constexpr PanelStyle kEquipStyle{.layout = "UIEquipDetailLevelUpLayer.json",
                                 .placeholder = "E11010001",
                                 .changeTitle = "zhuangbei_mwb001.png",
                                 .changeSkin = KAButtonType::PanelGold,
                                 .mainSkin = KAButtonType::PanelPlain,
                                 .change = {160, 35},
                                 .evolution = {480, 35},
                                 .strengthen = {590, 35},
                                 .levelUp = {800, 35},
                                 .mainButtonsY = 125,
                                 .evolveName = "EDEvolutionDetailBtn",
                                 .evolveCancelX = 120,
                                 .evolveX = 580};

const PanelStyle& styleOf(GrowableKind kind) {
    return kind == GrowableKind::Card ? kCardStyle : kEquipStyle;
}

/// Moves a panel to that height, overshoots, and comes to rest there.
void bounceTo(Node* panel, float y, float overshoot) {
    if (!panel) return;
    // The moves below have absolute targets, so a bounce that is cut short can be replaced at once
    // and the panel still ends at the new height.
    panel->stopAllActions();
    const auto to = [y](float seconds, float off) { return act::moveTo(seconds, {0, y + off}); };
    // With y = 235 and an overshoot of 3 the panel goes to 238, 232, 238 and then 235.
    panel->run(act::sequence({to(kTravelSeconds, overshoot), to(kBounceSeconds, -overshoot),
                              to(kBounceSeconds, overshoot), to(kBounceSeconds, 0)}));
}

void shake(Node* panel) {
    const auto by = [](float dy) { return act::moveBy(kBounceSeconds, {0, dy}); };
    // The steps are relative, -3, +6 and -3, and add up to zero, so the panel ends at the height
    // where it began.
    if (panel) panel->run(act::sequence({by(-kBounce), by(2 * kBounce), by(-kBounce)}));
}

}  // namespace

CardDetailInfoLevelUp::CardDetailInfoLevelUp() : DevelopPanel(GrowableKind::Card, kCardPriority) {}
EquipDetailLevelUpInfo::EquipDetailLevelUpInfo() : DevelopPanel(GrowableKind::Equip, kEquipPriority) {}

DevelopPanel::DevelopPanel(GrowableKind kind, int touchPriority) : GrowthPanel(kind, touchPriority) {}
DevelopPanel::~DevelopPanel() = default;

DevelopPanel* DevelopPanel::create(GrowableKind kind) {
    if (kind == GrowableKind::Card) return CardDetailInfoLevelUp::create();
    return EquipDetailLevelUpInfo::create();
}

bool DevelopPanel::init() {
    if (!loadPanel(styleOf(kind_).layout, 2001)) return false;
    // Later code uses these panels without a null check, so a layout that lacks one of them must
    // fail here.
    for (const char* panel : {"DesPanel", "BtnPanel1", "BtnPanel2", "BtnPanel3"}) {
        if (!root_->find(named(panel))) return false;
    }
    sheet_ = make<GrowthSheet>(kind_, root_.get(), styleOf(kind_).placeholder);
    root_->onTap(named("CloseBtn"), [this] { close(); });
    addFodderIcons();
    InitBtnInfo();
    // View matches none of the three button panels, so all of them stay hidden until SetInfor
    // names a mode.
    showButtonPanel(DetailMode::View);
    passOpeningGuide();
    return true;
}

void DevelopPanel::InitBtnInfo() {
    using enum KAButtonType;
    const PanelStyle& style = styleOf(kind_);
    // Builds a tap handler for a mode. The mode is captured by value, since the handler runs long
    // after this method has returned.
    const auto entering = [this](DetailMode mode) { return [this, mode] { enterMode(mode); }; };

    Node* panel = root_->find(named("BtnPanel1"));
    // Only these two buttons get a red dot. It starts out visible, and setAllBtnStatus decides
    // from the facts whether it stays so.
    for (Node* button : {addButton(panel, named("ChangeBtn"), style.changeTitle, style.changeSkin, style.change,
                                   [this] { changeWorn(); }),
                         addButton(panel, named("EvolutionBtn"), "jinjie_mwb001.png", style.mainSkin, style.evolution,
                                   entering(DetailMode::Evolution))}) {
        Node* dot = button->addChildAt(ui::ImageView::create("zhucheng-tb001.png"), {78, 22}, 3);
        dot->setTag(kRedDotTag);
        dot->setScale(0.8f);
    }
    // The way into strengthening is built but not offered.
    addButton(panel, named("StrengthBtn"), "qianghua_mwb001.png", style.mainSkin, style.strengthen,
              entering(DetailMode::Strengthen))
        ->setVisible(false);
    addButton(panel, named("LevelUpBtn"), "shengji_mwb001.png", style.mainSkin, style.levelUp,
              entering(DetailMode::LevelUp));

    panel = root_->find(named("BtnPanel2"));
    addButton(panel, named("ConsumeBtn"), "tunshi_wb001.png", Gold, {100, 100}, [this] { consume(); });
    addButton(panel, named("AutoAddBtn"), "zidongtianjia_wb001.png", Plain, {100, 30}, [this] { autoAdd(); });
    root_->onTap(named("CancleBtn"), [this] { cancel(); });

    panel = root_->find(named("BtnPanel3"));
    addButton(panel, named("EvolutionCancleBtn"), "quxiao_wb001.png", Plain, {style.evolveCancelX, 35}, [this] {
        KASound::PlayCancleBtnSound();
        PlayAniAll();
    });
    // The hint has to be on the button before SetActiveBtn runs below, because gateEvolution looks
    // it up by name to show or hide it.
    addEvolutionHint(addButton(panel, style.evolveName, "jinjie_wb001.png", Gold, {style.evolveX, 35}, [this] {
        KASound::PlaySureBtnSound();
        isCard() ? KAAction::sendEvolutionCard(number_) : KAAction::sendEvolutionEquip(number_);
    }));
    SetActiveBtn(DetailMode::View);
}

void DevelopPanel::onEnter() {
    GrowthPanel::onEnter();
    observeWornChange();
    observeOnStage("ChooseCardIndex", [this](const ChooseCardIndex& choice) { setFodder(choice.numbers); });
    // Feeding and strengthening are answered under different names for each kind, yet both end in
    // onFed. Evolution has its own handler.
    observeOnStage(isCard() ? "LevelUpSkillCard" : "UpgradeEquip", [this](const ResponseData& reply) { onFed(reply); });
    observeOnStage(isCard() ? "SkillStrength" : "StrengthEquip", [this](const ResponseData& reply) {
        // A piece rings on the anvil even when the blow is refused.
        if (!isCard() && !reply.ok()) KASound::playEffectSound("UI_4");
        onFed(reply);
    });
    observeOnStage(isCard() ? "SkillAdvanced" : "AdvancedEquip",
                   [this](const ResponseData& reply) { onEvolved(reply); });
}

// Reads the record anew on each call and keeps no copy, so a caller sees the state of that moment.
std::optional<GrowthFacts> DevelopPanel::facts() const {
    return ownedFacts(kind_, number_);
}

void DevelopPanel::SetInfor(int number, DetailMode mode) {
    number_ = number;
    // Keep changes the number and the contents but leaves the mode and the height of the sheet
    // alone, which suits a refresh.
    if (mode != DetailMode::Keep) {
        // `entryMode_` stays at the mode the panel was opened with while `mode_` moves on;
        // cancel() needs the former.
        entryMode_ = mode_ = mode;
        root_->find(named("DesPanel"))->setY(mode == DetailMode::Main ? kSheetLowY : kSheetHighY);
    }
    const auto subject = facts();
    // Without a record, or if the sheet can't show it, the buttons stay as they were, though the
    // number and mode are already stored.
    if (!subject || !sheet_->show(*subject)) return;
    // A subject that is itself feed gets no buttons: View hides the three rows. `mode_` is not
    // changed by this.
    const DetailMode offered = subject->isFeed ? DetailMode::View : mode_;
    showButtonPanel(offered);
    SetActiveBtn(offered);
}

// Changes visibility only. Whether the buttons react is up to SetActiveBtn.
void DevelopPanel::showButtonPanel(DetailMode mode) {
    root_->show(named("BtnPanel1"), mode == DetailMode::Main);
    root_->show(named("BtnPanel2"), mode == DetailMode::LevelUp || mode == DetailMode::Strengthen);
    root_->show(named("BtnPanel3"), mode == DetailMode::Evolution);
}

// Runs all three setters each time, so the buttons of the mode being left are switched off along
// with enabling the new ones.
void DevelopPanel::SetActiveBtn(DetailMode mode) {
    root_->show("hint", !isCard() && mode == DetailMode::Main);
    setAllBtnStatus(mode == DetailMode::Main);
    setLevelUpBtnStatus(mode == DetailMode::LevelUp || mode == DetailMode::Strengthen);
    setEvolutionBtnStatus(mode == DetailMode::Evolution);
}

void DevelopPanel::setAllBtnStatus(bool on) {
    // A missing record gives default facts with an empty id, and the next line then turns `on`
    // off.
    const GrowthFacts subject = facts().value_or(GrowthFacts());
    on = on && !subject.id.empty();
    const auto set = [&](std::string_view name, bool enabled, bool dotted) {
        ui::Widget* button = root_->find(named(name));
        button->setEnabled(enabled);
        // The level-up and strengthening buttons carry no dot, so for them there is nothing to
        // switch.
        if (Node* dot = button->childByTag(kRedDotTag)) dot->setVisible(dotted);
    };
    // A card must be worn, and the panel in Main. A piece that is not worn must be wearable, also
    // in Main, while a worn piece can be changed whatever `on` says; its button then bears another
    // title.
    const bool canChange = isCard() ? on && subject.isWorn : subject.isWorn || (on && subject.isWearable);
    set("ChangeBtn", canChange, subject.isBetter);
    set("EvolutionBtn", on && subject.hasNextForm(), subject.canEvolve);
    set("LevelUpBtn", on && !subject.isAtLevelLimit(), false);
    set("StrengthBtn", false, false);
    // With no next form the button is hidden altogether; with one that is still out of reach it
    // stays visible, and evolutionObstacle has its say later, on the evolve button.
    root_->show(named("EvolutionBtn"), subject.hasNextForm());
    root_->find<KAButton>(named("ChangeBtn"))
        ->setTitle(!isCard() && subject.isWorn ? "xiexia_mwb001.png" : styleOf(kind_).changeTitle);
}

void DevelopPanel::setLevelUpBtnStatus(bool on) {
    for (const char* button : {"CancleBtn", "AutoAddBtn", "ConsumeBtn"}) root_->enable(named(button), on);
    // Switching off ends here, so the sheet and the cost are touched only on the way into a
    // feeding mode.
    if (!on) return;
    if (isCard() && mode_ == DetailMode::Strengthen) sheet_->hideExperience();
    RefreshNeedMoney();
}

void DevelopPanel::setEvolutionBtnStatus(bool on) {
    // With `on` false there are no facts, which both shuts the evolve button and empties the row
    // of materials below.
    const auto subject = on ? facts() : std::nullopt;
    const bool evolvable = subject && subject->hasNextForm();
    // Depends on the mode alone, so the player can leave even when the subject can't evolve.
    root_->enable(named("EvolutionCancleBtn"), on);
    gateEvolution(root_->find(styleOf(kind_).evolveName), evolvable ? subject : std::nullopt);
    showMaterials(root_->find("materials"), evolvable ? subject->evolutionNeed : std::vector<MaterialInfo>(), this,
                  kAboveLayoutZ);
}

void DevelopPanel::enterMode(DetailMode mode) {
    // A second tap for the same mode would otherwise restart the animation.
    if (mode == mode_) return;
    KASound::PlayOtherBtnSound();
    // Set before the delayed steps are queued, because they read `mode_` only when they fire.
    mode_ = mode;
    // View disables the level-up and evolution buttons while things move, so no other mode can be
    // entered halfway.
    SetActiveBtn(DetailMode::View);
    bounceTo(root_->find(named("DesPanel")), kSheetHighY, kBounce);

    // A card's column of buttons drops away first; a piece's row just goes.
    const float dropSeconds = isCard() ? 0.1f : 0;
    Node* mainButtons = root_->find(named("BtnPanel1"));
    // The row may still be bouncing from PlayAniAll, and that bounce would pull against the drop.
    mainButtons->stopAllActions();
    mainButtons->run(act::moveTo(dropSeconds, {0, 35}));
    const auto bringIn = [this] {
        showButtonPanel(mode_);
        refreshIcons();
        shake(root_->find(named(isFeeding() ? "BtnPanel2" : "BtnPanel3")));
    };
    stopAction(kModeChangeTag);
    // For a card the new row appears after 0.1 seconds and its buttons wake at 0.175; for a piece
    // this is 0 and 0.075. The second wait equals the length of the shake.
    run(act::sequence({act::after(dropSeconds, bringIn), act::after(3 * kBounceSeconds, [this] { ShowBtn(); })}),
        kModeChangeTag);
}

void DevelopPanel::PlayAniAll() {
    mode_ = DetailMode::Main;
    // Fodder chosen for the mode being left must not linger in Main.
    setFodder({});
    showButtonPanel(mode_);
    // The overshoot is negative because the sheet travels down: from 235 it goes to 197, 203, 197
    // and then 200. The buttons below travel up, so theirs is positive.
    bounceTo(root_->find(named("DesPanel")), kSheetLowY, -kBounce);
    bounceTo(root_->find(named("BtnPanel1")), styleOf(kind_).mainButtonsY, kBounce);
    stopAction(kModeChangeTag);
    run(act::after(kTravelSeconds + 3 * kBounceSeconds, [this] { ShowBtn(); }), kModeChangeTag);
}

void DevelopPanel::ShowBtn() {
    SetActiveBtn(mode_);
    // A card passes the guide step only when levelling up, a piece in strengthening as well.
    if (isCard() ? mode_ == DetailMode::LevelUp : isFeeding()) passFeedingGuide();
}

void DevelopPanel::cancel() {
    KASound::PlayCancleBtnSound();
    if (isCard()) passFeedingGuide();
    // Looks at the mode of opening, not the present one: a card opened in Main and then switched
    // to LevelUp goes back to Main, while one opened in LevelUp is closed.
    if (isCard() && (entryMode_ == DetailMode::LevelUp || entryMode_ == DetailMode::Strengthen)) {
        removeFromParent();
    } else {
        PlayAniAll();
    }
}

void DevelopPanel::close() {
    if (isCard()) {
        passFeedingGuide();
    } else if (inGuideStep({27})) {
        // Must come before removeFromParent, since it works on the parent.
        hideSelection(parent());
    }
    removeFromParent();
}

void DevelopPanel::passFeedingGuide() const {
    passGuideStep({isCard() ? 24 : 27});
}

}  // namespace kx
