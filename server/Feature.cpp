/*
 * Gathers the handlers and hooks of the features into one registry and finds them again by key.
 * Feature objects put their join functions in a list as they are constructed; the first call to
 * features() runs them in name order and keeps the result. Lookups give null when nothing is
 * registered.
 */
#include "server/Feature.h"

#include <stdexcept>

namespace server {
namespace {

// A static inside a function exists as soon as a Feature in another source file needs it, whatever
// order the files are initialised in.
std::multimap<std::string, void (*)(Registry&)>& featureList() {
    static std::multimap<std::string, void (*)(Registry&)> list;
    return list;
}

template <class Map>
void addOnce(Map& map, typename Map::key_type key, typename Map::mapped_type handler, const std::string& name) {
    // Inserting never replaces an entry, so without the throw a second handler would be dropped
    // silently.
    if (!map.emplace(std::move(key), std::move(handler)).second) throw std::logic_error(name + " has two handlers");
}

template <class Map>
const typename Map::mapped_type* lookUp(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The reply data and code are copied back only if the handler returns normally.
Registry::AccountHandler withRole(Registry::Handler handler) {
    return [handler = std::move(handler)](AccountCall& plain) {
        auto* role = plain.world.roleOfPid(plain.pid);
        if (!role || role->isScripted()) refuse(Code::LoginExpired);
        Call call{plain, *role};
        handler(call);
        plain.data = std::move(call.data);
        plain.code = call.code;
    };
}

}  // namespace

void Registry::action(const std::string& name, Handler handler, Group group) {
    accountAction(name, withRole(std::move(handler)), group);
}

void Registry::accountAction(const std::string& name, AccountHandler handler, Group group, Cost cost) {
    addOnce(actions_, {group, name}, std::move(handler), name);
    if (cost == Cost::Hashes) hashing_.emplace(group, name);
}

void Registry::sharedAction(const std::string& name, std::function<int(Call&)> choose) {
    // The branch is looked up per request, so features that join later can still add theirs. The
    // captured pointer needs the registry to stay where it is.
    action(name, [this, name, choose = std::move(choose)](Call& call) {
        const auto* handler = lookUp(branches_, {name, choose(call)});
        if (!handler) refuse(Code::BadRequest);
        (*handler)(call);
    });
}

void Registry::branch(const std::string& name, int choice, Handler handler) {
    addOnce(branches_, {name, choice}, std::move(handler), name + " " + std::to_string(choice));
}

void Registry::frame(Channel channel, int id, Handler handler) {
    addOnce(frames_, {channel, id}, withRole(std::move(handler)), "frame " + std::to_string(id));
}

const Registry::AccountHandler* Registry::findAction(Group group, const std::string& name) const {
    return lookUp(actions_, {group, name});
}

const Registry::AccountHandler* Registry::findFrame(Channel channel, int id) const {
    return lookUp(frames_, {channel, id});
}

Feature::Feature(const char* name, void (*join)(Registry&)) {
    featureList().emplace(name, join);
}

const Registry& features() {
    static const auto registry = [] {
        // Held by pointer so that its address, which shared actions capture, does not change.
        auto joined = std::make_unique<Registry>();
        for (const auto& [name, join] : featureList()) join(*joined);
        return joined;
    }();
    return *registry;
}

}  // namespace server
