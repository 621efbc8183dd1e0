#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace nox {

/// A map that keeps its entries in the order in which they were added, which is their order on the wire.
template <class Key, class Value>
class TarsMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    TarsMap() = default;
    TarsMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    /// A key that is there already keeps its place.
    void Set(Key key, Value value) {
        if (const auto place = _places.find(key); place != _places.end()) {
            _entries[place->second].second = std::move(value);
            return;
        }
        _entries.emplace_back(key, std::move(value));
        _places.emplace(std::move(key), _entries.size() - 1);
    }

    const Value* Find(const auto& key) const {
        const auto place = _places.find(key);
        return place != _places.end() ? &_entries[place->second].second : nullptr;
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const TarsMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::map<Key, size_t, std::less<>> _places;
};

} // namespace nox
