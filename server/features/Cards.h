// What the features that hand out or wear cards and pieces agree on.
#pragma once

#include "server/Record.h"
#include "server/Role.h"

namespace server {

/// The type of card that each slot takes.
constexpr int kSlotTypes[kCardSlotCount] = {1, 1, 1, 1, 3, 2, 2, 2, 2, 2};

/// Whether the role's profession can use the card or piece of this table row.
inline bool suits(const Role& role, const Json::Value& row) {
    constexpr int kAnyProfession = 9;
    const int profession = row["profession"].asInt();
    return profession == role.profession() || profession == kAnyProfession || profession == 0;
}

}  // namespace server
