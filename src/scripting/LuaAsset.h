#pragma once

#include "engine/content/Asset.h"
#include "engine/content/AssetKinds.h"

#include <optional>
#include <string>

namespace nox {

/// A packaged Lua module. Scripts cannot reach it.
class LuaAsset : public Asset {
    NOX_CLASS(LuaAsset, Asset);

public:
    /// The script key, a build setting. It must never be logged.
    static std::string_view LuaDecodeKey();

    /// What a bundle holds for an enciphered module. For a plain one it holds the source itself.
    static std::string Encipher(std::string_view source);
    static AssetMaker Decode(AssetFile file);

    /// Whether `data` is enciphered.
    bool encode = false;
    std::optional<std::string> data;

    /// The module's source; none when it does not decipher under this build's key.
    std::optional<std::string> GetDecodeBytes() const;
};

} // namespace nox
