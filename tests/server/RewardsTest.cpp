/*
 * Claims rewards for one veteran role: those that are due pay once, and those that are not are
 * refused.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using RewardsTest = ServerTest;

TEST_F(RewardsTest, WhatIsDueIsPaidOnceAndWhatIsNotIsRefused) {
    const Player player = play("veteran");
    const std::pair<const char*, const char*> due[]{
        {"LoginReward", "{'index':0}"},
        {"VipReward", "{'index':2}"},
        {"ActivationCodeReward", "{'activationCode':'LANTERN'}"},
        {"SignIn", "{'flag':1}"},
        {"GetActivityReward", "{'id':3}"},
        {"ForecastCount", "{'flag':4}"},
    };
    // The same request goes out twice in a row: 2000 the first time, 1004 the second.
    for (const auto& [action, message] : due) {
        EXPECT_EQ(post(player, action, json(message)).code, 2000) << action;
        EXPECT_EQ(post(player, action, json(message)).code, 1004) << action;
    }
    // Besides rewards not yet earned, the list has values such as index -1 and type 9. The refusal
    // codes may differ, so the check below only asks for one under 2000.
    const std::pair<const char*, const char*> early[]{
        {"OnlineReward", "{}"},       {"LoginReward", "{'index':1}"},    {"LoginReward", "{'index':-1}"},
        {"VipReward", "{'index':3}"}, {"GetActivityReward", "{'id':1}"}, {"TotalSign", "{'flag':0}"},
        {"ForecastReward", "{}"},     {"VitalityReward", "{'index':0}"}, {"MissionVitalityReceive", "{'type':9}"},
    };
    for (const auto& [action, message] : early) EXPECT_LT(post(player, action, json(message)).code, 2000) << action;
}

}  // namespace
}  // namespace server
