/*
 * Keeps one list of entries per name in a process-wide registry and calls them in turn when that
 * name is posted. An owner's handle and the registry share each entry, so the handle can later
 * withdraw exactly what it added. A post takes its list under the lock but calls the handlers
 * outside it, so they may post, add or remove in turn.
 */
#include "engine/base/Notifications.h"

#include <algorithm>
#include <mutex>

#include "engine/base/Singleton.h"
#include "engine/base/StringMap.h"

namespace kx {

struct Observers::Entry {
    std::string name;
    NotificationHandler handler;
    Object* owner;
    bool removed = false;
};

namespace {

using EntryList = std::vector<std::shared_ptr<Observers::Entry>>;

/// A list is replaced, never changed, so a post walks its own snapshot without copying it.
class Registry {
public:
    std::shared_ptr<const EntryList> observersOf(std::string_view name) {
        const std::scoped_lock lock(mutex_);
        const auto found = lists_.find(name);
        return found == lists_.end() ? nullptr : found->second;
    }

    void add(const std::shared_ptr<Observers::Entry>& entry) {
        edit(entry->name, [&](EntryList& list) { list.push_back(entry); });
    }

    void remove(const std::shared_ptr<Observers::Entry>& entry) {
        // Comes before the edit: a post still walking an older list learns of the removal only
        // from this flag.
        entry->removed = true;
        edit(entry->name, [&](EntryList& list) { std::erase(list, entry); });
    }

private:
    template <class Change>
    void edit(const std::string& name, Change change) {
        const std::scoped_lock lock(mutex_);
        auto& slot = lists_[name];
        auto list = slot ? std::make_shared<EntryList>(*slot) : std::make_shared<EntryList>();
        change(*list);
        slot = std::move(list);
    }

    std::mutex mutex_;
    StringMap<std::shared_ptr<const EntryList>> lists_;
};

}  // namespace

void postNotification(std::string_view name, const Payload& payload) {
    const auto entries = singleton<Registry>().observersOf(name);
    if (!entries) return;
    for (const auto& entry : *entries) {
        // With A, B and C registered, if A's handler removes B and adds D, this post goes on to C
        // alone.
        if (entry->removed) continue;
        // The entry's owner is a plain pointer. This reference keeps a handler that drops the last
        // other one from destroying its owner in mid-call.
        const Ref<Object> keepAlive = entry->owner;
        entry->handler(payload);
    }
}

void Observers::add(std::string_view name, NotificationHandler handler) {
    entries_.push_back(std::make_shared<Entry>(Entry{std::string(name), std::move(handler), owner_}));
    singleton<Registry>().add(entries_.back());
}

void Observers::remove(std::string_view name) {
    std::erase_if(entries_, [name](const auto& entry) {
        if (entry->name == name) singleton<Registry>().remove(entry);
        // True just for the entries withdrawn in the line above.
        return entry->removed;
    });
}

void Observers::clear() {
    for (const auto& entry : std::exchange(entries_, {})) singleton<Registry>().remove(entry);
}

bool Observers::observes(std::string_view name) const {
    return std::ranges::any_of(entries_, [name](const auto& entry) { return entry->name == name; });
}

}  // namespace kx
