/*
 * Covers enciphered scripts from the cipher itself up to a running game. Xxtea turns text into
 * bytes and back under a key, LuaAsset applies it to a script, and the packer and the script
 * loader use that so that a bundle holds no readable source while require still works.
 */
#include "scripting/LuaAsset.h"

#include "engine/content/Bundle.h"
#include "engine/content/Package.h"
#include "scripting/Xxtea.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

using namespace std::string_literals;

// From an independent implementation that reproduces the cipher's published vector. Release tools rely on it.
TEST(LuaAssetTest, TheCipherIsXxtea) {
    EXPECT_EQ(ToHex(XxteaEncipher("hello", "ninechars")), "6499531760fcb1d91e6b7804");
}

TEST(LuaAssetTest, EveryLengthComesBackAndKeysCountSixteenBytes) {
    // Takes the lengths 0 to 10 one by one, then 81, 152, 223 and 294. The filler byte is not
    // zero, so padding left at the end would show.
    for (size_t length = 0; length < 300; length += length < 10 ? 1 : 71) {
        const std::string plain(length, '\xF7');
        // Characters of the key past the sixteenth have no effect.
        EXPECT_EQ(XxteaDecipher(XxteaEncipher(plain, "0123456789abcdefXYZ!"), "0123456789abcdef"), plain);
    }
    // A short key is filled up with zero bytes. The s suffix keeps them, since a plain literal
    // would end at the first.
    EXPECT_EQ(XxteaDecipher(XxteaEncipher("hello", "ninechars"), "ninechars\0\0\0\0\0\0\0"s), "hello");
    // A wrong key or too short an input gives no value, while empty input is valid and gives empty
    // text.
    EXPECT_EQ(XxteaDecipher(XxteaEncipher("hello", "ninechars"), "other"), std::nullopt);
    EXPECT_EQ(XxteaDecipher("\1\0\0\0"s, "key"), std::nullopt);
    EXPECT_EQ(XxteaDecipher("", "key"), "");
}

TEST(LuaAssetTest, PackedScriptsAreEncipheredAndStillRun) {
    TestGame game({{"game.json",
                    R"({"identifier": "a", "version": "1", "firstScene": "Boot", "encipherScripts": true})"},
                   {"content/src/secret.lua", "return 'treasure'"}});
    const std::string folder = game.GameFolder() + PackageLayout::BUNDLES;
    EXPECT_THAT(Bundle(folder + '/' + ReadFiles(folder).begin()->first).Read("src/secret.lua"),
                Not(HasSubstr("treasure")));
    // The extra parentheses cut the results of require to the first; the second is the path of the
    // file.
    EXPECT_EQ(game.Eval("(require('secret'))"), "treasure");
}

TEST(LuaAssetTest, AScriptThatDoesNotDecipherIsNotFoundAndNoLaterPathIsTried) {
    std::string damaged = LuaAsset::Encipher("return 'first'");
    // One flipped bit is enough for the script to be rejected. The search then ends instead of
    // going on to the copy under lua, which would hide the damage.
    damaged.back() ^= 1;
    TestGame game({{"content/src/m.lua", damaged}, {"content/lua/m.lua", "return 'second'"}});
    EXPECT_THAT(game.ErrorOf("Host.LuaManager.Instance:AddSearchPath('lua'); require('m')"),
                HasSubstr("module 'm' not found"));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("src/m.lua is damaged")));
}

} // namespace
} // namespace nox::test
