/*
 * Runs two shows that are driven by time. The reel moves in update: it gathers speed until
 * setInfor names the opponent, then brakes, swings back and ends in StopMatchAni, whose
 * notification tells the ladder page to go on. The intro is a chain in which one step schedules
 * the next: setInfo slides the fighters in, showVS stamps the letters, showEff plays the effect,
 * endEff sends everything off and overAnimation enters the battle. Both shows look up professions
 * through heroOf, which gives null outside the table.
 */
#include "ui/missions/ladder/LadderAnimations.h"

#include <fmt/format.h>

#include "data/JsonUtil.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "ui/missions/arena/Versus.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

struct Hero {
    const char* name;
    float panelScale;
};
// Indexed by profession - 1. The pictures reel0 to reel2 in the layout must keep the same order,
// since setInfor picks them by the same index.
constexpr Hero kHeroes[] = {{"zulfir", 0.8f}, {"rhovanmir", 0.62f}, {"calder", 0.72f}};

const Hero* heroOf(int profession) {
    return profession >= 1 && profession <= std::ssize(kHeroes) ? &kHeroes[profession - 1] : nullptr;
}

// The reel, measured from the foot of its window. Speeds are in steps a tick.
constexpr float kPitch = 260;
constexpr float kStep = 20;
constexpr float kTickSeconds = 1.f / 60;
constexpr float kAcceleration = 0.03f;
constexpr float kTopSpeed = 4;
constexpr float kSwingBack = 2.f / 7200;

enum IntroTag { kV = 111, kVShadow = 222, kS = 333, kSShadow = 444, kOwnFighter = 555, kOtherFighter = 666 };

}  // namespace

LadderPortrait ladderPortrait(int profession) {
    const Hero* hero = heroOf(profession);
    return hero ? LadderPortrait{fmt::format("pics/bsx/{}-bsx.png", hero->name), hero->panelScale} : LadderPortrait{};
}

bool LadderMatchAni::init() {
    ui::Layout* root = addChild(UITools::loadLayout("UILadderReel.json"));
    if (!root) return false;
    for (int index = 0; Node * &picture : pictures_) picture = root->find(fmt::format("reel{}", index++));
    root->play("search");
    setZOrder(1200);
    scheduleUpdate();
    return true;
}

void LadderMatchAni::update(float elapsedSeconds) {
    if ((elapsed_ += elapsedSeconds) <= kTickSeconds) return;
    elapsed_ = 0;
    // The first tick that finds the reel running backwards starts the swing. The next one brings
    // bounces_ to 2, which permits the stop below and also guarantees that opponent_ is set there.
    if (opponent_ && speed_ < 0 && ++bounces_ == 1) SetBoundleBackAni();
    // From a speed of 1, the top speed of 4 is reached after 100 ticks of 0.03.
    speed_ = std::min(speed_ + (opponent_ ? deceleration_ : kAcceleration), kTopSpeed);
    for (Node* picture : pictures_) {
        const float y = picture->y() - kStep * speed_;
        // Three pictures at a pitch of 260 cover the range from -260 to 520, so one that drops out
        // at the foot comes in again at the top.
        picture->setY(y < -kPitch ? 2 * kPitch : y);
    }
    if (bounces_ >= 2 && opponent_->y() >= 0) StopMatchAni();
}

void LadderMatchAni::setInfor(bool resolved, int profession) {
    if (!resolved) return;
    // Without a figure to halt on, the reel ends at once: opponent_ is null, so all the pictures
    // are hidden.
    if (!heroOf(profession)) return StopMatchAni();
    opponent_ = pictures_[profession - 1];
    bounces_ = 0;
    // Profession 2 puts reel1 at 260, reel2 at 520 and reel0 at 780.
    for (size_t place = 0; place < pictures_.size(); ++place)
        pictures_[(profession - 1 + place) % pictures_.size()]->setY(kPitch * static_cast<float>(place + 1));
    // It comes to a halt just short of two pictures further on.
    deceleration_ = -speed_ * speed_ * kStep / (4 * kPitch);
}

// The opponent is below 0 here, so the new rate is negative as well and the pictures climb faster
// and faster. At a y of -216 it is -0.06 a tick.
void LadderMatchAni::SetBoundleBackAni() {
    deceleration_ = opponent_->y() * kSwingBack;
    speed_ += deceleration_;
}

void LadderMatchAni::StopMatchAni() {
    unscheduleUpdate();
    for (Node* picture : pictures_) picture->setVisible(picture == opponent_);
    if (opponent_) opponent_->setY(0);
    // Comes last, because LadderLayer answers by removing the reel.
    postNotification("RefreshMatchInfo");
}

void LadderAnimation::setInfo(const Json::Value& fighters) {
    constexpr int kPriority = -229;
    // As long as the slide in slideInFighter: 0.3 seconds and three shakes of 0.05.
    constexpr float kSlideSeconds = 0.45f;
    fighters_ = fighters;
    setTouchPriority(kPriority);
    setTouchEnabled(true);

    const Size screen = visibleSize();
    auto* background = addChildAt(ui::ImageView::create("tiantibc.png"), screen.centre());
    background->setSize(screen);
    background->setOpacity(0);
    background->run(act::fadeIn(0.5f));
    for (const float share : {0.3f, 0.7f})
        addChildAt(EffectManager::getInstance().getAnimEffect("scmoef1", 0), screen.at({share, 0}), 2)->setOpacity(128);
    slideInFighter(0);
    slideInFighter(1);
    run(act::after(kSlideSeconds, [this] { showVS(); }));
}

void LadderAnimation::slideInFighter(int index) {
    constexpr float kFigureHeight = 520;
    const Json::Value& fighter = JsonUtil::element(fighters_, index);
    const Hero* hero = heroOf(JsonUtil::getIntValue(fighter, "t"));
    if (!hero) return;
    const bool isOwn = JsonUtil::getIntValue(fighter, "gid") == 1;
    const float screenWidth = visibleSize().width;

    Node* side = addChild(Node::create(), 1, isOwn ? kOwnFighter : kOtherFighter);
    auto* figure = side->addChild(ui::ImageView::create(fmt::format("pics/halfbody/{}-halfbody.png", hero->name)));
    // Brings any picture to a height of 520: one of 1040 is halved. The lower bound of 1 avoids a
    // division by zero.
    const float scale = kFigureHeight / std::max(figure->height(), 1.f);
    figure->setAnchor({0.5f, 0});
    figure->setScale(isOwn ? scale : -scale, scale);
    auto* name = side->addChildAt(ui::Label::create(JsonUtil::getStringValue(fighter, "n"), 40), {0, 130});
    name->setOutline(ui::palette::kInk, 3);
    name->setOpacity(0);
    name->run(act::fadeIn(1.7f));

    // Each comes from the far side, so that the two cross.
    side->setX(isOwn ? screenWidth + kFigureHeight : -kFigureHeight);
    // The shakes of 5, -10 and 5 add up to 0, so the fighter ends exactly on its place.
    side->run(act::sequence({act::moveTo(0.3f, {screenWidth * (index == 0 ? 0.2f : 0.8f), 0}),
                             act::moveBy(0.05f, {5, 0}), act::moveBy(0.05f, {-10, 0}), act::moveBy(0.05f, {5, 0})}));
}

void LadderAnimation::showVS() {
    constexpr float kStampSeconds = 0.16f;
    const auto stamp = [this](const char* picture, IntroTag tag, Vec2 offset, bool isFace) {
        auto* letter = addChild(ui::ImageView::create(picture), isFace ? 3 : 2, tag);
        letter->setPosition(visibleSize().centre() + offset);
        letter->setScale(3);
        letter->run(act::scaleTo(kStampSeconds, 1));
        if (isFace) letter->run(act::sequence({act::delay(kStampSeconds), act::blink(0.2f, 3)}));
    };
    // A shadow lies 6 to the right of its letter and 6 below it, one layer further back.
    stamp("v_1.png", kV, {-55, 40}, true);
    stamp("v_2.png", kVShadow, {-49, 34}, false);
    stamp("s_1.png", kS, {55, -20}, true);
    stamp("s_2.png", kSShadow, {61, -26}, false);
    run(act::after(kStampSeconds, [this] { showEff(); }));
}

void LadderAnimation::showEff() {
    addChildAt(EffectManager::getInstance().getAnimEffect("vsef", 1, 4), visibleSize().centre(), 2)
        ->setCallBack([this] { endEff(); });
}

void LadderAnimation::endEff() {
    const std::pair<IntroTag, Vec2> exits[] = {{kOwnFighter, {0.5f, 1}}, {kOtherFighter, {0.5f, -1}},
                                               {kV, {0.6f, 2}},          {kVShadow, {0.6f, 2}},
                                               {kS, {-0.45f, -1}},       {kSShadow, {-0.45f, -1}}};
    for (const auto& [tag, share] : exits) {
        // A fighter without a known profession was never added, so its tag may find nothing.
        if (Node* node = childByTag(tag)) node->run(act::easeExponentialIn(act::moveTo(0.2f, visibleSize().at(share))));
    }
    run(act::after(0.5f, [this] { overAnimation(); }));
}

void LadderAnimation::overAnimation() {
    enterVersusBattle(GameType::Ladder, fighters_);
}

}  // namespace kx
