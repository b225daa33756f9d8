/*
 * Leads the player from the search for an opponent to the fight. BeginMatchEnemy starts the reel
 * and, after a pause, asks the server; onMatched stores the fighters and passes the opponent's
 * profession to the reel, and the reel's "RefreshMatchInfo" moves the page to Matched. From there
 * the player gives up, pays for another search or applies for the fight, whose "PveEnter" reply
 * starts the intro. state_ decides which panels and buttons are offered, and enterState is the one
 * place that changes it.
 */
#include "ui/missions/ladder/LadderLayer.h"

#include <fmt/format.h>

#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "core/util/TimeManager.h"
#include "data/JsonUtil.h"
#include "data/RewardTables.h"
#include "data/SysConfig.h"
#include "data/TextManager.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/RichLabel.h"
#include "ui/missions/arena/Versus.h"
#include "ui/missions/ladder/LadderAnimations.h"
#include "ui/missions/ladder/LadderLists.h"
#include "ui/missions/rankings/RankingList.h"

namespace kx {
namespace {

constexpr int kLadderMode = 6;
constexpr int kReportPriority = -202;
constexpr int kListWindowZ = 21;
constexpr int kIntroZ = 2500;
/// How long the reel spins before the server is asked.
constexpr float kSearchSeconds = 2;

// The kinds 1 to 4 do not follow the order of the texts: kind 2 takes tiantiDesc_11 and kind 3
// takes tiantiDesc_10. Another kind gives an empty text.
std::string reportText(const LadderRecord& record) {
    constexpr int kTextOfKind[] = {9, 11, 10, 12};
    if (record.kind < 1 || record.kind > std::ssize(kTextOfKind)) return {};
    return tr(fmt::format("tiantiDesc.tiantiDesc_{}", kTextOfKind[record.kind - 1]),
              {{"duifang", record.name}, {"num", record.number}});
}

// The opponent is the fighter with gid 2 and may come first or second. The result is a reference,
// so it has to be used before the fighters are replaced.
const Json::Value& opponentAmong(const Json::Value& fighters) {
    const Json::Value& first = JsonUtil::element(fighters, 0);
    return JsonUtil::getIntValue(first, "gid") == 2 ? first : JsonUtil::element(fighters, 1);
}

std::string withChangePrice(const char* key) {
    return tr(key, {{"num", SysConfig::tiantiChange}});
}

}  // namespace

bool LadderLayer::init() {
    if (!UITemplat::init() || !loadContent("UILadderLayer.json")) return false;
    // The buttons must exist before RefreshRecoverTimes, which ends in RefreshBtnStatus and looks
    // them up by name. The observers are in place before the rank is requested, so its reply finds
    // them.
    InitBtnInfo();
    RefreshSelfInfo();
    RefreshRecoverTimes();
    addReports();
    observeReplies();
    KAAction::GetPlayerLadderRanker();
    scheduleUpdate();
    return true;
}

void LadderLayer::InitBtnInfo() {
    const auto add = [this](const char* parent, const char* name, const char* title, KAButtonType type, Vec2 place,
                            std::function<void()> action) {
        addButton(content()->find(parent), name, title, type, place, withButtonSound(std::move(action)));
    };
    add("LADDER_LeftBk", "RankerBtn", "chakanpaiming_wb001.png", KAButtonType::Plain, {-120, 0}, [this] {
        RankingList::open(RankingList::RankType::Ladder);
        removeFromParent();
    });
    add("LADDER_LeftBk", "RewardBtn", "chakanjiangli_wb001.png", KAButtonType::Plain, {120, 0}, [this] {
        // The buttons go dead only if the list did open, because it is the closing of a list that
        // brings them back, through "RefreshLadderBtnInfo".
        if (windowHost()->addChild(LadderRewardLayer::create(), kListWindowZ)) SetAllBtnDisabled();
    });
    add("Panel_Match", "MatchBtn", "pipeiduishou_wb001.png", KAButtonType::Gold, {200, 55},
        [this] { BeginMatchEnemy(false); });
    add("Panel_Enemy_Detail", "GiveUpBtn", "fangqi_wb001.png", KAButtonType::SmallPlain, {75, 40}, [this] {
        askWithin(*this, tr("tiantiDesc.tiantiDesc_15"), "SureGiveUpBtn", [this] { enterState(State::Idle); });
    });
    add("Panel_Enemy_Detail", "ChangeBtn", "genhuan_wb001.png", KAButtonType::SmallPlain, {200, 40}, [this] {
        askWithin(*this, withChangePrice("tiantiDesc.tiantiDesc_16"), "SureChangeBtn", [this] { changeOpponent(); });
    });
    add("Panel_Enemy_Detail", "ChallengeBtn", "tiaozhan_wb001.png", KAButtonType::SmallGold, {325, 40},
        [] { KAAction::SendApplyEnterFight(kLadderMode, -1, -1, 0); });
    content()->setText("changePrice", withChangePrice("tiantiDesc.tiantiDesc_20"));
}

void LadderLayer::addReports() {
    ui::TableView* table = addRowTable(
        *content(), kReportPriority, [] { return static_cast<int>(currentRole().ladderRecords.size()); },
        [](ui::Widget& row, int index) {
            const auto& records = currentRole().ladderRecords;
            // Reading past the first record from the back would be undefined, so a row that has no
            // record any more stays as it is.
            if (index >= std::ssize(records)) return;
            // The last record comes first: of three, row 0 shows records[2].
            row.addChildAt(RichLabel::getPlayerRichLabel(reportText(records.rbegin()[index]), 0xFFFFFF, 18), {6, 26});
        });
    const auto reload = [this, table] {
        table->reload();
        content()->show("noReports", table->cellCount() == 0);
    };
    reload();
    observe("LadderRecord", reload);
}

void LadderLayer::observeReplies() {
    observe("LadderTimes", [this] { RefreshRecoverTimes(); });
    observe("RefreshMatchInfo", [this] { enterState(State::Matched); });
    observe("RefreshLadderBtnInfo", [this] { RefreshBtnStatus(); });
    observe("MatchingLadder", [this](const ResponseData& reply) { onMatched(reply); });
    observe("GetLadderRank", [this](const ResponseData& reply) {
        if (reply.ok()) RefreshSelfInfo();
    });
    observe("GetLadderList", [this](const ResponseData& reply) {
        // The reply may arrive after the page has left the stage, and then no list is opened.
        if (!reply.ok() || !isOnStage()) return;
        LadderRankerLayer* rankers = windowHost()->addChild(LadderRankerLayer::create(), kListWindowZ);
        if (!rankers) return;
        rankers->setInfor(reply);
        SetAllBtnDisabled();
    });
    observe("PveEnter", [this](const ResponseData& reply) {
        // A reply that comes while no opponent is waiting must not start the intro, as fighters_
        // would not belong to it.
        if (!reply.ok() || state_ != State::Matched) return;
        currentRole().reopenLadder = true;
        addChild(LadderAnimation::create(), kIntroZ)->setInfo(fighters_);
    });
}

void LadderLayer::update(float) {
    const int seconds = secondsUntil(currentRole().ladderNextTime);
    content()->show("LADDER_TIMES", seconds > 0);
    if (seconds <= 0) return;
    // 3725 seconds read 01:02:05. Only the opening bracket stands here, so a closing one has to be
    // part of the text.
    content()->setText("LADDER_TIMES", fmt::format("({:02}:{:02}:{:02}{}", seconds / 3600, seconds % 3600 / 60,
                                                   seconds % 60, tr("tiantiDesc.tiantiDesc_7")));
}

void LadderLayer::RefreshSelfInfo() {
    const RoleProfile& role = currentRole();
    const int grade = TianTiDescLib::GetGrow(role.ladderScore);
    content()->setText("LD_SelfName", role.roleName);
    content()->setNumber("LD_Score_Value", role.ladderScore);
    content()->setText("LD_Group_Value", tr(fmt::format("tianti.tianti_{}", grade)));
    content()->setNumber("LD_Rank_Value", role.ladderRank);
    content()->setNumber("LD_Wincontinue_Value", role.ladderWinStreak);
    // A grade without a badge leaves the present picture in place.
    if (const auto badge = fmt::format("tianti_tb00{}.png", grade); FrameCache::instance().find(badge))
        content()->setPicture("gradeBadge", badge);
}

void LadderLayer::RefreshEnemyInfo() {
    const Json::Value& opponent = opponentAmong(fighters_);
    content()->setText("RD_SelfName", JsonUtil::getStringValue(opponent, "n"));
    for (const auto& [label, key] : {std::pair{"RL_Level_Value", "l"},
                                     {"RL_Score_Value", "lad"},
                                     {"RL_Ranker_Value", "lr"},
                                     {"RL_Fight_Value", "s"}})
        content()->setNumber(label, JsonUtil::getIntValue(opponent, key));
    const LadderPortrait portrait = ladderPortrait(JsonUtil::getIntValue(opponent, "t"));
    // An unknown profession likewise leaves the figure and its scale untouched.
    if (portrait.picture.empty()) return;
    content()->setPicture("RL_Half_Body", portrait.picture);
    content()->find("RL_Half_Body")->setScale(portrait.scale);
}

void LadderLayer::RefreshRecoverTimes() {
    content()->setNumber("LADDER_LEFT_TIMES", currentRole().ladderChallenges);
    // The match button depends on the number of challenges left, so it has to follow each change
    // of that number.
    RefreshBtnStatus();
}

// Derives the panels and buttons from state_ and the challenges alone, so it can be called at any
// time and also undoes SetAllBtnDisabled. While matching, the search panel stays with its button
// off, and neither the idle picture nor the opponent is shown.
void LadderLayer::RefreshBtnStatus() {
    content()->show("Panel_Match", state_ != State::Matched);
    content()->enable("MatchBtn", state_ == State::Idle && currentRole().ladderChallenges != 0);
    content()->show("RD_HalfStatus", state_ == State::Idle);
    content()->show("Panel_Enemy_Detail", state_ == State::Matched);
    for (const char* name : {"RankerBtn", "RewardBtn"}) content()->find(name)->setTouchable(true);
}

void LadderLayer::SetAllBtnDisabled() {
    // Hiding the panel puts its three buttons out of reach together; RefreshBtnStatus shows it
    // again if an opponent is still waiting.
    content()->hide("Panel_Enemy_Detail");
    for (const char* name : {"MatchBtn", "RankerBtn", "RewardBtn"}) content()->find(name)->setTouchable(false);
}

void LadderLayer::enterState(State state) {
    // reel_ is cleared before the removal, so that onMatched cannot reach a reel that is gone.
    if (reel_) std::exchange(reel_, nullptr)->removeFromParent();
    state_ = state;
    RefreshBtnStatus();
    if (state == State::Matched) RefreshEnemyInfo();
}

void LadderLayer::BeginMatchEnemy(bool paid) {
    // Must come before the new reel is stored, since enterState removes whatever reel_ holds.
    enterState(State::Matching);
    reel_ = addChild(LadderMatchAni::create(), kIntroZ);
    scheduleOnce("match", kSearchSeconds, [paid] { KAAction::MatchingLadder(paid); });
}

void LadderLayer::changeOpponent() {
    // Having exactly the price is enough. Nothing is deducted here: the request only carries the
    // paid flag.
    if (currentRole().diamonds < SysConfig::tiantiChange)
        return offerWithin(*this, tr("prompt.P47"), DialogType::Recharge);
    BeginMatchEnemy(true);
}

void LadderLayer::onMatched(const ResponseData& reply) {
    if (!reply.ok()) return enterState(State::Idle);
    // Stored before the reel is told, because a profession without a figure makes the reel post
    // "RefreshMatchInfo" from within setInfor, and RefreshEnemyInfo reads fighters_.
    fighters_ = JsonUtil::member(reply.data, "array");
    if (reel_) reel_->setInfor(true, JsonUtil::getIntValue(opponentAmong(fighters_), "t"));
}

void LadderLayer::closeLayer() {
    if (state_ != State::Matched) return UITemplat::closeLayer();
    // Confirming runs the close action directly; closeLayer would ask again, as the state is still
    // Matched.
    askWithin(*this, tr("tiantiDesc.tiantiDesc_15"), "SureCloseBtn", [this] { runCloseAction(); });
}

}  // namespace kx
