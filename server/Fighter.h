// A role's combat strength, worked out as the client works it out for its own hero.
#pragma once

#include "server/Role.h"

namespace server {

enum class Camp { Left = 1, Right = 2 };

/// The object from which a client builds a fighter for a battle.
Json::Value fighterObject(const Role& role, Camp camp);
int fightValue(const Role& role);

/// A fate cell's text, "id_exp_lock".
struct FateCell {
    std::string id;
    int experience = 0;
    bool locked = false;
};

FateCell parseFateCell(const std::string& text);
/// The level that `experience` reaches on a row of the fate table.
int fateLevel(const Json::Value& fate, int experience);

}  // namespace server
