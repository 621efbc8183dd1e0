#pragma once

#include "engine/reflect/Object.h"

#include <map>
#include <optional>
#include <string>

namespace nox {

/// The operations of `MediationAdHelper` for a second ad network, which this product does not have: scripts
/// that ask it find every placement capped and no ad ready. Main thread only.
class SecondAdHelper : public Object {
    NOX_CLASS(SecondAdHelper, Object);

public:
    static SecondAdHelper& Instance();

    /// Keeps the first value of each key, and ignores an empty key or value.
    static void SetSegmentCustoms(const std::optional<std::string>& key,
                                  const std::optional<std::string>& value);

private:
    std::map<std::string, std::string> customs;
};

} // namespace nox
