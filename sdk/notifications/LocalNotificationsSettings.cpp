/*
 * Reads the shortest notification time and the message list from the asset's fields, and keeps a
 * by-type index over that list which SetMessages renews whenever the list is replaced.
 */
#include "sdk/notifications/LocalNotificationsSettings.h"

#include <string>
#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis {

void LocalNotificationsSettings::ReadFields(Engine::FieldReader& fields) {
    _minSeconds = fields.Int("_minSeconds", _minSeconds);
    std::vector<LocalNotificationMessageSettings> messages;
    const size_t count = fields.ArraySize("_messages");
    messages.resize(count);
    for (size_t i = 0; i < count; ++i) messages[i].ReadFields(fields.Element("_messages", i));
    SetMessages(std::move(messages));
}

void LocalNotificationsSettings::SetMessages(std::vector<LocalNotificationMessageSettings> messages) {
    _messages = std::move(messages);
    // The lookup holds pointers into _messages, so it is rebuilt after the move and never before
    // it. Skipping this would leave it pointing at elements of the replaced list.
    RebuildLookup();
}

void LocalNotificationsSettings::RebuildLookup() {
    _lookup.clear();
    // Each type stands once; should one repeat, its first entry is the one used.
    for (const LocalNotificationMessageSettings& message : _messages)
        _lookup.emplace(static_cast<int>(message.MessageType()), &message);
}

const LocalNotificationMessageSettings* LocalNotificationsSettings::GetMessage(
    LocalNotificationMessageSettings::Type type) const {
    auto it = _lookup.find(static_cast<int>(type));
    return it == _lookup.end() ? nullptr : it->second;
}

}  // namespace Tundralis
