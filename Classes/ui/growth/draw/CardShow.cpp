/*
 * Reveals the cards and pieces that a reply has brought. `present` reads their numbers, puts a
 * dark layer and the show side by side under one parent, and starts the reveal: a single result
 * appears large in the centre, several appear small in two rows, one after another. Either way the
 * buttons come only at the end. From there the player can look closer, leave or ask for more, and
 * a successful "UseMaterial" reply puts a new show in place of this one.
 */
#include "ui/growth/draw/CardShow.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/BackpackManager.h"
#include "data/ItemTables.h"
#include "data/JsonUtil.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "ui/growth/cards/CardSprite.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/UITools.h"
#include "ui/kit/WeakTips.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kShowPriority = -302;
constexpr int kButtonPriority = kShowPriority - 1;
constexpr int kNotEnoughFragments = 1022;
constexpr int kHideGuideHole = 3;

// Counts on from 997: the glow is 998, the buttons 999, the bursts 1000 and the detail popup 1001,
// above all the rest.
enum Z { kBackdropZ = 995, kFaceZ = 997, kGlowZ, kButtonsZ, kBurstZ, kDetailZ };

constexpr float kFadeSeconds = 0.5f;
constexpr size_t kColumns = 5;
constexpr size_t kMostFaces = 2 * kColumns;
// One height for each row of five. A larger `kMostFaces` needs more heights here, or the row index
// would run past the end.
constexpr std::array<float, 2> kRowHeights{460, 245};

}  // namespace

std::vector<CardShow::MyCard> CardShow::resultsOf(const Json::Value& data) {
    std::vector<MyCard> results;
    // All cards come before all pieces, and entries that are not integers are passed over.
    for (const auto& [key, kind] : {std::pair("skills", GrowableKind::Card), {"equip", GrowableKind::Equip}}) {
        for (const Json::Value& number : JsonUtil::elements(JsonUtil::member(data, key))) {
            if (number.isInt()) results.push_back({number.asInt(), kind});
        }
    }
    return results;
}

CardShow* CardShow::present(Node& parent, int z, const Json::Value& data, const std::string& fragmentId) {
    CardShow* show = create();
    // Created before the earlier show is closed, so if the layout fails to load, that one stays on
    // the screen.
    if (!show) return nullptr;
    if (auto* earlier = parent.childByTag<CardShow>(kTag)) earlier->close();
    show->setCardVector(resultsOf(data));
    // The dark layer is a sibling of the show and not its child, so it does not go with it;
    // `close` has to remove it too.
    show->setTempLayer(parent.addChild(ColorLayer::create({0, 0, 0, 200}), z, kBlackLayerTag));
    parent.addChild(show, z, kTag);
    // Must come before `addCard`, which shows the buttons at once when there are no results, and
    // these depend on the type.
    show->setTypeInfo(static_cast<DrawType>(JsonUtil::getIntValue(data, "type")), fragmentId);
    show->addCard();
    return show;
}

CardShow::CardShow() {
    setTouchPriority(kShowPriority);
    setTouchEnabled(true);
}

CardShow::~CardShow() = default;

bool CardShow::init() {
    // Through the black layer alone, the words of the window below would compete with the title and the buttons.
    addChild(ColorLayer::create(Color::hex(0x120f26, 205)));
    layout_ = UITools::addLayout(this, "CardShow.json", kButtonPriority, kButtonsZ);
    if (!layout_) return false;
    layout_->onTap("btn_look", [this] { look(); });
    layout_->onTap("btn_back", [this] { goBack(); });
    layout_->onTap("btn_again", [this] { again(); });
    KASound::playEffectSound("UI_5");
    if (inDrawGuide()) postNotification("RemoveOrHideOrShow", kHideGuideHole);
    return true;
}

void CardShow::onEnter() {
    Layer::onEnter();
    observeOnStage("UseMaterial", [this](const ResponseData& reply) { NetWorkCallBack(reply); });
}

void CardShow::onTouchEnded(const Touch&) {
    logLine("This is a shielding layer!!");
}

void CardShow::setTypeInfo(DrawType type, std::string fragmentId) {
    type_ = type;
    fragmentId_ = std::move(fragmentId);
    if (type != DrawType::Fragment) return;
    layout_->setPicture("title", "hechengchenggong_wb001.png");
    if (auto* button = layout_->find<ui::Button>("btn_again")) button->setIcon("jixuhecheng_swb001.png");
}

void CardShow::addCard() {
    // Done before counting: if three are reported and only one is owned, that one gets the large
    // reveal. If none is left, the buttons still appear, so the player can leave.
    std::erase_if(results_, [](const MyCard& result) { return !ownedGrowable(result.kind, result.id); });
    if (results_.empty()) {
        addMenuItem();
    } else if (results_.size() == 1) {
        revealOne();
    } else {
        revealMany();
    }
}

CardSprite* CardShow::addFace(const MyCard& result, Vec2 position) {
    CardSprite* face = addChildAt(CardSprite::createWithCardID(result.id, result.kind), position, kFaceZ);
    face->SetTouchEnabled(false);
    face->SetBossVisible(false);
    // Starts transparent and deaf to touches; the reveals fade it in, and only the rows make it
    // tappable, at their end.
    face->setOpacity(0);
    faces_.emplace_back(face);
    return face;
}

// Beside the face and not on it, where it would be as transparent as the face still is.
void CardShow::playEffect(std::string_view name, const Node& face, int z, float scale, float framesPerSecond) {
    // The effect follows the size of the face: in the rows, a scale of 2 on a face at 0.5 plays at
    // 1.
    addChildAt(EffectManager::getInstance().getAnimEffect(name, 1, scale * face.scaleX(), 0, framesPerSecond),
               face.position(), z);
}

void CardShow::revealOne() {
    CardSprite* face = addFace(results_.front(), size().centre());
    playEffect("choukatexiao_11", *face, kGlowZ);
    const auto glow = [this, face] { playEffect("choukatexiao_12", *face, kGlowZ); };
    const auto finish = [this, face] {
        playEffect("chouketexiao_2", *face, kBurstZ);
        face->SetBossVisible(true);
        addBackdrop();
        addMenuItem();
    };
    // Half a second of waiting and half a second of fading, so the burst and the buttons come
    // after about one second.
    face->run(act::sequence({act::after(0.5f, glow), act::fadeIn(kFadeSeconds), act::call(finish)}));
}

void CardShow::addBackdrop() {
    for (const auto& [picture, degreesASecond] : {std::pair("cardshow_bg2.png", -90.0f), {"cardshow_bg1.png", 90.0f}}) {
        Node* rays = addChildAt(ui::ImageView::create(picture), size().centre(), kBackdropZ);
        rays->setOpacity(0);
        // Two actions at once, since a turn without end could not be followed by anything in a
        // sequence. At 90 degrees a second each picture takes four seconds to go round, in
        // opposite directions.
        rays->run(act::fadeIn(kFadeSeconds));
        rays->run(act::forever(act::rotateBy(1, degreesASecond)));
    }
}

void CardShow::revealMany() {
    constexpr float kPitch = 163;
    // Results beyond the tenth get no face.
    for (size_t i = 0; i < std::min(results_.size(), kMostFaces); ++i) {
        const float y = kRowHeights[i / kColumns];
        if (i % kColumns == 0) addChildAt(ui::ImageView::create("jinengbc_4.png"), {width() / 2, y - 10}, kBackdropZ);
        // Columns run from -2 to 2 around the middle, so the first stands 326 left of it. A row
        // that is not full keeps this grid: with seven results, the second row holds two at its
        // left.
        const float column = static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f;
        CardSprite* face = addFace(results_[i], {width() / 2 + column * kPitch, y});
        face->setScale(0.5f);
        face->setIndex(results_[i].id);
        face->setTouchPriority(kButtonPriority);
        // The callback holds its own copy of the result.
        face->SetCallBack([this, result = results_[i]](CardSprite*) { chakanCard(result); });
    }
    showWithIndex(0);
}

void CardShow::showWithIndex(size_t index) {
    constexpr float kSecondsApart = 0.3f;
    constexpr float kFramesPerSecond = 24;
    // Ends the chain after the last face.
    if (index >= faces_.size()) return;
    CardSprite* face = faces_[index];
    playEffect("choukatexiao_11", *face, kGlowZ, 2, kFramesPerSecond);
    const auto turnOver = [this, face, index] {
        // Each face starts the next one 0.3 seconds after itself, while it is still about to fade
        // in. With ten faces the last starts at about 2.7 seconds and is done at about 3.5.
        showWithIndex(index + 1);
        playEffect("choukatexiao_12", *face, kGlowZ, 2, kFramesPerSecond);
        face->SetBossVisible(true);
    };
    const auto finish = [this] {
        addMenuItem();
        for (const auto& shown : faces_) {
            playEffect("chouketexiao_2", *shown, kBurstZ);
            // Not before the last face is done, so no detail popup can open in the middle of the
            // reveal.
            shown->SetTouchEnabled(true);
        }
    };
    const bool last = index + 1 == faces_.size();
    face->run(act::sequence(
        {act::after(kSecondsApart, turnOver), act::fadeIn(kFadeSeconds), last ? act::call(finish) : nullptr}));
}

void CardShow::addMenuItem() {
    layout_->show("buttons");
    // With several results the faces themselves are tapped instead.
    layout_->show("btn_look", results_.size() == 1);
    // Relies on the order of the enum. The type comes from the reply as a bare number, and one
    // outside this range just gets no button.
    layout_->show("btn_again", type_ >= DrawType::Coin && type_ <= DrawType::Fragment);
    passDrawGuide();
}

void CardShow::goBack() {
    passDrawGuide();
    KASound::PlayCancleBtnSound();
    close();
}

void CardShow::again() {
    KASound::PlayOtherBtnSound();
    if (type_ != DrawType::Fragment) return requestDrawAgain(type_);
    const FragmentDescribe* fragment = FragmentDescLib::getFragmentDescById(fragmentId_);
    if (!fragment) return;
    // Checked here so that a request is sent only when there are enough: with 30 needed and 29
    // held, the player gets a tip instead.
    if (BackpackManager::getInstance().getItemNumber(fragmentId_) < fragment->num)
        return WeakTipEnum::showPromptWithRetCode(kNotEnoughFragments);
    KAAction::SendUsedItem(fragmentId_, 0);
}

void CardShow::look() {
    KASound::PlayOtherBtnSound();
    // Opened under the parent, because the show closes right after and would take a popup of its
    // own with it.
    if (!results_.empty()) DetailInfo::open(parent(), kDetailZ, results_[0].kind, results_[0].id, DetailMode::View);
    close();
}

void CardShow::chakanCard(const MyCard& result) {
    // Opened on the show itself, which stays, so closing the popup leads back to the rows.
    DetailInfo::open(this, kDetailZ, result.kind, result.id, DetailMode::View);
}

void CardShow::NetWorkCallBack(const ResponseData& reply) {
    // After a failure the present results and buttons stay as they are.
    if (!reply.ok()) return;
    present(*parent(), zOrder(), reply.data, fragmentId_);
    close();
}

void CardShow::close() {
    if (blackLayer_) blackLayer_->removeFromParent();
    removeFromParent();
}

}  // namespace kx
