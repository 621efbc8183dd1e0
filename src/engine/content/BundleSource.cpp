/*
 * Opens a located bundle once, under a lock that makes other threads wait for the outcome, and
 * compares a downloaded one with its digest first.
 */
#include "engine/content/BundleSource.h"

#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace nox {

const Bundle& BundleSource::Open() {
    const std::lock_guard lock(_mutex);
    if (_bundle)
        return *_bundle;
    // Runs on a return and on a throw alike, so a later call that succeeds clears the failure.
    const ScopeExit noteOutcome([this] { _hasFailed = !_bundle; });
    if (!_file.download)
        return *(_bundle = std::make_unique<Bundle>(_file.address));
    std::string bytes = _file.Read();
    if (Sha256(bytes) != _sha256)
        throw Error("{} does not match its digest", _file.address);
    return *(_bundle = std::make_unique<Bundle>(_file.address, std::move(bytes)));
}

} // namespace nox
