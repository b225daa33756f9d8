// The reward centre: time online, login days, gift codes and the VIP gifts.
#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

// Id of the timeReward row the role is waiting for, or -1 once the table has no further row.
constexpr auto kNextOnline = "ofl";
constexpr auto kOnlineDue = "oet";
constexpr auto kLoginDays = "ld";
// A 0 stands both for a day not reached yet and for one already taken; kLoginDays tells the two
// apart.
constexpr auto kLoginFlags = "lf";
constexpr auto kVipGiftsTaken = "va";
constexpr int kReady = 1;

// The wait counts from this call, so the time for a reward starts running only when the one before
// it is taken.
void startOnlineReward(Role& role, int id) {
    const auto* next = role.tables().find("timeReward", id);
    role[kNextOnline] = next ? id : -1;
    role[kOnlineDue] = role.world().now() + (next ? (*next)["time"].asInt() : 0);
}

void takeOnline(Call& call) {
    const int id = call.role.number(kNextOnline);
    require(id != -1, Code::AlreadyTaken);
    require(call.world.now() >= call.role.number(kOnlineDue), Code::NotAllowed);
    reward(call.role, rewardsOf(call.tables.row("timeReward", id), "item"));
    startOnlineReward(call.role, id + 1);
}

void takeLoginDay(Call& call) {
    auto& flags = call.role[kLoginFlags];
    const int index = call.numberIn("index", 0, sizeOf(flags) - 1);
    // This has to come before the flag is read, or a day still ahead would be answered as already
    // taken.
    require(index < call.role.number(kLoginDays), Code::NotAllowed);
    require(std::exchange(flags[index], 0).asInt() == kReady, Code::AlreadyTaken);
    reward(call.role, rewardsOf(call.tables.row("daysReward", index + 1, "needDays"), "item"));
    call.data["loginedFlagChange"] = array({index, 0});
}

void redeemCode(Call& call) {
    const auto* gift = call.tables.find("serverGiftCodes", call.text("activationCode"), "code");
    require(gift != nullptr, Code::UnknownGiftCode);
    auto& used = call.role.books("rewards")["codes"];
    // The table's own value of the code is compared, the same one that is stored on the next line.
    require(!contains(used, (*gift)["code"]), Code::AlreadyTaken);
    used.append((*gift)["code"]);
    reward(call.role, rewardsOf(*gift));
}

void takeVipGift(Call& call) {
    auto& taken = call.role[kVipGiftsTaken];
    const int index = call.numberIn("index", 0, sizeOf(taken) - 1);
    // Index 0 needs VIP level 1 and pays row 1, so a role at level 3 can take indexes 0 to 2.
    require(index < call.role.number(key::kVipLevel), Code::NeedsVip);
    require(std::exchange(taken[index], 1).asInt() == 0, Code::AlreadyTaken);
    reward(call.role, rewardsOf(call.tables.row("vipReward", index + 1), "rewards"));
}

// The online rewards start over at row 1, while the login days add up until the flags run out.
// With 7 flags, a count of 0 sets flags[0] and becomes 1; at 7 nothing more changes.
void beginDay(Role& role) {
    startOnlineReward(role, 1);
    const int days = role.number(kLoginDays);
    if (days >= sizeOf(role[kLoginFlags])) return;
    role[kLoginFlags][days] = kReady;
    role[kLoginDays] = days + 1;
}

void join(Registry& registry) {
    registry.action("OnlineReward", takeOnline);
    registry.action("LoginReward", takeLoginDay);
    registry.action("ActivationCodeReward", redeemCode);
    registry.action("VipReward", takeVipGift);
    registry.onNewRole += [](Role& role) {
        role[kLoginFlags] = filledArray(sizeOf(role.tables().rows("daysReward")), 0);
        role[kVipGiftsTaken] = filledArray(sizeOf(role.tables().rows("vipReward")), 0);
    };
    registry.onNewDay += beginDay;
}

const Feature kRewards{"rewards", join};

}  // namespace
}  // namespace server
