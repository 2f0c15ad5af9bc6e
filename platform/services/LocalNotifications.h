#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The platform's local-notification service. Headless: channels and
// scheduled notifications are kept in order so a host or a test can read
// what would be delivered; nothing is shown. Reset() clears everything.
class LocalNotifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 3;  // the platform's default
    };
    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        // Unix seconds of the device's clock.
        std::int64_t fireTime = 0;
    };
    struct Scheduled {
        int id = 0;
        std::string channelId;
        Notification notification;
    };

    // Registering an id again replaces the channel.
    static void RegisterChannel(const Channel& channel);
    // Answers the notification's id. A channel that was never registered
    // still takes it (the platform shows it on no channel).
    static int SendNotification(const Notification& notification, const std::string& channelId);
    static void CancelAllNotifications();

    static const std::vector<Channel>& Channels();
    static int ChannelRegistrations();
    static const std::vector<Scheduled>& ScheduledNotifications();
    static int CancelAllCount();

    static void Reset();
};

}  // namespace Engine
