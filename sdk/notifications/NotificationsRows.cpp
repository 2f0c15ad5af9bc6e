/*
 * Registers the creators of the two notification models, one for device notifications and one for
 * HUD notices. Each creator captures nothing and gathers what its model needs from the state it is
 * given: settings and time as models, the timer sources as providers. A source that is not found
 * is passed on as null, and the model then leaves out that kind.
 */
#include "sdk/notifications/NotificationsRows.h"

#include <memory>

#include "crafting/ICraftNoticesSource.h"
#include "crafting/ICraftTimers.h"
#include "crafting/IIdleLootTimers.h"
#include "items/IGatheringToolLevels.h"
#include "items/IRenewableItems.h"
#include "items/catalogue/ItemsSettings.h"
#include "sdk/notifications/IProgressableTimers.h"
#include "sdk/notifications/IUICallbacksSource.h"
#include "sdk/notifications/IUpgradableObjectTimers.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "sdk/notifications/IUpgradableObjectsSettings.h"
#include "sdk/notifications/LocalNotificationsModel.h"
#include "sdk/notifications/LocalNotificationsSettings.h"
#include "sdk/notifications/NotificationsModel.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

void RegisterNotificationsRows() {
    RegisterGameplayModelRow("LocalNotificationsModel", [](GameplayRowsState& state) {
        auto* settings = state.Get<SettingsModel>(true);
        auto* time = state.Get<TimeModel>(true);
        const auto* notifications =
            settings != nullptr ? settings->Local().LocalNotifications<LocalNotificationsSettings>() : nullptr;
        // The model keeps references to both, so neither may be null and no model is made without
        // them. Past this point settings is known to be set too, because notifications can only
        // come from it.
        if (notifications == nullptr || time == nullptr) return GameplayModelRow::Made{};
        LocalNotificationsModel::Timers timers;
        timers.craft = state.FindProvider<ICraftTimers>();
        timers.upgradableObjects = state.FindProvider<IUpgradableObjectTimers>();
        // The asset is fetched as a plain ScriptableObject and cast to the interface, so its
        // concrete class need not be known here; the cast gives null when it does not implement
        // the interface.
        timers.upgradableObjectsSettings = dynamic_cast<const IUpgradableObjectsSettings*>(
            settings->Local().UpgradableObjects<Engine::ScriptableObject>());
        timers.renewableItems = state.FindProvider<IRenewableItems>();
        timers.items = settings->Local().Items<ItemsSettings>();
        // The tool levels come from the items asset itself, through a second interface. A null
        // items stays null through the cast.
        timers.toolLevels = dynamic_cast<const IGatheringToolLevels*>(timers.items);
        timers.progressables = state.FindProvider<IProgressableTimers>();
        timers.idleLoot = state.FindProvider<IIdleLootTimers>();
        return GameplayModelRow::Made::Of(std::make_unique<LocalNotificationsModel>(*notifications, *time, timers));
    });

    RegisterGameplayModelRow("NotificationsModel", [](GameplayRowsState& state) {
        auto* settings = state.Get<SettingsModel>(true);
        // Unlike the row above, this one makes its model even without settings. gameplayClock is
        // not filled in, so the model reads GameplayTime::Now().
        NotificationsModel::Collaborators collaborators;
        collaborators.craft = state.FindProvider<ICraftNoticesSource>();
        collaborators.craftTimers = state.FindProvider<ICraftTimers>();
        collaborators.upgradableObjects = state.FindProvider<IUpgradableObjectsModel>();
        collaborators.upgradableObjectStates = state.FindProvider<IUpgradableObjectTimers>();
        if (settings != nullptr) {
            collaborators.upgradableObjectsSettings = dynamic_cast<const IUpgradableObjectsSettings*>(
                settings->Local().UpgradableObjects<Engine::ScriptableObject>());
            collaborators.items = settings->Local().Items<ItemsSettings>();
        }
        if (auto* ui = state.FindProvider<UI::IUICallbacksSource>()) collaborators.uiEvents = ui->UICallbacks();
        return GameplayModelRow::Made::Of(std::make_unique<NotificationsModel>(collaborators));
    });
}

}  // namespace Tundralis
