#include "engine/base/Services.h"

#include "engine/base/Error.h"

namespace nox {
namespace {

ServiceScope* currentScope = nullptr;

} // namespace

ServiceScope::ServiceScope() {
    if (currentScope)
        throw Error("an application is already running in this process");
    currentScope = this;
    _arena.Open();
}

ServiceScope::~ServiceScope() {
    // A service stays reachable while it ends, and may bring others into being as it does.
    while (!_services.empty()) {
        Entry entry = std::move(_services.back());
        _services.pop_back();
        entry.service.reset();
        entry.forget();
    }
    currentScope = nullptr;
}

ServiceScope& ServiceScope::Current() {
    if (!currentScope)
        throw Error("no application is running");
    return *currentScope;
}

} // namespace nox
