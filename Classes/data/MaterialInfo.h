// An item code with a count: a reward, a cost, a material or a mail attachment.
#pragma once

#include <string>

namespace kx {

struct MaterialInfo {
    std::string id;  ///< An item ("M..."), a piece of equipment ("E...") or a card ("C...").
    int num = 0;

    bool operator==(const MaterialInfo&) const = default;
};

using Reward = MaterialInfo;
using vipReward = MaterialInfo;
using TianTiReward = MaterialInfo;

}  // namespace kx
