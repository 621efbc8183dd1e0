#pragma once

#include "net/tars/BasicClassTypeUtil.h"
#include "net/tars/TarsErrors.h"
#include "net/tars/TarsKinds.h"

#include <iterator>

namespace nox {

/// Reads fields out of bytes that must outlast it. It only moves forward, so ask for tags in increasing
/// order. Any input is safe: memory grows with the bytes read, never with a count that they announce.
///
/// A reader takes a default or a prototype, a tag, and whether the field is required. A required field that
/// is absent, and a field of the wrong type, are each a `TarsDecodeException`.
class TarsInputStream {
public:
    /// How deep structures, lists and maps may lie within one another.
    static constexpr int MAX_DEPTH = 128;

    struct HeadData {
        TarsStructType type = TarsStructType::BYTE;
        int32_t tag = 0;

        void clear() { *this = {}; }
    };

    TarsInputStream() = default;
    explicit TarsInputStream(std::string_view bs, size_t pos = 0) { wrap(bs, pos); }

    void wrap(std::string_view bs, size_t index = 0);
    /// Only keeps the name: text is always read as `ByteConverter` reads it.
    int32_t setServerEncoding(std::string_view se);

    /// Takes a head off the front of `bb`, and answers its length.
    static int32_t readHead(HeadData& hd, std::string_view& bb);
    int32_t readHead(HeadData& hd) { return readHead(hd, _rest); }
    int32_t peakHead(HeadData& hd) const;

    void skip(int32_t len);
    /// Skips the fields with lower tags, and tells whether the next has this one. Input that it cannot make
    /// sense of means no.
    bool skipToTag(int32_t tag);
    void skipField();
    /// For a field whose head has been read.
    void skipField(TarsStructType type);
    void skipToStructEnd();

    /// Also takes the narrower forms of the kind. An absent field gives `n`.
    template <ScalarKind T>
    T Read(T n, int32_t tag, bool isRequire);

    std::string Read(std::string_view s, int32_t tag, bool isRequire);
    std::optional<std::string> readString(int32_t tag, bool isRequire);
    /// A text field's bytes as hexadecimal digits, or none when it is empty.
    std::optional<std::string> readByteString(std::optional<std::string> s, int32_t tag, bool isRequire);
    /// For a field whose head has been read.
    std::string readString1();
    std::string readString4();

    std::optional<ByteArray> Read(const ByteArray& l, int32_t tag, bool isRequire);

    template <class T>
    std::optional<std::vector<T>> Read(const std::vector<T>& l, int32_t tag, bool isRequire) {
        if constexpr (OneOf<T, bool, int16_t, int32_t, int64_t, float, double>)
            return Find(tag, isRequire, TarsStructType::LIST) ? std::optional(ReadElements(T()))
                                                              : std::nullopt;
        else if constexpr (std::same_as<T, TarsValue>)
            return readArray(l, tag, isRequire);
        else
            return readArrayImpl(BasicClassTypeUtil::CreateObject<T>(), tag, isRequire);
    }

    /// The first element of `l` is the prototype of all.
    template <class T>
    std::optional<std::vector<T>> readArray(const std::vector<T>& l, int32_t tag, bool isRequire) {
        if (l.empty())
            throw TarsDecodeException("unable to get type of key and value.");
        return readArrayImpl<T>(l.front(), tag, isRequire);
    }

    /// Likewise, but an empty `l` leaves the field unread.
    template <class T>
    std::optional<std::list<T>> readArray(const std::list<T>& l, int32_t tag, bool isRequire) {
        return l.empty() ? l : AsList(readArrayImpl(l.front(), tag, isRequire));
    }

    /// Also takes a byte array, which gives none unless the elements are numbers.
    template <class T>
    std::optional<std::vector<T>> readArrayImpl(const T& mt, int32_t tag, bool isRequire) {
        const std::optional<TarsStructType> type = Find(tag, isRequire);
        if (!type)
            return std::nullopt;
        if (*type == TarsStructType::LIST)
            return ReadElements(mt);
        const ByteArray bytes = TakeBytesAsElements(*type, tag);
        if constexpr (ScalarKind<T> || std::same_as<T, TarsValue>)
            return std::vector<T>(bytes.begin(), bytes.end());
        else if (bytes.empty())
            return std::vector<T>();
        TraceBytesAsOtherKind();
        return std::nullopt;
    }

    template <ListKind List>
    std::optional<List> readList(const List&, int32_t tag, bool isRequire) {
        return AsList(readArrayImpl(BasicClassTypeUtil::CreateListItem<List>(), tag, isRequire));
    }

    /// An absent field gives an empty map. Of two entries with one key, the last wins.
    template <MapKind Map>
    Map readMap(int32_t tag, bool isRequire) {
        Map map;
        ReadEntries(tag, isRequire, [&] {
            auto key = read(BasicClassTypeUtil::CreateObject<typename Map::key_type>(), 0, true);
            auto value = ReadElement(BasicClassTypeUtil::CreateObject<typename Map::mapped_type>(), 1);
            if (key)
                map.Set(std::move(*key), std::move(value));
        });
        return map;
    }

    // These refuse just what the readers refuse, but keep nothing: the texts in a field are not even copied.
    // A few bytes of a map can stand for many times as much memory.
    void skipString(int32_t tag, bool isRequire);
    template <MapKind Map>
    void skipMap(int32_t tag, bool isRequire) {
        ReadEntries(tag, isRequire, [this] {
            Check<typename Map::key_type>(0);
            Check<typename Map::mapped_type>(1);
        });
    }

    template <MapKind Map>
    Map readMap(const Map&, int32_t tag, bool isRequire) {
        return readMap<Map>(tag, isRequire);
    }

    /// A new structure. Fields that it does not ask for are skipped.
    template <StructKind T>
    std::optional<T> Read(const T&, int32_t tag, bool isRequire) {
        std::optional<T> o;
        if (!Find(tag, isRequire, TarsStructType::STRUCT_BEGIN))
            return o;
        try {
            o.emplace();
        } catch (const std::exception& error) {
            throw TarsDecodeException(error.what());
        }
        ReadFields(*o);
        return o;
    }

    template <StructKind T>
    std::optional<T> directRead(const T& o, int32_t tag, bool isRequire) {
        return Read(o, tag, isRequire);
    }

    /// A value of the kind that `o` holds; for a character, a byte.
    TarsValue Read(const std::same_as<TarsValue> auto& o, int32_t tag, bool isRequire) {
        return ReadValue(o, tag, isRequire);
    }

    /// The generic reader, for any kind. Only the kind of `proxy` counts: an absent field gives 0 for a
    /// number, an empty map for a map, and otherwise none.
    template <class T>
    std::optional<T> read(const T& proxy, int32_t tag, bool isRequired) {
        if constexpr (ScalarKind<T>)
            return Read(T(), tag, isRequired);
        else if constexpr (TextKind<T>)
            return readString(tag, isRequired);
        else if constexpr (ListKind<T>)
            return readList(proxy, tag, isRequired);
        else if constexpr (MapKind<T>)
            return readMap<T>(tag, isRequired);
        else
            return Read(proxy, tag, isRequired);
    }

private:
    /// One level of nesting, for as long as it exists.
    class Nesting {
    public:
        explicit Nesting(TarsInputStream& stream);
        ~Nesting() { --_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& _depth;
    };

    template <class T>
    static std::optional<std::list<T>> AsList(std::optional<std::vector<T>> array) {
        if (!array)
            return std::nullopt;
        return std::list<T>(std::make_move_iterator(array->begin()), std::make_move_iterator(array->end()));
    }

    static void TraceBytesAsOtherKind();

    /// Reads the head of the field with this tag, and answers its type.
    std::optional<TarsStructType> Find(int32_t tag, bool isRequire);
    bool Find(int32_t tag, bool isRequire, TarsStructType wanted);

    std::string_view TakeBytes(size_t count);
    std::string_view TakeTextBytes(TarsStructType type);
    ByteArray TakeBytesAsElements(TarsStructType type, int32_t tag);
    int32_t ReadCount();
    void ReadFields(TarsStruct& o);
    TarsValue ReadValue(const TarsValue& prototype, int32_t tag, bool isRequire);
    void SkipElements(int fieldsEach);

    /// Calls `entry` for each entry of the map field, which reads the entry.
    template <class Entry>
    void ReadEntries(int32_t tag, bool isRequire, const Entry& entry) {
        if (!Find(tag, isRequire, TarsStructType::MAP))
            return;
        const Nesting nesting(*this);
        for (int32_t left = ReadCount(); left > 0; --left)
            entry();
    }

    /// Reads a required element of this kind, and drops it.
    template <class T>
    void Check(int32_t tag) {
        if constexpr (TextKind<T>)
            skipString(tag, true);
        else
            read(BasicClassTypeUtil::CreateObject<T>(), tag, true);
    }

    template <class T>
    T ReadElement(const T& prototype, int32_t tag) {
        std::optional<T> element = read(prototype, tag, true);
        return element ? std::move(*element) : T();
    }

    template <class T>
    std::vector<T> ReadElements(const T& prototype) {
        const Nesting nesting(*this);
        std::vector<T> elements;
        for (int32_t left = ReadCount(); left > 0; --left)
            elements.push_back(ReadElement(prototype, 0));
        return elements;
    }

    std::string_view _rest;
    int _depth = 0;
    std::string sServerEncoding = "utf-8";
};

} // namespace nox
