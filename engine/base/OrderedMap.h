// A hash map that remembers the order of insertion.
#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace kx {

/// Iterates as (key, value) pairs, oldest first. Setting a key that exists moves it to the end.
/// Values never move in memory, so pointers to them last until their key is set again or erased.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) set(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    Value& set(Key key, Value value) {
        const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
        const auto [slot, isNew] = index_.try_emplace(std::move(key), entry);
        if (!isNew) entries_.erase(std::exchange(slot->second, entry));
        return entry->second;
    }

    /// Null when the key is absent.
    Value* find(const Key& key) {
        const auto slot = index_.find(key);
        return slot == index_.end() ? nullptr : &slot->second->second;
    }
    const Value* find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    /// A copy of the value, or a default one (null for a `Ref`) when the key is absent.
    Value get(const Key& key) const {
        const Value* value = find(key);
        return value ? *value : Value{};
    }
    bool contains(const Key& key) const { return index_.contains(key); }

    bool erase(const Key& key) {
        const auto slot = index_.find(key);
        if (slot == index_.end()) return false;
        const auto entry = slot->second;
        index_.erase(slot);
        entries_.erase(entry);
        return true;
    }
    void clear() {
        index_.clear();
        entries_.clear();
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace kx
