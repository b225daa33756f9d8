// How a feature joins the server: one Feature object in its own file. docs/server.md shows a whole one.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "server/Call.h"

namespace server {

enum class Group { Public, Main, Chat };

/// Who a ready-made role is.
enum class Fixture {
    Newcomer,  ///< Just past the tutorial.
    Veteran,   ///< Every module open and something in every bag.
    Scripted,  ///< One of the players that fill the city and the boards.
};

/// Functions called together, in the order of their features' names. Add one with +=.
template <class... Args>
class Hook {
public:
    void operator+=(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void operator()(Args... args) const {
        for (const auto& listener : listeners_) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

class Registry {
public:
    using Handler = std::function<void(Call&)>;
    using AccountHandler = std::function<void(AccountCall&)>;

    /// An action of a logged-in role. Anyone else gets Code::LoginExpired.
    void action(const std::string& name, Handler handler, Group group = Group::Main);
    /// What an action may cost. One that may work out a slow hash waits for one of the few threads that do, so that
    /// requests that hash nothing never wait behind it.
    enum class Cost { Cheap, Hashes };
    /// An action that comes before a role is chosen. The handler checks the pid, if it needs one.
    void accountAction(const std::string& name, AccountHandler handler, Group group, Cost cost = Cost::Cheap);
    /// An action that several features share: `choose` says which branch() serves a request.
    void sharedAction(const std::string& name, std::function<int(Call&)> choose);
    void branch(const std::string& name, int choice, Handler handler);
    /// A frame on one of the sockets; the call's message is the frame's "message", and there is no reply.
    void frame(Channel channel, int id, Handler handler);

    /// The database is new, and the scripted players have just been made.
    Hook<World&> onNewWorld;
    /// The clock shows another second.
    Hook<World&> onTick;
    /// Fill in your part of a role that has just been made.
    Hook<Role&> onNewRole;
    /// Then, for a ready-made role, which has its level, gear, modules and missions by now: make your part look used.
    Hook<Role&, Fixture> onFixture;
    /// The role is first seen on this day, its first day included: reset what is daily.
    Hook<Role&> onNewDay;
    /// The role has been loaded: credit what accrues with time.
    Hook<Role&> onTimePassed;
    /// The role has changed: update what follows from its level and the like. Must be safe to repeat.
    Hook<Role&> onChanged;
    /// A changed role is about to be saved: keep up to date what others look it up by, such as the boards.
    Hook<Role&> onSaved;
    /// The record is about to be sent in a login reply.
    Hook<Role&> onLogin;
    Hook<Role&, Channel> onDisconnect;
    Hook<Role&, const Event&> onEvent;

    const AccountHandler* findAction(Group group, const std::string& name) const;
    const AccountHandler* findFrame(Channel channel, int id) const;
    bool costsHashes(Group group, const std::string& name) const { return hashing_.contains({group, name}); }

private:
    std::map<std::pair<Group, std::string>, AccountHandler> actions_;
    std::map<std::pair<std::string, int>, Handler> branches_;
    std::map<std::pair<Channel, int>, AccountHandler> frames_;
    std::set<std::pair<Group, std::string>> hashing_;
};

/// Define one at namespace scope; there is no list to add it to.
struct Feature {
    Feature(const char* name, void (*join)(Registry&));
};

/// Everything that the features have registered.
const Registry& features();

}  // namespace server
