#include "server/Throttle.h"

#include <gtest/gtest.h>

#include <string>

namespace server {
namespace {

TEST(Throttle, ACrowdOfCheapAttemptsForgetsNoOtherKindsLockout) {
    Throttle throttle;
    const Throttle::Allowance guesses{.most = 10, .seconds = 30};
    const Throttle::Allowance logins{.most = 10, .seconds = 6};
    while (throttle.take("guesses", "victim", 0, guesses)) {
    }
    // A minute on, the lockout has regained two guesses; so many logins' buckets that the full ones are forgotten.
    for (int i = 0; i < 5000; ++i) throttle.take("logins", "crowd" + std::to_string(i), 60, logins);
    int guessed = 0;
    while (throttle.take("guesses", "victim", 60, guesses)) ++guessed;
    EXPECT_EQ(guessed, 2);
}

}  // namespace
}  // namespace server
