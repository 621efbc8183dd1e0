#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace nox {

/// A map that keeps its entries in the order in which their keys were first added. A key that is removed
/// and added again goes to the end. Do not change a key through an iterator.
template <class Key, class Value>
class InsertionMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    InsertionMap() = default;
    InsertionMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            emplace(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const auto& key) {
        const auto found = _indices.find(key);
        return found == _indices.end() ? end() : begin() + static_cast<ptrdiff_t>(found->second);
    }
    const_iterator find(const auto& key) const { return const_cast<InsertionMap&>(*this).find(key); }
    bool contains(const auto& key) const { return _indices.contains(key); }

    /// Throws `std::out_of_range` when there is no such key.
    const Value& at(const Key& key) const { return _entries.at(_indices.at(key)).second; }

    /// Adds the entry unless the key is there, and answers where the key's entry is. A key that is there
    /// keeps its place.
    std::pair<iterator, bool> emplace(Key key, Value value) {
        if (const auto found = find(key); found != end())
            return {found, false};
        _indices.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
        return {end() - 1, true};
    }

    void insert_or_assign(Key key, Value value) {
        if (const auto found = find(key); found != end())
            found->second = std::move(value);
        else
            emplace(std::move(key), std::move(value));
    }

    Value& operator[](const Key& key) { return emplace(key, Value()).first->second; }

    size_t erase(const Key& key) {
        return EraseIf([&](const value_type& entry) { return entry.first == key; });
    }

    template <class Predicate>
    size_t EraseIf(Predicate predicate) {
        const size_t erased = std::erase_if(_entries, predicate);
        if (erased > 0) {
            _indices.clear();
            for (size_t i = 0; i < _entries.size(); ++i)
                _indices.emplace(_entries[i].first, i);
        }
        return erased;
    }

    bool operator==(const InsertionMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::map<Key, size_t, std::less<>> _indices;
};

} // namespace nox
