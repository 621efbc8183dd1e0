#pragma once

#include <functional>
#include <optional>
#include <string>

namespace nox {

/// Whether the device has what push messages depend on.
enum class PushStatus { Available, Disabled, Invalid, Missing, Permission, UpdateRequired, Updating, Other };

template <class T>
struct PushAnswer {
    /// Means nothing when there is an error.
    T value;
    std::optional<std::string> error;
};

/// A push-messaging service. Call it on the main thread; it answers once, on any, at any time.
class PushService {
public:
    template <class T>
    using Reply = std::function<void(PushAnswer<T>)>;

    static PushService& Instance();

    virtual ~PushService() = default;

    /// Also tries to mend what is missing.
    virtual void CheckDependencies(Reply<PushStatus> reply) = 0;
    virtual void RequestToken(Reply<std::string> reply) = 0;
};

} // namespace nox
