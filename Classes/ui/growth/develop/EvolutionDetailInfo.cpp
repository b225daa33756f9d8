/*
 * Sets the present form beside the next one, sends the request to evolve, and plays a show once a
 * successful reply arrives. SetInfor must come first, because it stores both looks and opens the
 * button. The show then runs as a chain in which each step starts the next from a finished move or
 * effect: the face slides in, a blaze covers the change of form, the words land, and stars follow.
 * It draws from the stored looks, so it doesn't depend on what the player's record says by then.
 */
#include "ui/growth/develop/EvolutionDetailInfo.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "engine/action/Actions.h"
#include "engine/base/VisualRandom.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "ui/growth/cards/CardSprite.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/growth/develop/EvolutionGate.h"
#include "ui/growth/develop/GrowthSheet.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/Quality.h"
#include "world/view/EffectManager.h"
#include "world/view/PromptEffects.h"

namespace kx {
namespace {

constexpr int kTouchPriority = -2290;
constexpr auto kEvolveButton = "EDEvolutionDetailBtn";
constexpr auto kPlaceholder = "E11010001";

// Swells and shrinks twice within 0.12 seconds and ends at scale 1. Each call builds a new action,
// as the face and the words both need their own.
Action* pulse() {
    return act::sequence(
        {act::scaleTo(0.04f, 1.1f), act::scaleTo(0.04f, 1), act::scaleTo(0.02f, 1.1f), act::scaleTo(0.02f, 1)});
}

}  // namespace

EvolutionDetailInfo::EvolutionDetailInfo() : GrowthPanel(GrowableKind::Equip, kTouchPriority) {}
EvolutionDetailInfo::~EvolutionDetailInfo() = default;

bool EvolutionDetailInfo::init() {
    if (!loadPanel("UICardEvolutionLayer.json", 2001)) return false;
    stage_ = root_->find("CEEvolutionBK");
    Node* offer = root_->find("CEEvolutionSBK");
    // The show plays on the stage after the offer is hidden, so the panel is of no use without
    // both.
    if (!stage_ || !offer) return false;

    const float faceY = offer->height() / 2 - 90;
    currentFace_ = offer->addChildAt(createStillFace(kPlaceholder, kind_), {-150, faceY});
    evolvedFace_ = offer->addChildAt(createStillFace(kPlaceholder, kind_), {150, faceY});
    offer->addChildAt(EffectManager::getArrawEffect(), {-65, faceY});

    root_->onTap("CECloseBtn", [this] { goBack(); });
    KAButton* button =
        addButton(offer, kEvolveButton, "jinjie_wb001.png", KAButtonType::Gold, {335, -300}, [this] { evolve(); });
    addEvolutionHint(button);
    // Keeps the button shut until SetInfor has brought facts. The hint is added first because the
    // gate looks for it by name.
    gateEvolution(button, std::nullopt);
    return true;
}

void EvolutionDetailInfo::onEnter() {
    GrowthPanel::onEnter();
    // Listens for both kinds, because the constructor starts with Equip and SetInfor may change
    // the kind later.
    for (const char* name : {"AdvancedEquip", "SkillAdvanced"})
        observeOnStage(name, [this](const ResponseData& reply) { NetWorkCall(reply); });
}

void EvolutionDetailInfo::SetInfor(int number, GrowableKind kind) {
    number_ = number;
    kind_ = kind;
    const auto facts = ownedFacts(kind, number);
    const auto target = facts ? growableLook(kind, facts->evolvesInto) : std::nullopt;
    // Comes before the early return, so that a button left open by an earlier call is shut when
    // the new subject has no target.
    gateEvolution(root_->find(kEvolveButton), target ? facts : std::nullopt);
    if (!target) return;

    // Keeps only the part that describes the look; the level is taken from the facts directly.
    current_ = *facts;
    evolved_ = *target;
    const auto showSide = [&](int side, CardSprite* face, const GrowableLook& look, int level) {
        redrawStillFace(face, look.id, kind);
        root_->setText(fmt::format("CEEvolutionName{}", side), look.name, qualityColor(look.color));
        root_->setText(fmt::format("CEEvolutionLevel{}", side), fmt::format("{}/{}", level, look.levelLimit));
    };
    showSide(1, currentFace_, current_, facts->level);
    // The next form is shown at level 1, for example "1/40" where its limit is 40.
    showSide(2, evolvedFace_, evolved_, 1);
    showMaterials(root_->find("materials"), facts->evolutionNeed, this, kAboveLayoutZ);
}

void EvolutionDetailInfo::goBack() {
    DetailInfo* popup = DetailInfo::create(kind_);
    // If the popup can't be made, this panel stays open instead of leaving the player with
    // neither.
    if (!popup) return;
    popup->SetInfor(number_, DetailMode::Main);
    handOver(popup, Slide::Back);
}

void EvolutionDetailInfo::evolve() {
    KASound::PlaySureBtnSound();
    if (isCard()) {
        KAAction::sendEvolutionCard(number_);
    } else {
        KAAction::sendEvolutionEquip(number_);
    }
}

void EvolutionDetailInfo::NetWorkCall(const ResponseData& reply) {
    // `showFace_` doubles as the sign that the show has begun, so a second successful reply
    // doesn't start it again. A refused one leaves the offer in place.
    if (!reply.ok() || showFace_) return;
    KASound::playEffectSound("UI_4");
    SetEvolutionEffectAni();
}

void EvolutionDetailInfo::SetEvolutionEffectAni() {
    root_->hide("CEEvolutionSBK");
    showFace_ = stage_->addChildAt(createStillFace(current_.id, kind_), {-244, 30}, 1);
    showFace_->run(act::sequence({act::moveTo(0.2f, {0, 0}), act::call([this] { SetEvolutionEffectAni1(); })}));
    // As a child of the face, the name follows its slide and its later scaling.
    showName_ = showFace_->addChildAt(ui::Label::create(current_.name, 30), {105, 330});
    dimLayer_ = stage_->addChildAt(ColorLayer::create({0, 0, 0, 180}), -visibleSize().centre());
}

void EvolutionDetailInfo::SetEvolutionEffectAni1() {
    EffectAnim* blaze = EffectManager::getInstance().getAnimEffect("kapaijinjietexiao001", 1);
    // The next step waits for the effect itself to end, while the change of form below runs on its
    // own clock, 0.33 seconds after the start.
    blaze->setCallBack([this] { SetEvolutionEffectAni2(); });
    showFace_->addChildAt(blaze, showFace_->size().centre(), 2);
    run(act::after(0.33f, [this] { setEvolutionChangeAni(); }));
}

void EvolutionDetailInfo::setEvolutionChangeAni() {
    redrawStillFace(showFace_, evolved_.id, kind_);
    showName_->setText(evolved_.name);
    showName_->setTextColor(qualityColor(evolved_.color));
}

void EvolutionDetailInfo::SetEvolutionEffectAni2() {
    // The face is back at scale 1 after 0.4 seconds, the moment when the words below land too. The
    // next step fires then, before the pulse.
    showFace_->run(act::sequence(
        {act::scaleTo(0.3f, 1.5f), act::scaleTo(0.1f, 1), act::call([this] { SetEvolutionEffectAni3(); }), pulse()}));

    Node* words = stage_->addChildAt(ui::ImageView::create("jjcg_wb.png"), {0, -210}, 1);
    words->setScale(3);
    words->run(act::sequence({act::scaleTo(0.4f, 1), pulse()}));

    Node* rays = stage_->addChild(ui::ImageView::create("pinjieef1.png"), 0);
    rays->setScale(1.5f);
    // A quarter turn takes 2 seconds, so a full one takes 8. The rays lie at z 0, beneath the face
    // and the words at 1.
    rays->run(act::forever(act::rotateBy(2, -90)));
    dimLayer_->run(act::fadeTo(1, 0));
}

void EvolutionDetailInfo::SetEvolutionEffectAni3() {
    stage_->addChild(EffectManager::getInstance().getAnimEffect("vsef", 1), 3);
    // Repeats every 0.6 seconds, with no end set here.
    schedule("stars", 0.6f, [this] { ShowStar(); });
    showFace_->addChildAt(ParticleSystem::create("pics/particle/kapaixing1.plist"), showFace_->size().centre(), 71);
}

void EvolutionDetailInfo::ShowStar() {
    // Picks a spot between 10 and 90 percent of the width and in the top 40 percent of the height.
    const Vec2 place = visibleSize().at({VisualRandom::between(0.1f, 0.9f), VisualRandom::between(0.6f, 1.f)});
    auto* star = addChildAt(ParticleSystem::create("pics/particle/efstar03.plist"), place, kAboveLayoutZ);
    if (!star) return;
    // Without this the finished stars would pile up as children of the panel.
    star->setRemovesItself(true);
    star->setScale(VisualRandom::between(1.f, 2.f));
}

}  // namespace kx
