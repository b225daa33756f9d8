/*
 * Carries one request through one database transaction. The constructor begins it, and the
 * destructor rolls it back unless commit() got through. Roles and documents are loaded on first
 * use and kept in maps beside their saved form, so that commit() can write just what differs.
 * Sessions and sockets are touched after the database has accepted the changes, while throttle
 * counts are spent at once and outlive a rollback.
 */
#include "server/World.h"

#include "server/Calendar.h"
#include "server/Feature.h"
#include "server/Fighter.h"
#include "server/Host.h"
#include "server/Record.h"
#include "server/Sync.h"

namespace server {
namespace {

constexpr int kFirstRoleId = 1001;

Json::Value parseSaved(const std::string& text) {
    auto value = parseJson(text);
    if (!value) throw std::runtime_error("the database is damaged; delete the --data folder to start afresh");
    return std::move(*value);
}

}  // namespace

// Without a caller's hashes or attempts, the pointers refer to this World's own members. The clock
// is read once, so that everything in the transaction agrees on the time.
World::World(Host& host, Passwords* passwords, TakenAttempts* taken)
    : host_(host),
      ownPasswords_(host.options.cheapHashing, Passwords::Work::AtOnce),
      passwords_(passwords ? passwords : &ownPasswords_),
      now_(static_cast<int>(host.options.clock())),
      taken_(taken ? taken : &ownTaken_) {
    database().run("BEGIN");
}

World::~World() {
    if (!committed_) database().rollBack();
}

Tables& World::tables() {
    return host_.tables;
}

const Options& World::options() const {
    return host_.options;
}

Database& World::database() {
    return host_.database;
}

namespace {

struct AttemptRules {
    const char* most;
    const char* seconds;
};

// The first rule's name also serves as the bucket's kind in the throttle. An Attempt without an
// entry here makes at() throw.
const std::map<Attempt, AttemptRules> kAttemptRules{
    {Attempt::Creation, {"creationsAtOnce", "secondsPerCreation"}},
    {Attempt::WrongPassword, {"wrongPasswordsAtOnce", "secondsPerWrongPassword"}},
    {Attempt::Login, {"loginsAtOnce", "secondsPerLogin"}},
    {Attempt::Hashing, {"hashesAtOnce", "secondsPerHash"}}};

Throttle::Allowance allowanceOf(Tables& tables, Attempt kind) {
    const auto& rules = kAttemptRules.at(kind);
    return {tables.rule(rules.most), tables.rule(rules.seconds)};
}

/// The server's own requests have no address, and are never held back.
std::string throttleKey(const std::string& address, const std::string& account) {
    // An empty address stays empty even with an account, so that the throttle still recognises the
    // server's own requests.
    return address.empty() || account.empty() ? address : address + ' ' + account;
}

}  // namespace

void World::takeAttempt(Attempt kind, const std::string& address, const std::string& account) {
    const std::string rule = kAttemptRules.at(kind).most;
    const auto key = throttleKey(address, account);
    // Within one request, rounds included, the same kind and key is paid for once. A refusal
    // throws before the entry is added, so only attempts that were granted are remembered.
    if (taken_->contains({rule, key})) return;
    require(host_.throttle.take(rule, key, now_, allowanceOf(tables(), kind)), Code::TooManyTries);
    taken_->emplace(rule, key);
}

// The key is built anew, so the address and account must be those that takeAttempt() was given.
void World::giveBackAttempt(Attempt kind, const std::string& address, const std::string& account) {
    const std::string rule = kAttemptRules.at(kind).most;
    host_.throttle.giveBack(rule, throttleKey(address, account), now_, allowanceOf(tables(), kind));
}

namespace {

const std::map<Pace, AttemptRules> kPaceRules{{Pace::Speech, {"linesAtOnce", "secondsPerLine"}},
                                              {Pace::Marquee, {"marqueesAtOnce", "secondsPerMarquee"}},
                                              {Pace::NearbyList, {"nearbyListsAtOnce", "secondsPerNearbyList"}}};

}  // namespace

// Unlike takeAttempt(), this remembers nothing for the request: each call spends from the
// account's bucket.
void World::keepPace(Pace kind, const std::string& pid) {
    const auto& rules = kPaceRules.at(kind);
    const Throttle::Allowance allowance{tables().rule(rules.most), tables().rule(rules.seconds)};
    // Kept apart from the addresses' buckets by the kind's name.
    require(host_.throttle.take(rules.most, pid, now_, allowance), Code::TooFast);
}

// Reads each allowance and discards the value, so that a bad rule shows up here and not in the
// middle of a request.
void World::checkAllowances(Tables& tables) {
    const auto check = [&](const auto& rules) {
        for (const auto& [kind, names] : rules) {
            tables.rule(names.most);
            tables.rule(names.seconds);
        }
    };
    check(kAttemptRules);
    check(kPaceRules);
}

int World::random(int low, int high) {
    // The distribution is undefined when its upper bound is below its lower, so random(5, 3)
    // becomes 5 to 5.
    return std::uniform_int_distribution(low, std::max(low, high))(host_.generator);
}

Role* World::findRole(int id) {
    if (const auto loaded = roles_.find(id); loaded != roles_.end()) return loaded->second.get();
    const auto rows = database().run("SELECT pid, state FROM roles WHERE id = ?", {id});
    if (rows.empty()) return nullptr;
    // The right side is evaluated first, so damaged state throws without leaving a null entry in
    // the map. The role is in the map before catchUp(), so a handler that looks up the same id
    // gets this object instead of loading it again.
    auto& role = *(roles_[id] = std::make_unique<Role>(*this, rows[0][0], parseSaved(rows[0][1])));
    catchUp(role);
    return &role;
}

Role& World::role(int id) {
    auto* found = findRole(id);
    if (!found) refuse(Code::NotFound);
    return *found;
}

Role* World::roleOfPid(const std::string& pid) {
    // A session decides first, since an account may own several roles. A scripted pid without one
    // falls back to its role with the lowest id.
    if (const auto session = host_.sessions.find(pid); session != host_.sessions.end()) {
        return findRole(session->second.roleId);
    }
    const auto scripted = pid.starts_with(kScriptedPidPrefix) ? rolesOfAccount(pid) : std::vector<Role*>();
    return scripted.empty() ? nullptr : scripted.front();
}

std::vector<Role*> World::allRoles() {
    return load(database().run("SELECT id FROM roles ORDER BY id"));
}

std::vector<Role*> World::rolesOfAccount(const std::string& pid) {
    return load(database().run("SELECT id FROM roles WHERE pid = ? ORDER BY id", {pid}));
}

std::vector<Role*> World::scriptedRoles() {
    // A range, so that the index on pids serves it.
    std::string after(kScriptedPidPrefix);
    // Raising the last character gives the first text beyond the prefix: for "ab" the range runs
    // from "ab" up to, but without, "ac".
    ++after.back();
    return load(database().run("SELECT id FROM roles WHERE pid >= ? AND pid < ? ORDER BY id",
                               {std::string(kScriptedPidPrefix), after}));
}

std::vector<int> World::playedRoleIds() const {
    std::vector<int> ids;
    for (const auto& [pid, session] : host_.sessions) ids.push_back(session.roleId);
    std::ranges::sort(ids);
    return ids;
}

std::vector<Role*> World::onlineRoles() {
    std::vector<Role*> roles;
    for (const auto& [pid, session] : host_.sessions) {
        if (host_.sockets.find(Channel::Main, pid)) roles.push_back(&role(session.roleId));
    }
    std::ranges::sort(roles, {}, &Role::id);
    return roles;
}

std::vector<Role*> World::load(const std::vector<std::vector<std::string>>& idRows) {
    std::vector<Role*> roles;
    for (const auto& row : idRows) roles.push_back(&role(std::stoi(row[0])));
    return roles;
}

Role& World::createRole(const std::string& pid, const std::string& name, int profession) {
    require(!isNameTaken(name), Code::NameTaken);
    // The maximum of an empty table is null, and so is null plus one, which lets coalesce() supply
    // the first id. With 1007 as the highest, the next is 1008.
    const int id = std::stoi(database().run("SELECT coalesce(max(id) + 1, ?) FROM roles", {kFirstRoleId})[0][0]);
    database().run("INSERT INTO roles VALUES (?, ?, ?, '')", {id, pid, name});

    // Entered in the map before the handlers run, so that a lookup by id finds this object and not
    // the unfinished row.
    auto& role = *(roles_[id] = std::make_unique<Role>(*this, pid, Json::Value()));
    // The record comes first because the handlers build on it; then the new role's own setup, the
    // day's and the derived values.
    role.state_["record"] = blankRecord(id, name, profession);
    features().onNewRole(role);
    catchUp(role);
    settle(role);
    return role;
}

bool World::isNameTaken(const std::string& name) {
    return !database().run("SELECT 1 FROM roles WHERE name = ?", {name}).empty();
}

void World::catchUp(Role& role) {
    // However many days have passed, onNewDay runs once: a role last seen on day 100 and loaded on
    // day 103 gets one call.
    if (auto& lastDay = role.state_["day"]; lastDay.asInt() != dayNumber(now_)) {
        lastDay = dayNumber(now_);
        features().onNewDay(role);
    }
    features().onTimePassed(role);
}

void World::settle(Role& role) {
    features().onChanged(role);
    // Worked out after the handlers, since they may change what it is derived from.
    role[key::kFightValue] = fightValue(role);
}

bool World::isPlayed(const Role& role) const {
    const auto session = host_.sessions.find(role.pid());
    return session != host_.sessions.end() && session->second.roleId == role.id();
}

bool World::isConnected(const Role& role, Channel channel) const {
    return isPlayed(role) && host_.sockets.find(channel, role.pid());
}

Json::Value& World::document(const std::string& name, bool transient) {
    // Shared and transient documents live in one map, and the first call in a transaction fixes
    // the flag, so a name must not serve as both. References stay valid as other documents are
    // added.
    const auto [entry, isNew] = documents_.try_emplace(name, Document{.transient = transient});
    if (isNew) {
        const auto rows = database().run("SELECT body FROM documents WHERE name = ?", {name});
        if (!rows.empty()) entry->second.body = entry->second.saved = parseSaved(rows[0][0]);
    }
    return entry->second.body;
}

Json::Value World::logIn(Role& role) {
    features().onLogin(role);
    // Settled before the record is copied, so that the reply holds up-to-date values. The "st"
    // field goes into the copy alone, not into the role.
    settle(role);
    loggedIn_ = &role;
    auto player = role.record();
    player["st"] = now_;
    return player;
}

// The order matters: settle, write, commit, and only then change sessions and send, because a
// rollback cannot take those back.
void World::commit() {
    // Settling one role may load others; a map's iterators survive that.
    for (const auto& [id, role] : roles_) {
        // The role logging in was settled by logIn(); doing it again could make its record differ
        // from the reply already copied.
        if (role.get() != loggedIn_ && role->state_ != role->saved_) settle(*role);
    }
    for (const auto& [id, role] : roles_) {
        if (role->state_ == role->saved_) continue;
        // Runs before the state is turned into text, so what a handler changes in this role is
        // still saved.
        features().onSaved(*role);
        database().run("UPDATE roles SET state = ? WHERE id = ?", {compactJson(role->state_), id});
    }
    for (const auto& [name, document] : documents_) {
        if (document.body == document.saved) continue;
        database().run("REPLACE INTO documents VALUES (?, ?, ?)",
                       {name, document.transient, compactJson(document.body)});
    }
    database().run("COMMIT");
    // Set after COMMIT has succeeded; if that throws, the destructor still rolls back.
    committed_ = true;

    if (loggedIn_) {
        // Replaces the account's earlier session, along with whatever was pending there.
        host_.sessions[loggedIn_->pid()] = {
            .roleId = loggedIn_->id(), .known = loggedIn_->record(), .seen = host_.ticks};
    }
    for (const auto& [id, role] : roles_) {
        // The login reply says everything, and a client has no role to sync until it has read that reply.
        if (role.get() != loggedIn_ && isPlayed(*role)) deliver(*role);
    }
}

void World::deliver(Role& role) {
    // Changes are merged into the session's pending sync, whereas frames go out now, and one whose
    // channel is not connected is dropped.
    mergeSync(host_.sessions[role.pid()].pending, role.announced_);
    for (const auto& [channel, frame] : role.frames_) {
        if (auto* connection = host_.sockets.find(channel, role.pid())) connection->send(frame);
    }
}

}  // namespace server
