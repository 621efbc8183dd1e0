#pragma once

#include "support/TempFolder.h"

namespace nox::test {

/// A packed version of a game that can update itself. Its bundles "src", "art" and "my text" carry the
/// version's number, "same" is alike in all versions, and "chapter" is sub-package 12. Its `main` defines
///
///     update       Host.AddrHotUpdate.Instance
///     read(key)    a text asset's text, or nil
///     playing()    the numbers of the three versioned bundles: "111"
class Release {
public:
    /// `changes` replace files of the source.
    static Files Source(int version, Files changes = {});

    explicit Release(int version, Files changes = {});

    std::string GameFolder() const { return _folder / "out/game"; }
    std::string ServerFolder() const { return _folder / "out/server"; }
    /// The name of the bundle of a top folder.
    std::string Bundle(const std::string& folder) const;
    /// A file of the server.
    std::string Read(const std::string& name) const;

private:
    TempFolder _folder;
};

/// The change to a source that makes it another version of the application.
Files WithAppVersion(const std::string& version);

} // namespace nox::test
