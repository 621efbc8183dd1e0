/*
 * Keeps scheduled notifications in a multimap ordered by the unscaled time at which they fall due,
 * and logs each one when that time has come. The constructor hooks the check into the frame loop's
 * Completions phase, so nothing fires unless the loop runs. Channels are looked up when a
 * notification fires, not when it is sent.
 */
#include "engine/device/DesktopNotifications.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/Provide.h"
#include "engine/scene/FrameLoop.h"

namespace nox {

NotificationService& NotificationService::Instance() {
    return ProvidedOr<NotificationService, DesktopNotifications>();
}

DesktopNotifications::DesktopNotifications() {
    FrameLoop::Instance().Add(Phase::Completions, [this] { FireDue(); });
}

std::optional<NotificationChannel> DesktopNotifications::FindChannel(const std::string& id) {
    const auto found = _channels.find(id);
    return found == _channels.end() ? std::nullopt : std::optional(found->second);
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    Log::Info("[notifications] register channel {}", channel.id);
    _channels[channel.id] = channel;
}

void DesktopNotifications::DeleteChannel(const std::string& id) {
    Log::Info("[notifications] delete channel {}", id);
    _channels.erase(id);
}

void DesktopNotifications::Send(const Notification& notification, const std::string& channelId) {
    // In whole seconds, so that the frame it fires in does not depend on how busy the machine is.
    const auto delay =
        std::chrono::ceil<std::chrono::seconds>(notification.fireTime - std::chrono::system_clock::now());
    // Several may share a due time, hence a multimap. With the clock at 10.0 and a fire time 2.3
    // seconds ahead, the delay rounds up to 3 and the key is 13.0; a fire time in the past gives a
    // key no later than now and fires at the next check.
    _scheduled.emplace(Time::UnscaledNow() + static_cast<double>(delay.count()),
                       Scheduled{notification, channelId});
}

void DesktopNotifications::CancelScheduled() {
    Log::Info("[notifications] cancel scheduled");
    _scheduled.clear();
}

void DesktopNotifications::CancelAll() {
    Log::Info("[notifications] cancel all");
    _scheduled.clear();
}

void DesktopNotifications::FireDue() {
    while (!_scheduled.empty() && _scheduled.begin()->first <= Time::UnscaledNow()) {
        // extract takes the entry out of the map, so begin() is the next earliest one on the
        // following round.
        const Scheduled due = std::move(_scheduled.extract(_scheduled.begin()).mapped());
        const Notification& shown = due.notification;
        if (_channels.contains(due.channelId))
            Log::Info("[notifications] {}: {} ({})", shown.title, shown.text, shown.intentData);
        else
            Log::Warning("[notifications] \"{}\" is not shown: there is no channel {}", shown.title,
                         due.channelId);
    }
}

} // namespace nox
