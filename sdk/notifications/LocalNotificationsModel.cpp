/*
 * Schedules local notifications for the time the player is away: losing focus or quitting rebuilds
 * the whole set from the timers, and regaining focus clears it. Each setup step reads one timer
 * source, does nothing when that source is null, fills the message of its type and passes the
 * seconds left to CreateNotification, which drops those that are too near. A missing message or
 * item setting throws, and SetupNotifications catches and logs it.
 */
#include "sdk/notifications/LocalNotificationsModel.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "crafting/ICraftTimers.h"
#include "crafting/IIdleLootTimers.h"
#include "items/IGatheringToolLevels.h"
#include "items/IRenewableItems.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/services/LocalNotifications.h"
#include "sdk/notifications/IProgressableTimers.h"
#include "sdk/notifications/IUpgradableObjectTimers.h"
#include "sdk/notifications/IUpgradableObjectsSettings.h"
#include "sdk/notifications/LocalNotificationsSettings.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

LocalNotificationsModel::LocalNotificationsModel(const LocalNotificationsSettings& settings, const TimeModel& timeModel,
                                                 Timers timers)
    : _settings(settings), _timeModel(timeModel), _timers(timers), _minSeconds(settings.MinSeconds()) {}

void LocalNotificationsModel::OnApplicationFocus(bool focus) {
    if (focus)
        Engine::LocalNotifications::CancelAllNotifications();
    else
        SetupNotifications();
}

void LocalNotificationsModel::OnApplicationQuit() { SetupNotifications(); }

void LocalNotificationsModel::ToggleNotifications(bool active) {
    if (active)
        SetupNotifications();
    else
        Engine::LocalNotifications::CancelAllNotifications();
}

void LocalNotificationsModel::SetupNotifications() {
    try {
        // Losing focus and then quitting runs this twice; clearing first keeps the second pass
        // from doubling the notifications of the first.
        Engine::LocalNotifications::CancelAllNotifications();
        // All steps share one try block, so their order matters on failure: a throw in SetupFuel
        // leaves crafts, objects and tools scheduled but skips progressables and idle loot.
        SetupCrafts();
        SetupUpgradableObjects();
        SetupTool(Workbench_Axe, Type::GatheringToolUpgrade);
        SetupTool(Workbench_Shovel, Type::ShovelToolUpgrade);
        SetupFuel();
        SetupProgressables();
        SetupIdleLoot();
    } catch (const std::exception& failure) {
        Engine::Log::Error(failure.what());
    }
}

void LocalNotificationsModel::CreateNotification(const std::string& title, const std::string& text,
                                                 std::int64_t seconds) {
    // The minimum itself is accepted: with a minimum of 60, 59 is dropped and 60 goes out. The
    // separate zero test keeps finished timers out even if the minimum is 0 or negative.
    if (seconds <= 0 || seconds < _minSeconds) return;
    // The channel is registered before every notification, as the platform asks.
    Engine::LocalNotifications::RegisterChannel({ChannelID, ChannelName, ChannelDescription, ChannelImportance});
    Engine::LocalNotifications::Notification notification;
    notification.title = title;
    notification.text = text;
    notification.smallIcon = SmallIcon;
    notification.largeIcon = LargeIcon;
    // The duration is added to the current UTC time here, so callers must pass seconds from now
    // and not a done time.
    notification.fireTime = Engine::Clock::UtcNowSeconds() + seconds;
    Engine::LocalNotifications::SendNotification(notification, ChannelID);
}

std::int64_t LocalNotificationsModel::RoundSeconds(float seconds) {
    // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4. A
    // remainder of 0.5 becomes 0, which CreateNotification drops.
    return static_cast<std::int64_t>(std::nearbyint(seconds));
}

std::int64_t LocalNotificationsModel::SecondsLeft(std::int64_t doneTime) const {
    return RoundSeconds(_timeModel.GetSecondsLeft(doneTime));
}

const LocalNotificationMessageSettings& LocalNotificationsModel::Message(Type type) const {
    const LocalNotificationMessageSettings* message = _settings.GetMessage(type);
    // The setup steps ask for a message only once they have something to announce, so an absent
    // type does not stop a pass that has no use for it.
    if (message == nullptr)
        throw std::runtime_error("No local notification message of type " +
                                 std::string(LocalNotificationMessageSettings::TypeName(type)));
    return *message;
}

void LocalNotificationsModel::SetupCrafts() {
    if (_timers.craft == nullptr) return;
    for (const auto& [workshop, record] : _timers.craft->GetAllCraftingItemRecords()) {
        // Tested before the item lookup, so a finished craft cannot throw over missing item
        // settings.
        if (record.IsCrafted) continue;
        const ItemSettings* item = _timers.items != nullptr ? _timers.items->Get(record.itemId, true) : nullptr;
        if (item == nullptr)
            throw std::runtime_error("No item settings for the craft of workshop " +
                                     std::to_string(static_cast<int>(workshop)));
        // Tools have messages of their own, made by SetupTool; without this skip the same craft
        // could be announced twice.
        if (item->Category() == ItemCategory::GatheringTool || item->Category() == ItemCategory::Shovel) continue;
        const LocalNotificationMessageSettings& message = Message(Type::ItemCrafting);
        // Counts of 0 and 1 take the singular name, 2 and more the plural.
        const std::string& name = record.count < 2 ? item->NameSingular() : item->NamePlural();
        CreateNotification(Brask::TextFormat::Format(message.Title(), name),
                           Brask::TextFormat::Format(message.Description(), name), SecondsLeft(record.craftDoneTime));
    }
}

void LocalNotificationsModel::SetupUpgradableObjects() {
    if (_timers.upgradableObjects == nullptr) return;
    for (const UpgradableObjectTimer& object : _timers.upgradableObjects->AllUpgradableObjects()) {
        if (object.IsMaxLevelReached || object.State != UpgradableObjectState::Upgrading) continue;
        const LocalNotificationMessageSettings& message = Message(Type::ObjectUpgrade);
        // The display settings are optional: without them the name is empty and the notification
        // is still created.
        const std::string name = _timers.upgradableObjectsSettings != nullptr
                                     ? _timers.upgradableObjectsSettings->Name(object.Id)
                                     : std::string();
        CreateNotification(Brask::TextFormat::Format(message.Title(), name),
                           Brask::TextFormat::Format(message.Description(), name), SecondsLeft(object.UpgradeDoneTime));
    }
}

void LocalNotificationsModel::SetupTool(WorkshopId workshop, Type type) {
    if (_timers.craft == nullptr) return;
    const std::optional<CraftingItemRecord> record = _timers.craft->GetCraftingItemRecord(workshop);
    if (!record || record->IsCrafted) return;
    // A missing level source or an item without a level skips the tool quietly, where SetupCrafts
    // throws for missing item settings.
    const std::optional<int> level =
        _timers.toolLevels != nullptr ? _timers.toolLevels->GetGatheringToolLevel(record->itemId) : std::nullopt;
    if (!level) return;
    const LocalNotificationMessageSettings& message = Message(type);
    CreateNotification(Brask::TextFormat::Format(message.Title(), std::to_string(*level)), message.Description(),
                       SecondsLeft(record->craftDoneTime));
}

void LocalNotificationsModel::SetupFuel() {
    if (_timers.renewableItems == nullptr || _timers.renewableItems->IsMaxed(ItemId::Fuel)) return;
    const LocalNotificationMessageSettings& message = Message(Type::EnergyRegenerated);
    // The time to full is already a duration, so it is only rounded; SecondsLeft is for done
    // times.
    CreateNotification(Brask::TextFormat::Format(message.Title()), Brask::TextFormat::Format(message.Description()),
                       RoundSeconds(_timers.renewableItems->GetTimeToFull(ItemId::Fuel)));
}

void LocalNotificationsModel::SetupProgressables() {
    if (_timers.progressables == nullptr) return;
    for (const ProgressableUpgradeTimer& upgrade : _timers.progressables->UpgradingProgressables()) {
        if (upgrade.isDone) continue;
        const LocalNotificationMessageSettings& message = Message(Type::ProgressableUpgrade);
        // The title takes two values, so "{0} is now level {1}" with Barn and 3 reads "Barn is now
        // level 3".
        CreateNotification(
            Brask::TextFormat::Format(message.Title(), upgrade.title, std::to_string(upgrade.targetLevel)),
            message.Description(), SecondsLeft(upgrade.doneTime));
    }
}

void LocalNotificationsModel::SetupIdleLoot() {
    if (_timers.idleLoot == nullptr) return;
    // No done flag is tested here: a group whose time left rounds to zero or less is dropped by
    // CreateNotification. Groups are announced separately, not merged into one notification.
    for (const IdleLootGeneratorTimer& group : _timers.idleLoot->GeneratorGroupTimers()) {
        const LocalNotificationMessageSettings& message = Message(Type::IdleLootCompleted);
        CreateNotification(Brask::TextFormat::Format(message.Title(), group.title),
                           Brask::TextFormat::Format(message.Description()), SecondsLeft(group.doneTime));
    }
}

}  // namespace Tundralis
