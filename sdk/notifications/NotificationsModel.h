#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <string>

#include "crafting/WorkshopId.h"
#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "sdk/notifications/Notification.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "sdk/notifications/UpgradableObjectState.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Brask::UICore {
class IUICallbacksBridge;
class UIEntity;
}  // namespace Brask::UICore

namespace Tundralis {

class ICraftNoticesSource;
class ICraftTimers;
class IGameplayClock;
class IUpgradableObjectTimers;
class IUpgradableObjectsModel;
class IUpgradableObjectsSettings;
class ItemsSettings;

// The HUD's notices of finished base timers: finished crafts, tool and
// shovel upgrades, base-object upgrades ready to confirm. One notice at a
// time, each for 3 s of gameplay time, in the order they came. Once the HUD
// first shows, whatever finished while the player was away is queued too
// and everything is held back for 6 s. One per gameplay location state.
class NotificationsModel final : public ModelBase, public IUpdateListener, public Brask::IDisposable {
public:
    static constexpr float ShowSeconds = 3.0f;
    static constexpr float HoldAfterHudSeconds = 6.0f;
    static constexpr WorkshopId Workbench_Axe = static_cast<WorkshopId>(1);
    static constexpr WorkshopId Workbench_Shovel = static_cast<WorkshopId>(11);
    static constexpr const char* ToolUpgradeText = "TOOL UPGRADE COMPLETED";
    static constexpr const char* ShovelUpgradeText = "SHOVEL UPGRADE COMPLETED";
    static constexpr const char* CraftCompleteSuffix = " CRAFT COMPLETE";
    static constexpr const char* ObjectReadySuffix = " IS READY";

    // Any may be absent: without the UI the HUD is never seen, so nothing
    // shows; without the craft or upgradable-objects model, their notices
    // are not made. Without a clock the gameplay session's clock is read.
    struct Collaborators {
        ICraftNoticesSource* craft = nullptr;
        const ICraftTimers* craftTimers = nullptr;
        IUpgradableObjectsModel* upgradableObjects = nullptr;
        const IUpgradableObjectTimers* upgradableObjectStates = nullptr;
        const IUpgradableObjectsSettings* upgradableObjectsSettings = nullptr;
        const ItemsSettings* items = nullptr;
        Brask::UICore::IUICallbacksBridge* uiEvents = nullptr;
        const IGameplayClock* gameplayClock = nullptr;
    };

    explicit NotificationsModel(Collaborators collaborators);
    ~NotificationsModel() override;

    // The notice to show, or null to hide it.
    Engine::Event<const Notification*> CurrentNotificationChanged;

    const Notification* CurrentNotification() const { return _current ? &*_current : nullptr; }
    std::size_t QueuedCount() const { return _queue.size(); }

    void Update() override;
    void Dispose() override;

private:
    float Now() const;
    void Show(std::optional<Notification> notification);
    void OnShowingCompleted(Brask::UICore::UIEntity* entity);
    void QueueInitialNotices();
    void OnCraftFinished(WorkshopId workshop, ItemId item);
    void OnUpgradableObjectStateChanged(UpgradableObjectId id, UpgradableObjectState state);
    void QueueCraftNotice(WorkshopId workshop, ItemId item, Gameplay::ICameraFocusable* target, ICrafterNPC* crafter);
    void QueueObjectNotice(UpgradableObjectId id);
    void StopListeningToUI();

    Collaborators _c;
    std::deque<Notification> _queue;
    std::optional<Notification> _current;
    float _forceHideTime = 0.0f;
    float _enableTime = std::numeric_limits<float>::max();
    Engine::SubscriptionId _showingCompletedId = 0;
    Engine::Subscription _craftFinished;
    Engine::Subscription _stateChanged;
};

}  // namespace Tundralis
