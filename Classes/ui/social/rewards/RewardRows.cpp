/*
 * Turns the reward tables and a role's progress into the rows that a reward tab lists. makeData
 * picks a builder by tab; the builder walks its table in order, has stateOf judge each entry and
 * gathers the goods. Nothing is cached, so the rows must be built again after the role or the
 * countdown changes.
 */
#include "ui/social/rewards/RewardRows.h"

#include "core/player/RoleProfile.h"
#include "data/RewardTables.h"
#include "data/TextManager.h"

namespace kx {
namespace {

constexpr const char* kGold = "M190001";

std::vector<MaterialInfo> withoutZeroes(std::vector<MaterialInfo> goods) {
    std::erase_if(goods, [](const MaterialInfo& good) {
        const auto& [code, count] = good;
        return count == 0;
    });
    return goods;
}

std::vector<MaterialInfo> goodsOf(const RewardBundle& bundle) {
    auto goods = withoutZeroes(
        {{"M190005", bundle.expirence}, {"M190003", bundle.exploit}, {kGold, bundle.coin}, {"M190002", bundle.money}});
    goods.insert(goods.end(), bundle.item.begin(), bundle.item.end());
    return goods;
}

// Claimed outranks the reached test: online rewards before the current step are passed as not
// reached, yet must show as Claimed.
rewardType stateOf(bool reached, bool claimed) {
    return claimed ? rewardType::Claimed : reached ? rewardType::Claimable : rewardType::NotReached;
}

std::vector<RewardRow> onlineRows(const RoleProfile& role, int countdown) {
    std::vector<RewardRow> rows;
    // Step -1 marks all rewards as claimed. Otherwise, at step 3 with countdown 0, ids 1 and 2 are
    // Claimed, 3 is Claimable and 4 is NotReached; at countdown 90, reward 3 is NotReached too.
    const int next = role.onlineRewardStep;
    for (const auto& [id, reward] : TimeRewardLib::descs) {
        const rewardType state = stateOf(id == next && countdown == 0, next == -1 || id < next);
        const std::string caption =
            state == rewardType::Claimable ? tr("prize.nowPrize") : tr("prize.nextPrize", {{"num", reward.time / 60}});
        rows.push_back({0, state, caption, goodsOf(reward)});
    }
    return rows;
}

std::vector<RewardRow> loginRows(const RoleProfile& role) {
    std::vector<RewardRow> rows;
    for (const DayRewardDesc& reward : DayRewardLib::descs) {
        const int day = reward.needDays - 1;
        const bool reached = role.loginDays >= reward.needDays;
        // needDays 3 reads flag 2. A reached day without a flag gets no row; an unreached one is
        // kept, but its flag is not read, so the index below stays in range. Here 1 means still to
        // be claimed, while a nonzero VIP flag means taken.
        if (reached && (day < 0 || day >= std::ssize(role.loginRewardFlags))) continue;
        rows.push_back({day, stateOf(reached, reached && role.loginRewardFlags[day] != 1),
                        tr("prize.days", {{"days", reward.needDays}}), goodsOf(reward)});
    }
    return rows;
}

std::vector<RewardRow> arenaRows(const RoleProfile& role) {
    std::vector<RewardRow> rows;
    const auto& bands = PvpDescLib::descs;
    for (int i = 0; i + 1 < std::ssize(bands); ++i) {
        const int rank = role.pvpRewardRank;
        // A band ends just before the next entry's id: ids 4 and 11 cover ranks 4 to 10. The last
        // entry only closes the band before it and gets no row. Rank 0 falls in no band.
        const bool inBand = rank != 0 && rank >= bands[i].id && rank < bands[i + 1].id;
        rows.push_back({0, stateOf(inBand, inBand && role.pvpRewardTaken != 0), PvpDescLib::getPvpDescEx2(i),
                        withoutZeroes({{"M190004", bands[i].pvpPoints}, {kGold, bands[i].coin}})});
    }
    return rows;
}

std::vector<RewardRow> vipRows(const RoleProfile& role) {
    std::vector<RewardRow> rows;
    for (const auto& [level, gift] : VipRewardDescLib::descs) {
        // Level 3 reads flag 2 and sends index 2, so a level without a flag is left out.
        if (level < 1 || level > std::ssize(role.vipRewardsTaken)) continue;
        std::vector<MaterialInfo> goods = gift.rewards;
        if (gift.coin > 0) goods.push_back({kGold, gift.coin});
        rows.push_back({level - 1, stateOf(role.vipLevel >= level, role.vipRewardsTaken[level - 1] != 0),
                        tr("VIP.vipGift", {{"Num", level}}), std::move(goods)});
    }
    return rows;
}

}  // namespace

std::vector<RewardRow> makeData(RewardEnum tab, const RoleProfile& role, int countdown) {
    switch (tab) {
        case RewardEnum::Online: return onlineRows(role, countdown);
        case RewardEnum::LoginDays: return loginRows(role);
        case RewardEnum::ArenaRank: return arenaRows(role);
        case RewardEnum::VipGifts: return vipRows(role);
        case RewardEnum::GiftCode: break;
    }
    return {};
}

int openingRow(const std::vector<RewardRow>& rows) {
    int lastClaimed = 0;
    for (int i = 0; i < std::ssize(rows); ++i) {
        if (rows[i].state == rewardType::Claimable) return i;
        if (rows[i].state == rewardType::Claimed) lastClaimed = i;
    }
    return lastClaimed;
}

}  // namespace kx
