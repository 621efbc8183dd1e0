#pragma once

#include "engine/base/Services.h"

#include <memory>

// The device's services are interfaces. Each has a desktop stand-in, which serves unless the platform's
// own `main` provides the real thing in `GameOptions::prepare`.

namespace nox {

template <class Interface>
struct Provided {
    std::unique_ptr<Interface> service;
};

/// Makes a T what `Interface::Instance()` answers for the rest of the run. Call it before the first use.
template <class Interface, class T, class... Args>
T& Provide(Args&&... args) {
    auto service = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *service;
    ServiceScope::Make<Provided<Interface>>().service = std::move(service);
    return made;
}

template <class Interface, class StandIn>
Interface& ProvidedOr() {
    const auto* provided = FindService<Provided<Interface>>();
    return provided ? *provided->service : Service<StandIn>();
}

} // namespace nox
