#pragma once

#include "engine/reflect/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace nox {

/// Something loaded from a file, and shared by ownership: it lasts as long as anything holds it.
class Asset : public Object {
    NOX_CLASS(Asset, Object);

public:
    /// The file's name, without folder or ending.
    std::string name;

    /// Makes it dead to scripts. Whatever shows it goes on doing so, and the next load of its key reads it
    /// anew.
    virtual void Destroy() { Retire(); }

    /// The asset in the shape of another class, as a picture can be a sprite; null when it has none.
    virtual std::shared_ptr<Object> ViewAs(const Class& /*wanted*/) { return nullptr; }
    /// What the key "<asset>[<part>]" names; null when there is no such part.
    virtual std::shared_ptr<Object> FindPart(std::string_view /*part*/) { return nullptr; }
};

/// A ".txt", ".json" or ".bytes" file.
class TextAsset : public Asset {
    NOX_CLASS(TextAsset, Asset);

public:
    explicit TextAsset(std::string content) : bytes(std::move(content)) {}

    /// The bytes, less a byte-order mark.
    std::string_view Text() const;
    size_t NativeBytes() const override { return bytes.size(); }

    const std::string bytes;
};

} // namespace nox
