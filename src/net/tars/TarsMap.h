#pragma once

#include "engine/base/InsertionMap.h"

namespace nox {

/// A map that keeps its entries in the order in which they were added, which is their order on the wire.
template <class Key, class Value>
class TarsMap : public InsertionMap<Key, Value> {
public:
    using InsertionMap<Key, Value>::InsertionMap;

    /// A key that is there already keeps its place.
    void Set(Key key, Value value) { this->insert_or_assign(std::move(key), std::move(value)); }

    const Value* Find(const auto& key) const {
        const auto found = this->find(key);
        return found != this->end() ? &found->second : nullptr;
    }
};

} // namespace nox
