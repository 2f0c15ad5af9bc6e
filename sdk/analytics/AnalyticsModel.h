#pragma once

#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "items/inventory/ResourceMovementType.h"
#include "platform/core/Event.h"
#include "sdk/analytics/AnalyticsBatcher.h"
#include "sdk/analytics/AnalyticsRecords.h"
#include "sdk/analytics/CurrencyParameters.h"
#include "sdk/analytics/ICraftAnalytics.h"
#include "sdk/analytics/IInitialAnalyticsEvents.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/models/IOnApplicationFocusListener.h"
#include "spine/models/IOnApplicationPauseListener.h"
#include "spine/models/IOnApplicationQuitListener.h"
#include "spine/models/IUpdateListenerNotPausable.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay::Expeditions {
class IExpeditionActivity;
}

namespace Tundralis {

class EquipmentManager;
class IAnalyticsEventSink;
class IEquipment;
class InventoryModel;
class ScenesModel;
class SettingsModel;

// Turns what happens in play into the game's analytics records and hands
// them to the batcher: every inventory change as a resource movement (and
// Coins and Gems as currency records), every equipment movement, the
// inventory and equipment snapshots, and the craft records the workshops and
// upgrades build. One per gameplay state; handlers of play events run
// guarded, so a failing record is dropped and play goes on.
class AnalyticsModel final : public ModelBase,
                             public IUpdateListenerNotPausable,
                             public IOnApplicationFocusListener,
                             public IOnApplicationPauseListener,
                             public IOnApplicationQuitListener,
                             public Brask::IDisposable,
                             public IInitialAnalyticsEvents,
                             public ICraftAnalytics,
                             public IUpgradeAnalytics {
public:
    static constexpr const char* GameMode = "Story";
    static constexpr const char* ExpeditionZone = "Expedition";

    struct Collaborators {
        IAnalyticsEventSink* sink = nullptr;  // the advert model; none: nothing is sent
        InventoryModel* inventory = nullptr;
        ScenesModel* scenes = nullptr;
        SettingsModel* settings = nullptr;
        // None: no expedition is ever active.
        const Gameplay::Expeditions::IExpeditionActivity* expeditions = nullptr;
    };

    explicit AnalyticsModel(Collaborators collaborators);
    ~AnalyticsModel() override;

    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    // Sends everything queued, then lets go of every subscription.
    void Dispose() override;

    void AddEvent(std::unique_ptr<IBatch> record);
    void SendInitialEvents(bool isFirstLoad) override;

    void AddCraftStart(const CraftStartEvent& event) override;
    void AddCraftClaim(const CraftClaimEvent& event) override;
    void AddTimeSkipped(const TimeSkippedEvent& event) override;
    void AddUpgradeStart(const UpgradeStartEvent& event) override;
    void AddUpgradeClaim(const UpgradeClaimEvent& event) override;
    void AddUpgradeTimeSkipped(const UpgradeTimeSkippedEvent& event) override;

    AnalyticsBatcher* Batcher() { return _batcher.get(); }

private:
    std::string ZoneName() const;
    std::string SceneName() const;
    void QueueStateEvents();
    void QueueResourceState();
    void QueueEquipmentState();
    void OnItemChanged(ItemId id, int delta, const std::string& source);
    void OnCurrencyChanged(ItemId id, int delta, const std::string& source);
    void OnResourceMovement(ItemId id, int delta, const std::string& source);
    void OnEquipmentMovement(IEquipment& equipment, ResourceMovementType type, const std::string& source);

    Collaborators _c;
    EquipmentManager* _equipment = nullptr;
    std::unique_ptr<AnalyticsBatcher> _batcher;
    // Refilled for each movement and change; the batcher queues copies it reuses.
    AnalyticsRecord _movement;
    CurrencyParameters _currency{true, true, 0, 0, ""};
    std::vector<Engine::Subscription> _subscriptions;
    bool _isDisposed = false;
};

}  // namespace Tundralis
