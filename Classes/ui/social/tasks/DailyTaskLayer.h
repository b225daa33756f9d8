// The daily bounties: draw one, roll its stars, and do it, buy it off or give it up. The server chooses the task.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

struct TaskDescribe;
struct TaskStructure;

/// What a bounty of that many stars multiplies its experience and gold by.
constexpr float bountyMultiplier(int stars) {
    return static_cast<float>(stars + 1) / 2;
}

class DailyTaskLayer : public UITemplat {
public:
    static DailyTaskLayer* create() { return make<DailyTaskLayer>(); }
    int changeLayerName() override { return LayerId::DailyTask; }
    void onEnter() override;

private:
    /// Builds the page that fits the role's state: the draw, or the bounty in hand.
    void layerNeedReload();
    void showDrawPage();
    void showBountyPage(const TaskStructure& bounty);
    void addBountyButtons(const TaskStructure& bounty);
    void setReward(const TaskDescribe& quest, float multiplier);
    void goToBounty(const TaskStructure& bounty);
};

}  // namespace kx
