/*
 * Lists the current activities and shows the chosen one's picture with the buttons that its type
 * calls for. Taps send requests, and the replies trigger a refresh that fetches the activities
 * anew and rebuilds both the list and the buttons. Choosing the level race also requests its
 * arrivals, which are kept until the ranking window is opened with a copy of them. Both windows
 * are set up by the same modal helper, at different touch priorities.
 */
#include "ui/social/activities/ActivityLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/ActivityRules.h"
#include "core/player/PlayerManager.h"
#include "core/util/TimeManager.h"
#include "data/JsonUtil.h"
#include "data/RewardTables.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/UITools.h"
#include "ui/kit/hud/Modules.h"
#include "ui/social/rewards/GainTip.h"
#include "world/city/BaseCity.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

// Lower numbers are served first. The ranking's three values lie below all of the main window's,
// so it takes touches ahead of the window it covers. Within each window the list and buttons come
// before the layer that swallows the rest.
enum Priority {
    kScreen = -100,
    kList = -101,
    kButtons = -128,
    kRanking = -130,
    kRankingList = -131,
    kRankingButtons = -132
};
// Compared with an activity's buttonType. A value outside these three gives the activity no
// button.
enum ButtonType { kClaim = 1, kView, kClaimAndRanking };

constexpr int kLevelRace = 6;
constexpr int kRacePlaces = 10;
constexpr int kMedals = 3;

// Returns a copy, with default values when the role has no record of the activity, so callers need
// not tell the two cases apart.
ObjActivity stateOf(const ActivityDesc& activity) {
    const auto& states = currentRole().activities;
    const auto found = states.find(activity.id);
    return found == states.end() ? ObjActivity{} : found->second;
}

// Gives null when the layout cannot be loaded, and both init() methods then fail. The layer takes
// touches itself, so that they do not reach what is beneath it.
ui::Layout* openModal(Layer& layer, std::string_view layoutName, Priority swallowing, Priority buttons) {
    layer.setTouchPriority(swallowing);
    layer.setTouchEnabled(true);
    ui::Layout* root = UITools::addLayout(&layer, layoutName, buttons);
    if (root) {
        root->onTap("close", [&layer] {
            KASound::PlayCancleBtnSound();
            layer.removeFromParent();
        });
    }
    return root;
}

}  // namespace

bool ActRankListLayer::init() {
    ui::Layout* root = openModal(*this, "UIActivityRanking.json", kRanking, kRankingButtons);
    if (!root) return false;
    const ui::TableSource source{
        {645, 55}, [] { return kRacePlaces; }, [this](ui::TableCell* cell, int index) { fillRow(*cell, index); }};
    root->addChildAt(ui::TableView::create({645, 370}, source), {158, 88})->setTouchPriority(kRankingList);
    return true;
}

void ActRankListLayer::fillRow(Node& cell, int index) const {
    ui::Layout* row = cell.addChildAt(UITools::loadLayout("UIActivityRankRow.json"), {});
    if (!row) return;
    // Indexes 0 to 2 use the pictures numbered 1 to 3; index 3 is the first to get a drawn number,
    // 4.
    if (index < kMedals) {
        row->setPicture("medal", fmt::format("noicon{}_image.png", index + 1));
    } else {
        row->addChildAt(EffectManager::getImageNumber(index + 1, "hits1-%c.png"), {65, 28})->setScale(0.7f);
    }
    // With 4 arrivals, rows 0 to 3 are filled in and rows 4 to 9 are marked vacant. The return
    // below keeps those from reading past the end.
    row->show("vacant", index >= std::ssize(arrivals_));
    if (index >= std::ssize(arrivals_)) return;
    row->setText("name", arrivals_[index].name);
    row->setText("time", TimeManager::formatDate(arrivals_[index].time, "YYYY/MM/DD HH:NN:SS"));
}

bool ActivityLayer::init() {
    constexpr int kWindowZ = 13;
    setZOrder(kWindowZ);
    root_ = openModal(*this, "UIActivities.json", kScreen, kButtons);
    if (!root_) return false;
    if (BaseCity* city = currentCity()) city->setTargetNpc(nullptr, false);

    const ui::TableSource source{{370, 85},
                                 [this] { return static_cast<int>(activities_.size()); },
                                 [this](ui::TableCell* cell, int index) { fillRow(*cell, index); }};
    list_ = root_->addChildAt(ui::TableView::create({370, 500}, source), {40, 42});
    list_->setTouchPriority(kList);
    list_->onCellTapped([this](ui::TableCell* cell) { select(cell->index()); });
    refresh();
    return true;
}

void ActivityLayer::onEnter() {
    Layer::onEnter();
    observeOnStage("GetActivityLevelList", [this](const ResponseData& reply) { readRace(reply); });
    observeOnStage("ActivityClicked", [this] { refresh(); });
    observeOnStage("GetActivityReward", [this](const ResponseData& reply) {
        // A refused claim changes nothing here, and the gain tip is raised only for a reward that
        // was granted.
        if (!reply.ok()) return;
        refresh();
        raiseGainTip();
    });
}

// Decides both the dot in the list and whether the claim button is enabled, so the two agree.
bool ActivityLayer::getButtonTouch(const ActivityDesc& activity) {
    return isActivityDue(activity, stateOf(activity).step, currentRole());
}

void ActivityLayer::refresh() {
    PlayerManager& player = PlayerManager::sharedManager();
    player.makeData();
    activities_ = player.activityDescs;
    // The new list may be shorter: a selection of 4 among 3 activities falls back to 0. This has
    // to come before the list and buttons are rebuilt, as both use selected_.
    if (selected_ >= std::ssize(activities_)) selected_ = 0;
    list_->reload();
    rebuildButtons();
}

void ActivityLayer::fillRow(Node& cell, int index) const {
    ui::Layout* row = cell.addChildAt(UITools::loadLayout("UIActivityRow.json"), {});
    if (!row) return;
    const ActivityDesc& activity = *activities_[index];
    const bool chosen = index == selected_;
    row->setName(fmt::format("activity:{}", activity.id));
    row->setPicture("back", chosen ? "huodong_bt001_s.png" : "huodong_bt001.png");
    row->setPicture("title", chosen ? activity.titleSelectPic : activity.titlePic);
    // The first row never wears the mark. The window opens with that row selected, without
    // select() having reported a click for it.
    row->show("new", stateOf(activity).flag == 0 && index > 0);
    row->show("dot", getButtonTouch(activity));
}

void ActivityLayer::select(int index) {
    KASound::PlayOtherBtnSound();
    const ActivityDesc& activity = *activities_[index];
    if (activity.id == kLevelRace) KAAction::sendActivityRank();
    // Reported only while the flag is 0. The mark goes when a later refresh finds the flag
    // changed, not at the tap itself.
    if (stateOf(activity).flag == 0) KAAction::sendActivityClicked(activity.id);
    selected_ = index;
    refresh();
}

void ActivityLayer::rebuildButtons() {
    constexpr Vec2 kFirst{420, 46};
    constexpr Vec2 kSecond{280, 46};
    constexpr float kSecondRowRise = 20;
    constexpr int kRaisedRow = 1;
    ui::Widget* panel = root_->find("buttons");
    if (!panel) return;
    panel->removeAllChildren();
    root_->show("picture", !activities_.empty());
    // With no activities selected_ is still 0, so this return must come before the list is
    // indexed.
    if (activities_.empty()) return;

    const ActivityDesc& activity = *activities_[selected_];
    root_->setPicture("picture", activity.rightPic);
    if (activity.buttonType == kView) {
        addButton(panel, "view", "chakany_wb001.png", KAButtonType::SmallGold, kFirst, [this] {
            removeFromParent();
            openWindow(HudWindow::LoginRewards);
        });
    } else if (activity.buttonType == kClaim || activity.buttonType == kClaimAndRanking) {
        // The offset goes by position in the list, not by activity: whatever stands second has its
        // claim button at y 66 instead of 46.
        const Vec2 place = selected_ == kRaisedRow ? kFirst + Vec2{0, kSecondRowRise} : kFirst;
        // The id is copied, so the handler does not depend on the descriptor after a refresh.
        addButton(panel, "claim", "lingqu_swb001.png", KAButtonType::SmallGold, place, [id = activity.id] {
            KAAction::sendActivityReward(id);
        })->setEnabled(getButtonTouch(activity));
    }
    if (activity.buttonType == kClaimAndRanking) {
        addButton(panel, "ranking", "paiming_wb001.png", KAButtonType::SmallPlain, kSecond,
                  [this] { addChild(ActRankListLayer::create(race_), 100); });
    }
}

void ActivityLayer::readRace(const ResponseData& reply) {
    // A failed reply keeps the arrivals of the last good one; a good reply replaces them all.
    if (!reply.ok()) return;
    race_.clear();
    for (const Json::Value& entry : JsonUtil::elements(reply.data, "array")) {
        race_.push_back({JsonUtil::getStringValue(entry, "n"), JsonUtil::getIntValue(entry, "t")});
    }
}

}  // namespace kx
