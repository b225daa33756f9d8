/*
 * Applies a "sync" object to the role and to the backpack and card managers by walking a table of
 * rules. `applySync` goes through the table from top to bottom, whatever the order of the keys in
 * the object. A rule first applies its present keys one by one and then runs its follow-up steps
 * once, so that several related fields lead to one notification. The steps are plain functions, or
 * are made by the small factories here that wrap a notification name, a prompt code or a manager's
 * method.
 */
#include "core/net/ReplySync.h"

#include <functional>
#include <optional>

#include "core/net/SyncHandlers.h"
#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "core/player/PlayerManager.h"
#include "core/player/RoleFields.h"
#include "data/JsonUtil.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

using namespace SyncHandlers;
using Step = std::function<void(const Change&)>;

/// `apply` runs for each of the keys that is present; then, if any was, each step of `then` runs once.
struct Rule {
    // Keys are applied in this order, not the object's. If only "ow" and "f" of the friend rule
    // are present, `store` runs twice and "FriendHasChange" is posted once.
    std::vector<std::string_view> keys;
    Step apply;
    std::vector<Step> then = {};
};

// The key itself selects the field, so one function serves every rule that merely keeps a value.
void store(const Change& change) {
    RoleFields::read(change.role, change.key, change.value);
}

// Captures the view and not a copy of the text. The table lives as long as the program, so the
// name must too; a string literal does.
Step post(std::string_view name) {
    return [name](const Change&) { postNotification(name); };
}

// Shows its prompt directly, without asking `showsErrorToast`, because here the code announces a
// change and not a failed request.
Step toast(int prompt) {
    return [prompt](const Change&) { WeakTipEnum::showPromptWithRetCode(prompt); };
}

// Used for "JinAdvanced", which is also the name that an action's own reply is posted under, so
// its observers can be called for either reason.
Step postReply(std::string_view name) {
    return [name](const Change&) { postSuccess(name); };
}

// The manager is deduced from the method, and its instance is fetched at each call, not when the
// table is built. The method gets the key's value alone, without the role or the rest of the sync.
template <class Manager>
Step handTo(void (Manager::*take)(const Json::Value&)) {
    return [take](const Change& change) { (Manager::getInstance().*take)(change.value); };
}

// Several rules share this step, and it runs once for each of them that had a key, so one sync may
// refresh the dots more than once.
void refreshRewardDots(const Change&) {
    PlayerManager::sharedManager().resetMainIconTip();
}

void refreshActivityDot(const Change&) {
    PlayerManager::sharedManager().resetActivityTip();
}

void refreshEquipHints(const Change&) {
    BackpackManager::getInstance().updateBetterEquip();
}

void refreshCardHints(const Change&) {
    CardManager::getInstance().updateBetterCard();
}

/// The order matters: observers see the keys above theirs applied and those below not yet, and the first currency
/// takes the one gain toast.
std::vector<Rule> makeRules() {
    using Role = RoleProfile;
    using Bag = BackpackManager;
    // Keep these orders when adding a rule. "act" passes three rules: it is stored, then given to
    // `tasks`, then to `resortTasks`, which stands below every rule that feeds `tasks`. The lists
    // "ma", "eqs" and "ss" are handed over before the add, remove and change keys of the same
    // managers, so a sync with both ends with the changes. Hint refreshes are follow-up steps, so
    // they run after their own rule's keys are applied.
    constexpr bool kOnlyChanges = true;
    return {
        {{"ofl"}, store},
        {{"el"}, store, {showWeapon}},
        {{"pvit", "fre", "sb", "ns", "ps", "pssec"}, store},
        {{"act"}, store, {refreshActivityDot}},
        {{"psth"}, store},
        {{"psChange"}, storyProgress, {post("isWuqiUp")}},
        {{"pssecChange"}, trialProgress, {post("shilianshengyucishu")}},
        {{"psthChange"}, sealProgress, {post("fengyinshegnyucishu")}},
        {{"cbc"}, store},
        {{"dlw"}, ladderWinStreak},
        {{"lad"}, ladderScore},
        {{"lac"}, store, {post("LadderTimes")}},
        {{"lr"}, ladderRank},
        {{"lnt"}, store},
        {{"lar"}, ladderRecords},
        {{"ow", "g", "f", "w"}, store, {post("FriendHasChange")}},
        {{"rbc"}, store},
        {{"ecc"}, store, {post("exchangeTimes")}},
        {{"pr"}, Currency{&Role::stamina, 65}},
        {{"chart", "cc"}, store},
        {{"ka"}, Currency{&Role::prestige, 67}},
        {{"ir"}, store, {refreshRewardDots}},
        {{"dw", "lf", "sg", "ts", "ff", "cld", "fty", "ftw"}, store},
        {{"rank"}, store, {refreshCardHints, post("roleJinjieOK"), post("isWuqiUp")}},
        {{"rs", "ms"}, store},
        {{"magicStoneChange"}, magicStones, {post("magicStoneChange")}},
        {{"ld"}, store},
        {{"oet"}, store, {refreshRewardDots}},
        {{"st"}, serverClock},
        {{"ijos"}, store, {showSpirit}},
        {{"c"}, Currency{&Role::gold, 46, kOnlyChanges}},
        {{"bla", "fri"}, store},
        {{"dq", "dqc", "dqbc"}, store, {post("BuyCount")}},
        {{"nbt", "swet", "nst", "sc"}, store},
        {{"ea"}, store, {refreshEquipHints, post("equipChange")}},
        {{"fi"}, store, {toast(95), showSuit}},
        {{"fh", "vitf"}, store},
        {{"earrayChange"}, wornEquips, {refreshEquipHints, post("equipChange")}},
        {{"timeList"}, expiredClocks},
        {{"su"}, store, {refreshCardHints}},
        {{"at6"}, activitySix},
        {{"ma"}, handTo(&Bag::initItemsWithJson)},
        {{"eqs"}, handTo(&Bag::initEquipWithJson)},
        {{"m"}, Currency{&Role::diamonds, 63}},
        {{"epl"}, Currency{&Role::eplPoints, 64, kOnlyChanges}},
        {{"eb"}, store},
        {{"ss"}, handTo(&CardManager::initWithJson)},
        {{"ac"}, store},
        {{"fcf"}, store, {post("UpextraMoney")}},
        {{"rgm"}, store},
        {{"va"}, store, {post("updateVipWardState"), refreshRewardDots}},
        {{"fr"}, store},
        {{"pfr"}, freeStamina},
        {{"jeb", "sl"}, store},
        {{"e"}, experience},
        {{"sw"}, fightValue},
        {{"jd"}, store},
        {{"ja"}, store, {showSpirit, postReply("JinAdvanced")}},
        {{"dc", "ndt"}, store},
        {{"vipl"}, store, {refreshRewardDots}},
        {{"vet"}, store},
        {{"ve"}, store, {post("updateVip")}},
        {{"mailInfoChange"}, newMails},
        {{"mailChange"}, changedMails, {post("MAILNEEDUPDATE")}},
        {{"je"}, store},
        {{"modularChange"}, modules},
        {{"pri", "fe"}, tasks},
        {{"dai"}, tasks, {toast(100), post("MissionDailyReceive")}},
        {{"ga", "vit", "act", "dyn"}, tasks},
        {{"pri", "fe", "ga", "vit", "act", "dyn"}, resortTasks},
        {{"ay"}, chatLines},
        {{"py"}, otherPlayers},
        {{"skillsUseChange"}, skillSlots, {refreshCardHints, post("CardEquipChange")}},
        {{"addSkills"}, handTo(&CardManager::onAddSkill)},
        {{"removeSkills"}, handTo(&CardManager::onRemoveSkill)},
        {{"skillsChange"}, handTo(&CardManager::onSkillChange)},
        {{"addEquips"}, handTo(&Bag::onAddEquip)},
        {{"removeEquips"}, handTo(&Bag::onRemoveEquip)},
        {{"equipsChange"}, handTo(&Bag::onEquipChange)},
        {{"addMaterials"}, handTo(&Bag::onAddMaterial)},
        {{"removeMaterials"}, handTo(&Bag::onRemoveMaterial)},
        {{"dcc"}, store},
        {{"cft"}, store, {refreshRewardDots}},
        {{"dmc"}, store},
        {{"mft"}, store, {refreshRewardDots}},
        {{"dmtc"}, store, {refreshRewardDots}},
        {{"mtc"}, store},
        {{"tid"}, store, {showTitle}},
        {{"nnbsmi", "rnbsmi"}, guideIndex},
        {{"cnbsmi"}, guideOfQuest},
        {{"susChange"}, store},
        {{"addItem"}, newItems},
        {{"vitalityMissionChange"}, vitalityTasks},
    };
}

}  // namespace

// Keys that no rule names are ignored, and an object without known keys changes and posts nothing.
// Observers run in the middle of the walk, whenever a step posts.
void applySync(RoleProfile& role, const Json::Value& sync) {
    // Built on the first call and shared by all later ones. The rules hold no role; it reaches
    // them through each `Change`.
    static const std::vector<Rule> rules = makeRules();
    for (const Rule& rule : rules) {
        std::optional<Change> last;
        for (const std::string_view key : rule.keys) {
            // `emplace` replaces the previous `Change` and returns the stored one, so after the
            // loop `last` describes the last key that was present.
            if (const Json::Value* value = JsonUtil::find(sync, key))
                rule.apply(last.emplace(Change{role, sync, key, *value}));
        }
        // Without this check a rule would announce a change that the sync did not contain.
        if (!last) continue;
        for (const Step& step : rule.then) step(*last);
    }
}

}  // namespace kx
