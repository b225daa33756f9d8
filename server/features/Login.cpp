// The public group: account login, the server list and the password.
#include <fmt/format.h>

#include "server/Accounts.h"
#include "server/Feature.h"

namespace server {
namespace {

void answerWithAccount(AccountCall& call, const std::string& pid) {
    call.data["pid"] = issueCredential(call.world.database(), pid);
    call.data["lastPlat"] = lastServer(call.world, pid);
}

/// Counts a wrong password or token against the address that sent it, and shuts out an address that has sent many.
template <class Try>
std::string guessed(AccountCall& call, const Try& attempt) {
    call.world.requireAttemptLeft(Attempt::WrongPassword, call.address);
    try {
        return attempt();
    } catch (const Refusal& refused) {
        if (refused.code == Code::WrongPassword) call.world.countAttempt(Attempt::WrongPassword, call.address);
        throw;
    }
}

void countCreation(AccountCall& call) {
    call.world.requireAttemptLeft(Attempt::Creation, call.address);
    call.world.countAttempt(Attempt::Creation, call.address);
}

void registerUser(AccountCall& call) {
    countCreation(call);
    answerWithAccount(call, registerAccount(call.world, call.text("un"), call.text("psw")));
}

void logIn(AccountCall& call) {
    const auto& sdk = call.message["loginObj"];
    if (sdk.isNull()) {
        return answerWithAccount(
            call, guessed(call, [&] { return logInWithPassword(call.world, call.text("un"), call.text("psw")); }));
    }
    require(sdk.isObject() && sdk["account"].isString(), Code::BadRequest);
    // The first SDK login makes the account.
    if (!hasAccount(call.world, sdk["account"].asString())) countCreation(call);
    answerWithAccount(call, guessed(call, [&] {
                          return logInWithSdk(call.world, sdk["account"].asString(), sdk["token"].asString());
                      }));
}

/// Every entry leads to this one world.
void listServers(AccountCall& call) {
    requireAccount(call.world, call.pid);
    const auto address = fmt::format("{}:{}", call.world.options().address, kHttpPort);
    for (auto entry : call.tables.rows("serverList")) {
        for (const char* group : {"ip", "cip", "fip"}) entry[group] = address;
        call.data["servers"].append(entry);
    }
}

void rememberServer(AccountCall& call) {
    setLastServer(call.world, call.pid, call.tables.row("serverList", call.text("sid"), "sid")["sid"].asString());
}

void updatePassword(AccountCall& call) {
    require(call.text("npsw") == call.text("qnpsw"), Code::BadRequest);
    guessed(call, [&] {
        changePassword(call.world, call.pid, call.credential, call.text("psw"), call.text("npsw"));
        return std::string();
    });
}

void join(Registry& registry) {
    registry.accountAction("Regist", registerUser, Group::Public);
    registry.accountAction("LoginUser", logIn, Group::Public);
    registry.accountAction("GetServerInfo", listServers, Group::Public);
    registry.accountAction("UpdateLastLogin", rememberServer, Group::Public);
    registry.accountAction("UpdatePwd", updatePassword, Group::Public);
}

const Feature kLogin{"login", join};

}  // namespace
}  // namespace server
