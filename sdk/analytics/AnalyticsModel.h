#pragma once

#include <string>
#include <vector>

#include "crafting/ICraftAnalytics.h"
#include "framework/IDisposable.h"
#include "framework/SerializableGuid.h"
#include "items/ItemId.h"
#include "items/inventory/CombatStat.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/ResourceMovementType.h"
#include "platform/core/Event.h"
#include "sdk/analytics/AnalyticsBatcher.h"
#include "sdk/analytics/AnalyticsRecords.h"
#include "sdk/analytics/CurrencyParameters.h"
#include "sdk/analytics/IInitialAnalyticsEvents.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/models/IOnApplicationFocusListener.h"
#include "spine/models/IOnApplicationPauseListener.h"
#include "spine/models/IOnApplicationQuitListener.h"
#include "spine/models/IUpdateListenerNotPausable.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {
class IGatheringToolLevels;
}
namespace Tundralis::Gameplay::Expeditions {
class IExpeditionActivity;
class IExpeditionMilestones;
}

namespace Tundralis {

class EquipmentManager;
class IAnalyticsEventSink;
class IDailyMissionsEvents;
class IEquipment;
class IScavengeMilestones;
class IScavengePassEvents;
class InventoryModel;
class Scavenge;
class ScenesModel;
class SettingsModel;

// Turns what happens in play into the game's analytics records and hands
// them to the batcher: every inventory change as a resource movement (and
// Coins and Gems as currency records), every equipment movement, the
// player, inventory and equipment snapshots, the expedition and scavenge
// milestones, claimed daily missions and the scavenge pass's bike skin, and
// the craft records the workshops and upgrades build. One per gameplay
// state; handlers of play events run guarded, so a failing record is dropped
// and play goes on. An event whose source is absent is never raised, and
// those that need the tool levels wait for the gathering model.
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
        // The sources of the milestone and claim events; each may be absent.
        Gameplay::Expeditions::IExpeditionMilestones* expeditionMilestones = nullptr;
        IScavengeMilestones* scavenges = nullptr;
        IDailyMissionsEvents* dailyMissions = nullptr;
        IScavengePassEvents* scavengePass = nullptr;
    };

    // The slots whose items the state and milestone events list as weapons and gear.
    static const std::vector<EquipmentSlot>& WeaponEquipmentSlots();
    static const std::vector<EquipmentSlot>& GearEquipmentSlots();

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
    // The gathering model of the state, made after this one; until then no
    // player state, expedition or scavenge event is built.
    void RegisterCharacterGatheringModel(const Gameplay::IGatheringToolLevels* gathering);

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
    void QueuePlayerState();
    void QueueResourceState();
    void QueueEquipmentState();
    void FillEquipmentLists();
    int CombatStatValue(CombatStat stat) const;
    void OnScavengeMilestone(Scavenge* scavenge, bool started);
    enum class ExpeditionMilestone { Started, Loaded, Failed, Completed, Ended };
    void OnExpeditionMilestone(ExpeditionMilestone milestone, const SerializableGuid& expeditionId,
                               const SerializableGuid& segmentId, const std::string& expeditionName);
    void FillCollectedResources();
    void OnItemChanged(ItemId id, int delta, const std::string& source);
    void OnCurrencyChanged(ItemId id, int delta, const std::string& source);
    void OnResourceMovement(ItemId id, int delta, const std::string& source);
    void OnEquipmentMovement(IEquipment& equipment, ResourceMovementType type, const std::string& source);

    Collaborators _c;
    EquipmentManager* _equipment = nullptr;
    const Gameplay::IGatheringToolLevels* _gathering = nullptr;
    // Refilled for each event; the records copy them.
    std::vector<EquipmentParameter> _equippedWeapons;
    std::vector<EquipmentParameter> _equippedGear;
    std::vector<ResourceParameter> _collectedResources;
    std::unique_ptr<AnalyticsBatcher> _batcher;
    // Refilled for each movement and change; the batcher queues copies it reuses.
    AnalyticsRecord _movement;
    CurrencyParameters _currency{true, true, 0, 0, ""};
    std::vector<Engine::Subscription> _subscriptions;
    bool _isDisposed = false;
};

}  // namespace Tundralis
