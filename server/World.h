// One transaction's view of everything: the tables, the clock, the roles and what they share.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "server/Passwords.h"
#include "server/Role.h"
#include "server/Throttle.h"

namespace server {

struct Host;
class Database;

/// What one address may try only so often. `Hashing` is every request that may cost a slow hash, to whichever account.
enum class Attempt { Creation, WrongPassword, Login, Hashing };

/// The attempts that one request has taken, kept through the rounds that it runs again for its hashes.
using TakenAttempts = std::set<std::pair<std::string, std::string>>;

/// What one account may do only so often, from wherever it comes.
enum class Pace { Speech, Marquee, NearbyList };

/// Nothing done through a World is saved, synced or pushed unless commit() is reached.
class World {
public:
    /// Without `passwords`, every hash is worked out where it is asked for. `taken` outlives the World when the request
    /// may run again.
    explicit World(Host& host, Passwords* passwords = nullptr, TakenAttempts* taken = nullptr);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Tables& tables();
    const Options& options() const;
    Database& database();
    Passwords& passwords() { return *passwords_; }
    /// Spends one attempt of this kind from `address` at once, whatever becomes of the request, or refuses with
    /// Code::TooManyTries when it has none left; the server's own requests, which have no address, always have. A
    /// request that runs again once its hashes are worked out spends it only the first time. With an `account`, the
    /// attempts on that account from that address are counted apart from every other's, so that one player behind a
    /// shared address cannot shut out the rest.
    void takeAttempt(Attempt kind, const std::string& address, const std::string& account = {});
    /// Returns what takeAttempt() spent, when the attempt turned out not to be of its kind: a password that was right.
    void giveBackAttempt(Attempt kind, const std::string& address, const std::string& account = {});
    /// Throws std::runtime_error, naming the rule, when an allowance of the rules is not a number.
    static void checkAllowances(Tables& tables);

    /// Refuses with Code::TooFast when the account has done this as often as it may of late, and counts it when not.
    void keepPace(Pace kind, const std::string& pid);

    /// Epoch seconds; the same throughout the transaction.
    int now() const { return now_; }
    /// A whole number from `low` to `high`, both included.
    int random(int low, int high);
    bool chance(int percent) { return random(1, 100) <= percent; }
    /// One element of an array that is not empty.
    const Json::Value& pick(const Json::Value& list) { return list[random(0, sizeOf(list) - 1)]; }

    /// Any role, played or scripted, brought up to the present. Null when there is none.
    Role* findRole(int id);
    /// As findRole(), but a miss refuses the request with Code::NotFound.
    Role& role(int id);
    /// The role an account is playing now, or the scripted player of that pid.
    Role* roleOfPid(const std::string& pid);
    std::vector<Role*> allRoles();
    std::vector<Role*> rolesOfAccount(const std::string& pid);
    std::vector<Role*> scriptedRoles();
    /// The roles that clients are playing, by id, in order: those logged in to of late, connected or not. None of
    /// them is loaded, so it costs little however many there are.
    std::vector<int> playedRoleIds() const;
    /// Those of them whose client holds the main socket open, loaded.
    std::vector<Role*> onlineRoles();
    /// Refuses with Code::NameTaken.
    Role& createRole(const std::string& pid, const std::string& name, int profession);
    bool isNameTaken(const std::string& name);
    bool isConnected(const Role& role, Channel channel) const;

    /// A document that belongs to no one role, such as a ranking; null at first.
    Json::Value& shared(const std::string& name) { return document(name, false); }
    /// The same, but forgotten when the server restarts: rooms, chat.
    Json::Value& transient(const std::string& name) { return document(name, true); }

    /// Makes `role` the one its account plays, and returns the "player" object for the login reply.
    Json::Value logIn(Role& role);
    /// Lets every feature bring what it derives from the record up to date. commit() does so for each changed role.
    void settle(Role& role);
    void commit();

private:
    struct Document {
        bool transient = false;
        Json::Value body;
        Json::Value saved;
    };

    Json::Value& document(const std::string& name, bool transient);
    std::vector<Role*> load(const std::vector<std::vector<std::string>>& idRows);
    void catchUp(Role& role);
    bool isPlayed(const Role& role) const;
    void deliver(Role& role);

    Host& host_;
    Passwords ownPasswords_;
    Passwords* passwords_;
    int now_;
    bool committed_ = false;
    std::map<int, std::unique_ptr<Role>> roles_;
    std::map<std::string, Document> documents_;
    Role* loggedIn_ = nullptr;
    TakenAttempts ownTaken_;
    TakenAttempts* taken_;
};

}  // namespace server
