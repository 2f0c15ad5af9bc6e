#pragma once

#include <cstdint>
#include <string>

#include "crafting/WorkshopId.h"
#include "framework/TextFormat.h"
#include "sdk/notifications/LocalNotificationMessageSettings.h"
#include "spine/models/IOnApplicationFocusListener.h"
#include "spine/models/IOnApplicationPauseListener.h"
#include "spine/models/IOnApplicationQuitListener.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class ICraftTimers;
class IUpgradableObjectTimers;
class IUpgradableObjectsSettings;
class IRenewableItems;
class IGatheringToolLevels;
class IProgressableTimers;
class IIdleLootTimers;
class ItemsSettings;
class LocalNotificationsSettings;
class TimeModel;

// Schedules one device notification per running timer whenever the game goes
// to the background or quits, and cancels them all when it comes back. Each
// schedule starts by cancelling everything, so nothing is ever doubled. One
// per gameplay state; it keeps no state of its own.
class LocalNotificationsModel final : public ModelBase,
                                      public IOnApplicationFocusListener,
                                      public IOnApplicationQuitListener,
                                      public IOnApplicationPauseListener {
public:
    static constexpr const char* ChannelID = "default";
    static constexpr const char* ChannelName = "Default";
    static constexpr const char* ChannelDescription = "Generic notifications";
    static constexpr int ChannelImportance = 3;  // the platform's default
    static constexpr const char* SmallIcon = "small_icon";
    static constexpr const char* LargeIcon = "large_icon";
    static constexpr WorkshopId Workbench_Axe = static_cast<WorkshopId>(1);
    static constexpr WorkshopId Workbench_Shovel = static_cast<WorkshopId>(11);

    // The timers of subsystems that may be absent: a kind without its source
    // schedules nothing.
    struct Timers {
        const ICraftTimers* craft = nullptr;
        const IUpgradableObjectTimers* upgradableObjects = nullptr;
        const IUpgradableObjectsSettings* upgradableObjectsSettings = nullptr;
        const IRenewableItems* renewableItems = nullptr;
        const ItemsSettings* items = nullptr;
        const IGatheringToolLevels* toolLevels = nullptr;
        const IProgressableTimers* progressables = nullptr;
        const IIdleLootTimers* idleLoot = nullptr;
    };

    LocalNotificationsModel(const LocalNotificationsSettings& settings, const TimeModel& timeModel, Timers timers);

    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool) override {}

    // True schedules every running timer; false cancels all.
    void ToggleNotifications(bool active);
    // Cancels everything, then schedules the kinds in order; the first
    // failure is logged and stops the kinds after it.
    void SetupNotifications();
    // Schedules one notification when the seconds are above 0 and at least
    // the minimum.
    void CreateNotification(const std::string& title, const std::string& text, std::int64_t seconds);

    // Seconds to a Unix-second done time, rounded half to even.
    std::int64_t SecondsLeft(std::int64_t doneTime) const;
    static std::int64_t RoundSeconds(float seconds);

private:
    using Type = LocalNotificationMessageSettings::Type;

    // The kind's message; throws when the settings have none.
    const LocalNotificationMessageSettings& Message(Type type) const;
    void SetupCrafts();
    void SetupUpgradableObjects();
    void SetupTool(WorkshopId workshop, Type type);
    void SetupFuel();
    void SetupProgressables();
    void SetupIdleLoot();

    const LocalNotificationsSettings& _settings;
    const TimeModel& _timeModel;
    Timers _timers;
    int _minSeconds;
};

}  // namespace Tundralis
