#include "platform/services/LocalNotifications.h"

#include <algorithm>

namespace Engine {

namespace {
struct State {
    std::vector<LocalNotifications::Channel> channels;
    int channelRegistrations = 0;
    std::vector<LocalNotifications::Scheduled> scheduled;
    int cancelAllCount = 0;
    int nextId = 1;
};

State& Current() {
    static State state;
    return state;
}
}  // namespace

void LocalNotifications::RegisterChannel(const Channel& channel) {
    auto& channels = Current().channels;
    auto it = std::find_if(channels.begin(), channels.end(), [&](const Channel& c) { return c.id == channel.id; });
    if (it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
    ++Current().channelRegistrations;
}

int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
    const int id = Current().nextId++;
    Current().scheduled.push_back(Scheduled{id, channelId, notification});
    return id;
}

void LocalNotifications::CancelAllNotifications() {
    Current().scheduled.clear();
    ++Current().cancelAllCount;
}

const std::vector<LocalNotifications::Channel>& LocalNotifications::Channels() { return Current().channels; }
int LocalNotifications::ChannelRegistrations() { return Current().channelRegistrations; }
const std::vector<LocalNotifications::Scheduled>& LocalNotifications::ScheduledNotifications() {
    return Current().scheduled;
}
int LocalNotifications::CancelAllCount() { return Current().cancelAllCount; }

void LocalNotifications::Reset() { Current() = State{}; }

}  // namespace Engine
