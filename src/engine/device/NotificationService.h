#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace nox {

struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
    /// Handed to the app when a tap on the notification launches it.
    std::string intentData;
};

/// The device's local notifications. An option that is not named here is off. Main thread only.
class NotificationService {
public:
    static NotificationService& Instance();

    virtual ~NotificationService() = default;

    virtual std::optional<NotificationChannel> FindChannel(const std::string& id) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;

    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelScheduled() = 0;
    /// Those that are shown, too.
    virtual void CancelAll() = 0;
};

} // namespace nox
