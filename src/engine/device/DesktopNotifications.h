#pragma once

#include "engine/device/NotificationService.h"

#include <map>

namespace nox {

/// Stands in for local notifications: one fires into the log, behind "[notifications] ", when the engine's
/// unscaled clock has reached its time. None outlasts the run.
class DesktopNotifications : public NotificationService {
public:
    DesktopNotifications();

    std::optional<NotificationChannel> FindChannel(const std::string& id) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& id) override;
    void Send(const Notification& notification, const std::string& channelId) override;
    void CancelScheduled() override;
    void CancelAll() override;

private:
    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    void FireDue();

    std::map<std::string, NotificationChannel> _channels;
    std::multimap<double, Scheduled> _scheduled;
};

} // namespace nox
