/*
 * Turns the static tables and the role's records into answers for the mission screens: which
 * missions to list, how a level is numbered, how many tries remain and whether another can be
 * bought. The answers are worked out on each call and nothing is kept here.
 */
#include "ui/missions/select/MissionRules.h"

#include <fmt/format.h>

#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "core/util/StringUtil.h"
#include "data/EconomyTables.h"
#include "data/TaskTables.h"
#include "data/TextManager.h"

namespace kx {

std::vector<const AreaDesc*> areasOf(PveMode mode, int cityId) {
    std::vector<const AreaDesc*> areas;
    for (const int id : AreaLib::getDescArray()) {
        const AreaDesc* area = AreaLib::getAreaDesc(id);
        if (area->type == mode && (mode != PveMode::Story || area->city == cityId)) areas.push_back(area);
    }
    return areas;
}

int levelIdOf(const AreaDesc& area, int difficulty) {
    // The difficulty is the last digit: area 100102 on hard gives 1001021, and dividing by 10
    // gives the area back. Other modes use the area id as it is.
    return area.type == PveMode::Story || hasDailyTries(area.type) ? area.id * 10 + difficulty : area.id;
}

std::optional<int> questLevel(PveMode mode) {
    const TaskList& tasks = TaskManager::getInstance().mainTasks;
    if (tasks.empty() || tasks.front().state < TaskState::kAccepted) return {};
    const TaskDescribe* quest = TaskDescribeLib::getTaskDesc(tasks.front().taskId);
    if (!quest || quest->cKey != "passPVEPoints") return {};
    // The task names a level as text; the level leads to its area, and the area to the mode.
    const PveDesc* level = PveDescLib::getPveDesc(StringUtil::strToInt(quest->targetId));
    const AreaDesc* area = level ? AreaLib::getAreaDesc(level->getAreaId()) : nullptr;
    if (!area || area->type != mode) return {};
    return level->id;
}

std::string areaName(int areaId) {
    return tr(fmt::format("areaDesc.areaName.A{}", areaId));
}

std::string missionName(int areaId, int difficulty) {
    return areaName(areaId) +
           tr(difficulty == Difficulty::kHard ? "areaDesc.areauiDesc.hard" : "areaDesc.areauiDesc.simple");
}

int spendableStamina(const RoleProfile& role) {
    return role.stamina + role.freeRestState;
}

int triesLeft(RoleProfile& role, int areaId, PveMode mode) {
    const ObjMission* progress = role.getObjMission(areaId, mode);
    // For modes with daily tries, `level` holds the tries that remain.
    return progress ? progress->level : 0;
}

std::optional<TryOffer> offerOfTry(RoleProfile& role, int areaId, PveMode mode) {
    const bool isSeal = mode == PveMode::Seal;
    const VipDescribe* vip = VipDescLib::getVipDesc(role.vipLevel);
    const ObjMission* progress = role.getObjMission(areaId, mode);
    if (!vip || !progress) return {};
    // A count equal to the limit is already refused; the price is left at 0.
    if (progress->buyCount >= (isSeal ? vip->buyFengyin : vip->buyShilian)) return {{TryOffer::Verdict::NeedsVip}};

    // The price rises with every try bought today, the arena's included.
    const BuyDescribe* prices = BuyDescLib::getBuyDesc(role.challengeBuyCount + 1);
    if (!prices) return {};
    const int price = isSeal ? prices->fengyin : prices->shilian;
    // Having exactly the price is enough.
    return {{role.diamonds < price ? TryOffer::Verdict::NeedsDiamonds : TryOffer::Verdict::Allowed, price}};
}

}  // namespace kx
