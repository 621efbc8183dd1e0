/*
 * Turns bundle bytes into Lua modules, plain or enciphered. Decode only strips the mark and
 * records it in encode; deciphering waits for GetDecodeBytes, which repeats it on each call.
 */
#include "scripting/LuaAsset.h"

#include "engine/reflect/ClassBuilder.h"
#include "scripting/Xxtea.h"
#include "shell/BuildSettings.h"

namespace nox {
namespace {

// No Lua source can begin with an escape character.
constexpr std::string_view ENCIPHERED_MARK = "\x1bnox";

} // namespace

NOX_DESCRIBE(LuaAsset, "LuaAsset") {
    c.About("A packaged Lua module, as require reads it; scripts cannot reach its bytes.");
}

std::string_view LuaAsset::LuaDecodeKey() {
    return BuildSettings::SCRIPT_KEY;
}

std::string LuaAsset::Encipher(std::string_view source) {
    return std::string(ENCIPHERED_MARK) + XxteaEncipher(source, LuaDecodeKey());
}

AssetMaker LuaAsset::Decode(AssetFile file) {
    const auto asset = std::make_shared<LuaAsset>();
    asset->encode = file.bytes.starts_with(ENCIPHERED_MARK);
    // Plain source has no mark, so 0 bytes are cut and it is kept whole.
    asset->data = std::move(file.bytes.erase(0, asset->encode ? ENCIPHERED_MARK.size() : 0));
    // Each call of the maker returns this one asset, whatever source it is given.
    return [asset](const AssetSource&) { return asset; };
}

std::optional<std::string> LuaAsset::GetDecodeBytes() const {
    if (!encode)
        return data;
    if (!data)
        throw Error("the enciphered script {} has no data", name);
    return XxteaDecipher(*data, LuaDecodeKey());
}

} // namespace nox
