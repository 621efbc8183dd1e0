#pragma once

#include "engine/base/Error.h"
#include "net/tars/TarsKinds.h"

#include <functional>

namespace nox {

/// Equality, order and hashes for message structures. A structure's own are its `==`, its `<` and its
/// `std::hash`.
class TarsUtil {
public:
    /// A copy of what has been written into a stream's buffer.
    static std::string getTarsBufArray(const std::string& ms) { return ms; }

    template <class T>
    static bool Equals(const T& l, const T& r) {
        return l == r;
    }

    /// -1, 0 or 1. Sequences compare by their first difference, then by length; NaN differs from nothing.
    template <class T>
    static int32_t compareTo(const T& l, const T& r) {
        if constexpr (ArrayKind<T> || ListKind<T>) {
            for (auto left = l.begin(), right = r.begin(); left != l.end() && right != r.end();
                 ++left, ++right) {
                if (const int32_t order = compareTo(*left, *right))
                    return order;
            }
            return compareTo(l.size(), r.size());
        } else if constexpr (OptionalKind<T>) {
            if (!l || !r)
                throw Error("Argument must be IComparable!");
            return compareTo(*l, *r);
        } else {
            return l < r ? -1 : r < l ? 1 : 0;
        }
    }

    /// Throws `std::overflow_error` for a float or double that no integer of its width holds.
    template <class T>
    static int32_t hashCode(const T& o) {
        if constexpr (OptionalKind<T>) {
            return o ? hashCode(*o) : Combine(iTotal, 0);
        } else if constexpr (std::same_as<T, TarsValue>) {
            return std::visit([](const auto& held) { return hashCode(held); }, o);
        } else if constexpr (ArrayKind<T>) {
            int32_t hash = iTotal;
            for (const auto& element : o)
                hash = Combine(hash, HashOf(element));
            return hash;
        } else if constexpr (StructKind<T>) {
            return HashOf(o);
        } else {
            return Combine(iTotal, HashOf(o));
        }
    }

private:
    static constexpr int32_t iConstant = 37;
    static constexpr int32_t iTotal = 17;

    static int32_t Combine(int32_t hash, int32_t next);

    static int32_t HashOf(std::monostate) { return 0; }
    static int32_t HashOf(bool value) { return value ? 0 : 1; }
    static int32_t HashOf(float value);
    static int32_t HashOf(double value);

    template <class T>
    static int32_t HashOf(const T& value) {
        if constexpr (!std::integral<T>)
            return HashOf(std::hash<T>()(value));
        else if constexpr (sizeof(T) == 8)
            return static_cast<int32_t>(value ^ value >> 32);
        else
            return static_cast<int32_t>(value);
    }
};

} // namespace nox
