/*
 * Keeps notification channels and scheduled notifications in one state object that all the static
 * methods share. Registering and sending fill its lists, cancelling empties the scheduled one, and
 * the getters return references into it, so a reference taken earlier shows later changes.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>

namespace Engine {

namespace {
struct LocalNotificationsState {
    std::vector<LocalNotifications::Channel> channels;
    int channelRegistrations = 0;
    std::vector<LocalNotifications::Scheduled> scheduled;
    int cancelAllCount = 0;
    int nextId = 1;
};

LocalNotificationsState& CurrentLocalNotifications() {
    static LocalNotificationsState state;
    return state;
}
}  // namespace

void LocalNotifications::RegisterChannel(const Channel& channel) {
    auto& channels = CurrentLocalNotifications().channels;
    // A known id is overwritten where it stands, so channel order holds. The count below rises
    // either way: registering "a" twice leaves one channel and a count of 2.
    auto it = std::find_if(channels.begin(), channels.end(), [&](const Channel& c) { return c.id == channel.id; });
    if (it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
    ++CurrentLocalNotifications().channelRegistrations;
}

int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
    // Ids run 1, 2, 3 and cancelling does not rewind them, so an id comes back only after Reset().
    const int id = CurrentLocalNotifications().nextId++;
    CurrentLocalNotifications().scheduled.push_back(Scheduled{id, channelId, notification});
    return id;
}

void LocalNotifications::CancelAllNotifications() {
    CurrentLocalNotifications().scheduled.clear();
    ++CurrentLocalNotifications().cancelAllCount;
}

const std::vector<LocalNotifications::Channel>& LocalNotifications::Channels() { return CurrentLocalNotifications().channels; }
int LocalNotifications::ChannelRegistrations() { return CurrentLocalNotifications().channelRegistrations; }
const std::vector<LocalNotifications::Scheduled>& LocalNotifications::ScheduledNotifications() {
    return CurrentLocalNotifications().scheduled;
}
int LocalNotifications::CancelAllCount() { return CurrentLocalNotifications().cancelAllCount; }

void LocalNotifications::Reset() { CurrentLocalNotifications() = LocalNotificationsState{}; }

}  // namespace Engine
