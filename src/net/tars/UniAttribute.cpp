/*
 * Encodes and decodes the whole map of named values and looks after its stored entries. The
 * version picks one of two stores, and writing, reading and lookup touch that one alone. Decoding
 * tries the typed layout first, and the flat one when that fails. Replacing an entry or reading a
 * new map also drops the decoded copies, which would otherwise outlive their bytes.
 */
#include "net/tars/UniAttribute.h"

#include <algorithm>
#include <cctype>

namespace nox {
namespace {

bool NamesAList(std::string_view typeName) {
    // Letter case is ignored and a shorter name fails: "List<int32>" passes, "li" does not.
    return std::ranges::equal(typeName.substr(0, 4), std::string_view("list"),
                              [](unsigned char given, char letter) { return std::tolower(given) == letter; });
}

} // namespace

bool UniAttribute::ContainsKey(std::string_view name) const {
    return IsFlat() ? _new_data.Find(name) != nullptr : _data.Find(name) != nullptr;
}

std::string UniAttribute::Encode() const {
    TarsOutputStream os = NewWriter();
    // The qualified call passes over an override in a derived class, so just the map is encoded.
    UniAttribute::WriteTo(os);
    return std::move(os.getMemoryStream());
}

void UniAttribute::Decode(std::string_view buffer, size_t Index) {
    const auto readAs = [&](int16_t version) {
        // Set before the read, because ReadFrom picks the layout and the store by it.
        Version = version;
        TarsInputStream is = NewReader(buffer, Index);
        UniAttribute::ReadFrom(is);
    };
    try {
        readAs(Const::PACKET_TYPE_TUP);
    } catch (const Error&) {
        readAs(Const::PACKET_TYPE_TUP3);
    }
}

void UniAttribute::WriteTo(TarsOutputStream& _os) const {
    if (IsFlat())
        _os.Write(_new_data, 0);
    else
        _os.Write(_data, 0);
}

void UniAttribute::ReadFrom(TarsInputStream& _is) {
    ClearCacheData();
    if (IsFlat())
        _new_data = _is.readMap(_new_data, 0, false);
    else
        _data = _is.readMap(_data, 0, false);
}

TarsOutputStream UniAttribute::NewWriter(std::string buffer) const {
    TarsOutputStream os(std::move(buffer));
    os.setServerEncoding(EncodeName);
    return os;
}

TarsInputStream UniAttribute::NewReader(std::string_view bytes, size_t index) const {
    TarsInputStream is(bytes, index);
    is.setServerEncoding(EncodeName);
    return is;
}

// With entries A and B and C wanted, the bytes of B come back. If no entry has a type name, the
// view is empty.
std::string_view UniAttribute::Choose(const TypedBytes& entries, std::string_view wanted, bool isSequence) {
    std::string_view chosen;
    for (const auto& [typeName, bytes] : entries) {
        if (typeName.empty())
            continue;
        chosen = AsView(bytes);
        if (typeName == wanted || (isSequence && NamesAList(typeName)))
            break;
    }
    return chosen;
}

void UniAttribute::Store(std::string name, std::vector<std::string> typeNames, ByteArray bytes) {
    cachedData.erase(name);
    if (IsFlat()) {
        _new_data.Set(std::move(name), std::move(bytes));
        return;
    }
    TypedBytes entry;
    // The new inner map holds one type, so a Put also discards what the name held under other
    // types.
    entry.Set(BasicClassTypeUtil::TransTypeList(std::move(typeNames)), std::move(bytes));
    _data.Set(std::move(name), std::move(entry));
}

void UniAttribute::SaveDataCache(std::string_view name, std::any value) {
    cachedData.emplace(name, std::move(value));
}

} // namespace nox
