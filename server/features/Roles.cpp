// Listing, creating and choosing roles; the guide step and the notice board.
#include <algorithm>

#include "server/Accounts.h"
#include "server/Economy.h"
#include "server/Feature.h"
#include "server/Names.h"

namespace server {
namespace {

constexpr int kProfessionCount = 3;
/// The client plays the intro and the tutorial battle for a role at this step.
constexpr int kTutorialStep = 33;
constexpr int kLastGuideStep = 1000;
constexpr std::size_t kLongestNameBytes = 32;

/// Names end up inside rich text and one-line labels.
bool isUsableName(const std::string& name) {
    const auto isMarkup = [](unsigned char byte) {
        return byte < ' ' || std::string_view("<>[]{}").find(byte) != std::string_view::npos;
    };
    return name.size() <= kLongestNameBytes && std::ranges::none_of(name, isMarkup) && isPlainName(name);
}

void listRoles(AccountCall& call) {
    requireAccount(call.world, call.pid);
    auto& players = call.data["players"] = array();
    for (const auto* role : call.world.rolesOfAccount(call.pid)) {
        auto& entry = players.append(object());
        for (const char* member : {key::kName, key::kId, key::kProfession, key::kExperience})
            entry[member] = role->record()[member];
    }
}

void createRole(AccountCall& call) {
    requireAccount(call.world, call.pid);
    const auto name = call.text("name");
    require(isUsableName(name), Code::BadName);
    require(std::ssize(call.world.rolesOfAccount(call.pid)) < call.tables.rule("rolesPerAccount"), Code::TooManyRoles);
    call.world.takeAttempt(Attempt::Creation, call.address);
    call.data["player"] =
        call.world.logIn(call.world.createRole(call.pid, name, call.numberIn("rtp", 1, kProfessionCount)));
}

void chooseRole(AccountCall& call) {
    requireAccount(call.world, call.pid);
    auto& role = call.world.role(call.number("rid"));
    require(role.pid() == call.pid, Code::NotFound);
    call.data["player"] = call.world.logIn(role);
}

/// The tutorial battle reports nothing, so what its result page shows is handed out in advance.
void equipNewHero(Role& role) {
    auto& tables = role.tables();
    role[key::kGuideStep] = kTutorialStep;
    grant(role, pairList(tables.ruleValue("startingPurse")));
    role[key::kCardSlots][0] = addOwned(role, Owned::Card, tables.ruleValue("startingCard").asString());
    for (const auto& card : tables.config("firstFallCard")) {
        auto code = card.asString();
        code.back() = '0';
        grant(role, code);
    }
}

void join(Registry& registry) {
    registry.accountAction("GetRoleInfo", listRoles, Group::Main);
    registry.accountAction("RegistPlayer", createRole, Group::Main);
    registry.accountAction("LoginChoose", chooseRole, Group::Main);
    registry.action("UpdateNewBieStep",
                    [](Call& call) { call.role[key::kGuideStep] = call.numberIn("index", 0, kLastGuideStep); });
    registry.onNewRole += equipNewHero;
    registry.onLogin += [](Role& role) { role["ni"] = role.tables().rows("serverNotices"); };
}

const Feature kRoles{"roles", join};

}  // namespace
}  // namespace server
