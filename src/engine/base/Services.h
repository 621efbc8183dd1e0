#pragma once

#include "engine/base/ObjectArena.h"

#include <memory>
#include <utility>
#include <vector>

namespace nox {

/// Owns the state of the running application: one instance of each type that `Service` is asked for, and the
/// arena of its scene objects and components.
/// They end with the scope, newest first, so a service outlives those that asked for it while being made.
/// Only one scope exists at a time. Services are made on the main thread.
class ServiceScope {
public:
    ServiceScope();
    ~ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    /// Makes the service of type T, which must not exist yet.
    template <class T, class... Args>
    static T& Make(Args&&... args) {
        ServiceScope& scope = Current();
        auto service = std::make_shared<T>(std::forward<Args>(args)...);
        _instance<T> = service.get();
        scope._services.push_back({std::move(service), [] { _instance<T> = nullptr; }});
        return *_instance<T>;
    }

    template <class T>
    static T* Find() {
        return _instance<T>;
    }

private:
    struct Entry {
        std::shared_ptr<void> service;
        void (*forget)();
    };

    static ServiceScope& Current();

    template <class T>
    static inline T* _instance = nullptr;

    ObjectArena _arena;
    std::vector<Entry> _services;
};

/// The running application's instance of T, made on first use.
template <class T>
T& Service() {
    T* service = ServiceScope::Find<T>();
    return service ? *service : ServiceScope::Make<T>();
}

/// The running application's instance of T, or null when nothing has needed one or it has ended.
template <class T>
T* FindService() {
    return ServiceScope::Find<T>();
}

} // namespace nox
