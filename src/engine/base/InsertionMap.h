#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <map>
#include <utility>

namespace nox {

/// A map that keeps its entries in the order in which their keys were first added. A key that is removed
/// and added again goes to the end. Finding, adding and removing a key each cost about as much as in a
/// `std::map`. Do not change a key through an iterator.
template <class Key, class Value>
class InsertionMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    InsertionMap() = default;
    InsertionMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            emplace(key, value);
    }
    InsertionMap(const InsertionMap& other) : InsertionMap() { *this = other; }
    InsertionMap(InsertionMap&&) noexcept = default;
    ~InsertionMap() = default;

    InsertionMap& operator=(const InsertionMap& other) {
        if (this != &other) {
            InsertionMap copy;
            for (const auto& [key, value] : other)
                copy.emplace(key, value);
            *this = std::move(copy);
        }
        return *this;
    }
    InsertionMap& operator=(InsertionMap&&) noexcept = default;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const auto& key) {
        const auto found = _places.find(key);
        return found == _places.end() ? end() : found->second;
    }
    const_iterator find(const auto& key) const { return const_cast<InsertionMap&>(*this).find(key); }
    bool contains(const auto& key) const { return _places.contains(key); }

    /// Throws `std::out_of_range` when there is no such key.
    const Value& at(const Key& key) const { return _places.at(key)->second; }

    /// Adds the entry unless the key is there, and answers where the key's entry is. A key that is there
    /// keeps its place.
    std::pair<iterator, bool> emplace(Key key, Value value) {
        if (const auto found = find(key); found != end())
            return {found, false};
        const auto entry = _entries.emplace(_entries.end(), std::move(key), std::move(value));
        try {
            _places.emplace(entry->first, entry);
        } catch (...) {
            _entries.erase(entry);
            throw;
        }
        return {entry, true};
    }

    void insert_or_assign(Key key, Value value) {
        if (const auto found = find(key); found != end())
            found->second = std::move(value);
        else
            emplace(std::move(key), std::move(value));
    }

    Value& operator[](const Key& key) { return emplace(key, Value()).first->second; }

    size_t erase(const Key& key) {
        const auto found = _places.find(key);
        if (found == _places.end())
            return 0;
        _entries.erase(found->second);
        _places.erase(found);
        return 1;
    }

    template <class Predicate>
    size_t EraseIf(Predicate predicate) {
        size_t erased = 0;
        for (auto entry = _entries.begin(); entry != _entries.end();) {
            if (!predicate(std::as_const(*entry))) {
                ++entry;
                continue;
            }
            _places.erase(entry->first);
            entry = _entries.erase(entry);
            ++erased;
        }
        return erased;
    }

    bool operator==(const InsertionMap& other) const { return _entries == other._entries; }

private:
    std::list<value_type> _entries;
    /// Where each key's entry is in the list, whose iterators stay valid until their entry is removed.
    std::map<Key, iterator, std::less<>> _places;
};

} // namespace nox
