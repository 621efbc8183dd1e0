#pragma once

#include "net/tars/TarsKinds.h"

#include <typeinfo>

namespace nox {

/// Empty values of a kind, and the names under which a version-2 `UniAttribute` stores them.
class BasicClassTypeUtil {
public:
    template <class T>
    static T CreateObject() {
        return T();
    }

    template <class List>
    static typename List::value_type CreateListItem() {
        return CreateObject<typename List::value_type>();
    }

    /// A kind that the format has no name for goes by the compiler's.
    template <class T>
    static std::string TupTypeName() {
        if constexpr (TextKind<T>)
            return "string";
        else if constexpr (ListKind<T>)
            return "list";
        else
            return TupTypeName(typeid(T));
    }

    static std::string TupTypeName(const std::type_info& kind);

    /// "map", "string", "list", "int32" gives "map<string,list<int32>>".
    static std::string TransTypeList(std::vector<std::string> names);

    /// No kind is one.
    static bool IsQDictionary([[maybe_unused]] std::string_view cls) { return false; }
};

} // namespace nox
