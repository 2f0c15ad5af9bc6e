#pragma once

#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "sdk/notifications/LocalNotificationMessageSettings.h"

namespace Tundralis {

// The local notifications' authored data (the LocalNotifications entry of the
// local settings collection): the shortest remaining time that still gets a
// notification and one message per kind.
class LocalNotificationsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(LocalNotificationsSettings, ScriptableObject)
    static constexpr const char* kTypeName = "Tundralis.LocalNotificationsSettings";

    void ReadFields(Engine::FieldReader& fields) override;

    int MinSeconds() const { return _minSeconds; }
    // The message of the type; null when the list has none.
    const LocalNotificationMessageSettings* GetMessage(LocalNotificationMessageSettings::Type type) const;

    // For code that builds the asset itself (tests, tools).
    void SetMinSeconds(int seconds) { _minSeconds = seconds; }
    void SetMessages(std::vector<LocalNotificationMessageSettings> messages);

private:
    void RebuildLookup();

    int _minSeconds = 0;
    std::vector<LocalNotificationMessageSettings> _messages;
    std::unordered_map<int, const LocalNotificationMessageSettings*> _lookup;
};

}  // namespace Tundralis
