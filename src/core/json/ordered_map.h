/*
 * Keeps key and value pairs in one vector, in the order they were added, and finds a key by
 * scanning it. Lookups through the const methods change nothing, while operator[] appends a key
 * that is missing.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace Chess {

/// A small map that keeps the order in which keys were added. In JSON it is an object.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    // A new key gets a value-initialized Value, so an int starts at 0. The append may move the
    // vector's storage, which invalidates references and iterators taken earlier.
    Value& operator[](const Key& key) {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found != _entries.end() ? found->second : _entries.emplace_back(key, Value()).second;
    }
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const auto found = find(key);
        return found != end() ? found->second : fallback;
    }

    auto find(const Key& key) const { return std::ranges::find(_entries, key, &Entry::first); }
    bool contains(const Key& key) const { return find(key) != end(); }
    void erase(const Key& key) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; });
    }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }

    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace Chess
