// The rows of the reward centre's tabs, and how each stands for a role.
#pragma once

#include <string>
#include <vector>

#include "data/MaterialInfo.h"

namespace kx {

class RoleProfile;

enum class RewardEnum { Online, LoginDays, GiftCode, ArenaRank, VipGifts };

enum class rewardType { NotReached, Claimable, Claimed };

struct RewardRow {
    /// What a claim sends: the day or the VIP level, less one.
    int claimIndex = 0;
    rewardType state = rewardType::NotReached;
    std::string caption;
    std::vector<MaterialInfo> goods;
};

/// `countdown` is the seconds until the next online reward.
std::vector<RewardRow> makeData(RewardEnum tab, const RoleProfile& role, int countdown);

/// The row that a list opens on: the first claimable one, else the last claimed, else the first.
int openingRow(const std::vector<RewardRow>& rows);

}  // namespace kx
