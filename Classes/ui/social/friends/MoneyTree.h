// The money tree's figure, which grows through four stages.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace kx {

class MoneyTree : public Node {
public:
    /// The growth at which it can be harvested.
    static constexpr int kRipe = 30;

    static MoneyTree* create() { return make<MoneyTree>(); }
    /// Whether the role has the level for a tree.
    static bool isOpen();
    void onExit() override;

    /// At the top of a stage it is seen to grow into the next, once, and then calls `grown`.
    void setAnimation(int growth, std::function<void()> grown);
};

}  // namespace kx
