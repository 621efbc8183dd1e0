/*
 * Keeps values by name in encoded form and decodes them when they are asked for. Put writes a
 * value at tag 0 of a fresh stream and stores the bytes, with a type name beside them in the typed
 * layout. The getters find the bytes, decode them from tag 0 and keep the result in a cache shared
 * by both layouts. That cache goes by name alone, so a name has to be read as one type until its
 * entry is replaced or the cache is cleared.
 */
#pragma once

#include "engine/base/Text.h"
#include "net/tars/Const.h"
#include "net/tars/QTrace.h"
#include "net/tars/TarsInputStream.h"
#include "net/tars/TarsOutputStream.h"

#include <any>

namespace nox {

/// Named values, each kept encoded, that travel as one map. Version 3 maps a name to its bytes; any other
/// version maps it to a type name first. Each of the two layouts has its own store.
class UniAttribute : public TarsStruct {
public:
    // Decides which store every call uses. Changing it moves no entries: values put under the
    // other layout stay in their own store, out of sight.
    int16_t Version = Const::PACKET_TYPE_TUP;
    std::string EncodeName = "UTF-8";

    /// How a failure names this map in the trace.
    virtual std::string_view TypeName() const { return "UniAttribute"; }

    template <class T>
    void Put(std::optional<std::string_view> name, const T& t) {
        if (!name)
            throw ArgumentError("put key can not is null");
        // An absent value would write no field at all, leaving nothing at tag 0 to read back.
        if (IsAbsent(t))
            throw ArgumentError("put value can not is null");
        TarsOutputStream os = NewWriter();
        os.write(t, 0);
        std::vector<std::string> typeNames;
        // The flat layout has no place for a type name, so none is worked out.
        if (!IsFlat())
            CheckObjectType(typeNames, t);
        Store(std::string(*name), std::move(typeNames), ToByteArray(os.getMemoryStream()));
    }

    /// Not for version 3. A value that does not decode as a T is an `ObjectCreateException`.
    template <class T>
    std::optional<T> Get(std::string_view name) {
        if (IsFlat())
            throw Error("data is encoded by new version, please use getTarsStruct(String name,T proxy)");
        const TypedBytes* entries = _data.Find(name);
        if (!entries)
            return std::nullopt;
        // The entry is looked up before the cache, so a name that is not in the map gives none
        // whatever the cache holds.
        return CachedOrDecoded<T>(name, [&] {
            // The trace wraps the decoding from within, where the first failure is still seen.
            // CachedOrDecoded then replaces it with an ObjectCreateException.
            return QTrace::OnFailure(TypeName(), "Get", [&] {
                const bool isSequence = ArrayKind<T> || ListKind<T>;
                return decodeData(Choose(*entries, BasicClassTypeUtil::TupTypeName<T>(), isSequence),
                                  GetCacheProxy<T>());
            });
        });
    }

    /// For either version.
    template <class T>
    std::optional<T> getByClass(std::string_view name, const T& proxy) {
        // The proxy serves the flat layout alone; here Get makes its own.
        if (!IsFlat())
            return Get<T>(name);
        const ByteArray* bytes = _new_data.Find(name);
        return bytes ? CachedOrDecoded<T>(name, [&] { return decodeData(AsView(*bytes), proxy); })
                     : std::nullopt;
    }

    /// For either version. Gives the default in place of none and of any error.
    template <class T>
    T Get(std::string_view Name, const T& DefaultObj) {
        try {
            return getByClass(Name, DefaultObj).value_or(DefaultObj);
        } catch (const Error&) {
            return DefaultObj;
        }
    }

    bool ContainsKey(std::string_view name) const;
    size_t Size() const { return IsFlat() ? _new_data.size() : _data.size(); }
    bool IsEmpty() const { return Size() == 0; }
    void ClearCacheData() { cachedData.clear(); }

    std::string Encode() const;
    /// Takes either layout, and sets the version to match.
    void Decode(std::string_view buffer, size_t Index = 0);

    void WriteTo(TarsOutputStream& _os) const override;
    void ReadFrom(TarsInputStream& _is) override;

    /// Appends the names of a value's kind and of the kinds within it, outermost first.
    template <class T>
    static void CheckObjectType(std::vector<std::string>& names, const T& value) {
        // Checked at each level, so an absent value nested in a list or a map is refused as well.
        if (IsAbsent(value))
            throw Error("object is null");
        if constexpr (OptionalKind<T>) {
            CheckObjectType(names, *value);
        } else if constexpr (std::same_as<T, TarsValue>) {
            std::visit([&](const auto& held) { CheckObjectType(names, held); }, value);
        } else if constexpr (ArrayKind<T> && !std::same_as<T, std::vector<TarsValue>>) {
            // The element type is known at compile time, so a made-up item stands in for it and
            // even an empty array gets its full name.
            names.emplace_back("list");
            CheckObjectType(names, BasicClassTypeUtil::CreateListItem<T>());
        } else if constexpr (ArrayKind<T> || ListKind<T>) {
            // Here the element type shows only in a value. The first element speaks for all of
            // them, and an empty list gets "?" in its place.
            names.emplace_back("list");
            if (value.empty())
                names.emplace_back("?");
            else
                CheckObjectType(names, value.front());
        } else if constexpr (MapKind<T>) {
            if (value.empty()) {
                names.insert(names.end(), {"map", "?", "?"});
                return;
            }
            // A map is named after its first entry. One from text to an array of integers gives
            // "map", the text name, "list" and the integer name, in that order.
            names.insert(names.end(), {"map", TypeNameOf(value.begin()->first)});
            CheckObjectType(names, value.begin()->second);
        } else {
            names.push_back(TypeNameOf(value));
        }
    }

protected:
    using TypedBytes = TarsMap<std::string, ByteArray>;

    TarsOutputStream NewWriter(std::string buffer = {}) const;
    TarsInputStream NewReader(std::string_view bytes, size_t index = 0) const;

    TarsMap<std::string, TypedBytes> _data;

private:
    // A plain type is never absent. An empty optional is, and so is a TarsValue that holds
    // std::monostate.
    template <class T>
    static bool IsAbsent(const T& value) {
        if constexpr (OptionalKind<T>)
            return !value;
        else if constexpr (std::same_as<T, TarsValue>)
            return std::holds_alternative<std::monostate>(value);
        else
            return false;
    }

    template <class T>
    static std::string TypeNameOf(const T& value) {
        // A TarsValue is named after what it holds at the moment, not after the variant.
        if constexpr (std::same_as<T, TarsValue>)
            return std::visit([](const auto& held) { return TypeNameOf(held); }, value);
        else
            return BasicClassTypeUtil::TupTypeName<T>();
    }

    /// The first entry of the wanted type, or else the last.
    static std::string_view Choose(const TypedBytes& entries, std::string_view wanted, bool isSequence);

    template <class T>
    static T GetCacheProxy() {
        return BasicClassTypeUtil::CreateObject<T>();
    }

    template <class T>
    std::optional<T> decodeData(std::string_view bytes, const T& proxy) const {
        return NewReader(bytes).read(proxy, 0, true);
    }

    // The cache is tried first, and decode runs only on a miss. A decoded value is copied into the
    // cache before it is returned; an absent one is not, so the next call decodes again.
    template <class T>
    std::optional<T> CachedOrDecoded(std::string_view name, const auto& decode) {
        if (const auto cached = cachedData.find(name); cached != cachedData.end()) {
            // The cast needs exactly the type that was cached: a name first read as int32_t cannot
            // then be read as int64_t. This throw lies outside the try below, so it keeps its own
            // message.
            if (const T* value = std::any_cast<T>(&cached->second))
                return *value;
            throw Error("the attribute \"{}\" has already been read as another kind", name);
        }
        try {
            std::optional<T> value = decode();
            if (value)
                SaveDataCache(name, *value);
            return value;
        } catch (const std::exception&) {
            throw ObjectCreateException();
        }
    }

    bool IsFlat() const { return Version == Const::PACKET_TYPE_TUP3; }
    void Store(std::string name, std::vector<std::string> typeNames, ByteArray bytes);
    void SaveDataCache(std::string_view name, std::any value);

    TarsMap<std::string, ByteArray> _new_data;
    // Decoded copies by name. Whatever changes the bytes of a name must erase its copy here, as
    // Store does, or the getters go on giving the old value.
    TextMap<std::any> cachedData;
};

} // namespace nox
