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

/// Counts a wrong password or token against the account and the address that sent it, and shuts that address out of
/// that account once it has sent many. `account` is a name or a pid, or nothing for a name that no account has. The
/// attempt is spent before the secret is checked, so that guesses sent together cannot all pass, and given back when
/// the secret was not wrong.
template <class Try>
std::string guessed(AccountCall& call, const std::string& account, const Try& attempt) {
    call.world.takeAttempt(Attempt::WrongPassword, call.address, account);
    std::string result;
    try {
        result = attempt();
    } catch (const Refusal& refused) {
        if (refused.code != Code::WrongPassword)
            call.world.giveBackAttempt(Attempt::WrongPassword, call.address, account);
        throw;
    }
    call.world.giveBackAttempt(Attempt::WrongPassword, call.address, account);
    return result;
}

/// Every request that may cost a slow hash counts against its account, right or wrong, and against the address
/// alone as well, or one host with many accounts would hash without bound.
void countHashing(AccountCall& call, Attempt kind, const std::string& account = {}) {
    call.world.takeAttempt(kind, call.address, account);
    call.world.takeAttempt(Attempt::Hashing, call.address);
}

/// Attempts on a name that no account has count against the address alone, or a stream of made-up names would each be
/// remembered apart.
std::string countLogin(AccountCall& call, const std::string& name) {
    auto account = hasAccount(call.world, name) ? name : std::string();
    countHashing(call, Attempt::Login, account);
    return account;
}

void countCreation(AccountCall& call) {
    call.world.takeAttempt(Attempt::Creation, call.address);
}

void registerUser(AccountCall& call) {
    countHashing(call, Attempt::Creation);
    answerWithAccount(call, registerAccount(call.world, call.text("un"), call.text("psw")));
}

void logIn(AccountCall& call) {
    const auto& sdk = call.message["loginObj"];
    if (sdk.isNull()) {
        const auto name = call.text("un");
        const auto account = countLogin(call, name);
        return answerWithAccount(
            call, guessed(call, account, [&] { return logInWithPassword(call.world, name, call.text("psw")); }));
    }
    require(sdk.isObject() && sdk["account"].isString(), Code::BadRequest);
    const auto name = sdk["account"].asString();
    const auto& token = sdk["token"];
    require(token.isNull() || token.isString(), Code::BadRequest);
    const auto account = countLogin(call, name);
    // The first SDK login makes the account.
    if (account.empty()) countCreation(call);
    answerWithAccount(call, guessed(call, account, [&] { return logInWithSdk(call.world, name, token.asString()); }));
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

/// Changing a password to itself makes a new hash each time, so it counts as a login does.
void updatePassword(AccountCall& call) {
    require(call.text("npsw") == call.text("qnpsw"), Code::BadRequest);
    requireAccount(call.world, call.pid);
    countHashing(call, Attempt::Login, call.pid);
    guessed(call, call.pid, [&] {
        changePassword(call.world, call.pid, call.credential, call.text("psw"), call.text("npsw"));
        return std::string();
    });
}

void join(Registry& registry) {
    registry.accountAction("Regist", registerUser, Group::Public, Registry::Cost::Hashes);
    registry.accountAction("LoginUser", logIn, Group::Public, Registry::Cost::Hashes);
    registry.accountAction("GetServerInfo", listServers, Group::Public);
    registry.accountAction("UpdateLastLogin", rememberServer, Group::Public);
    registry.accountAction("UpdatePwd", updatePassword, Group::Public, Registry::Cost::Hashes);
}

const Feature kLogin{"login", join};

}  // namespace
}  // namespace server
