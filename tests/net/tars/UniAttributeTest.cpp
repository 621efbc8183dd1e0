/*
 * Covers UniAttribute, a store of encoded values by name, in its two layouts. Version 2 keeps for
 * each name a map from type name to bytes, and version 3 is told apart from it when decoding.
 * Values go in with Put, travel through Encode and Decode, and come out with Get, which caches
 * what it has decoded.
 */
#include "net/tars/UniAttribute.h"

#include "Node.h"
#include "support/Hex.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

using Numbers = std::list<int32_t>;

// Reads the encoded form back as a plain nested map, so that the type name is seen as it is on the
// wire and not through UniAttribute's own decoding.
template <class T>
std::string StoredTypeName(const T& value) {
    UniAttribute attributes;
    attributes.Put("a", value);
    using Store = TarsMap<std::string, TarsMap<std::string, ByteArray>>;
    return TarsInputStream(attributes.Encode()).readMap<Store>(0, true).Find("a")->begin()->first;
}

TEST(UniAttributeTest, Version2NamesTheTypeOfEachValue) {
    EXPECT_EQ(StoredTypeName(TarsValue(uint16_t(1))), "ushort");
    EXPECT_EQ(StoredTypeName(Numbers{1}), "list<int32>");
    // The name of a container is taken from its contents, so an empty one has a question mark for
    // each unknown type.
    EXPECT_EQ(StoredTypeName(Numbers()), "list<?>");
    EXPECT_EQ(StoredTypeName(ByteArray()), "list<char>");
    EXPECT_EQ(StoredTypeName(TarsMap<std::string, Numbers>{{"k", {1}}}), "map<string,list<int32>>");
    EXPECT_EQ(StoredTypeName(std::list{TarsMap<int64_t, bool>()}), "list<map<?,?>>");
}

TEST(UniAttributeTest, DecodingTellsTheLayoutsApart) {
    for (const int16_t version : {2, 3}) {
        UniAttribute sent;
        sent.Version = version;
        sent.Put("node", Node(7));
        sent.Put("numbers", Numbers{1, 2});

        UniAttribute received;
        // The second argument is the offset to start from and skips the two bytes in front.
        received.Decode("xx" + sent.Encode(), 2);
        EXPECT_EQ(received.Version, version);
        EXPECT_EQ(received.Size(), 2u);
        // A value of another type gives the default, just as a missing name does.
        EXPECT_EQ(received.Get("numbers", -1), -1);
        EXPECT_EQ(received.Get("missing", -1), -1);
        EXPECT_EQ(received.Get("node", Node()).value, 7);
        EXPECT_EQ(received.getByClass("numbers", std::vector<int32_t>()), (std::vector{1, 2}));
    }
    EXPECT_THROW(UniAttribute().Decode(FromHex("0001")), TarsDecodeException);
}

TEST(UniAttributeTest, AValueIsChosenByItsTypeNameAndNeverStale) {
    UniAttribute attributes;
    attributes.Put("a", 7);
    EXPECT_EQ(attributes.Get<int32_t>("a"), 7);
    // The Get before this has cached 7, so Put must drop the cached value for 8 to be seen.
    attributes.Put("a", 8);
    EXPECT_EQ(attributes.Get<int32_t>("a"), 8);

    // "a" as an int32 of 1 and as a bool of 2.
    attributes.Decode(FromHex("080001 060161 180002 0605696e743332 1d0000020001 0604626f6f6c 1d0000020002"));
    EXPECT_EQ(attributes.Get<int32_t>("a"), 1);
    // The cached int32 blocks a request for another type until the cache is cleared. After that no
    // entry is named for an int64, and the last one, the bool of 2, is decoded.
    EXPECT_THAT(MessageOf([&] { attributes.Get<int64_t>("a"); }), HasSubstr("another kind"));
    attributes.ClearCacheData();
    EXPECT_EQ(attributes.Get<int64_t>("a"), 2);

    // With no name that fits, the last named entry is taken: here the bool, not the nameless 3 after it.
    attributes.Decode(FromHex("080001 060161 180002 0604626f6f6c 1d0000020002 0600 1d0000020003"));
    EXPECT_EQ(attributes.Get<int64_t>("a"), 2);
}

TEST(UniAttributeTest, MisuseIsRefused) {
    UniAttribute attributes;
    EXPECT_EQ(MessageOf([&] { attributes.Put(std::nullopt, 1); }), "put key can not is null");
    EXPECT_EQ(MessageOf([&] { attributes.Put("a", TarsValue()); }), "put value can not is null");

    attributes.Put("a", "text");
    // The cause is nested inside the ObjectCreateException, so it has to be caught and rethrown to
    // read its message.
    try {
        attributes.Get<int32_t>("a");
        ADD_FAILURE();
    } catch (const ObjectCreateException& error) {
        EXPECT_EQ(MessageOf([&] { error.rethrow_nested(); }), "type mismatch.");
    }

    // The two layouts are stored apart: what was put under version 2 is not found once Version is
    // 3.
    attributes.Version = 3;
    EXPECT_FALSE(attributes.ContainsKey("a"));
    EXPECT_THAT(MessageOf([&] { attributes.Get<int32_t>("a"); }),
                HasSubstr("data is encoded by new version"));
}

} // namespace
} // namespace nox::test
