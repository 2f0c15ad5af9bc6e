/*
 * Keeps two kinds of state for the base's unlocks. The multipliers sit in three maps of the model
 * itself, outside the saved group, while the level, items and workshops that must survive a
 * restart sit in _data, which SaveableData hands out by mutable reference. Consumers read
 * multipliers through the getters and learn of changes through two events, one keyed by idle-loot
 * group and one by delivery source.
 */
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "crafting/WorkshopId.h"
#include "crafting/idleloot/IBaseLevelMultipliers.h"
#include "framework/IDisposable.h"
#include "items/catalogue/BaseLevelUpgradeItemSettings.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"
#include "upgrades/BaseLevelUnlocks.h"
#include "upgrades/BaseLevelUpgradesModelData.h"

namespace Tundralis {

class BaseLevelUpgrade;
class BaseLevelUpgradeUnlocksSettings;
class GlobalStatsManager;
class IUpgradableItemCraftSettings;
class IUpgradableItemsCraftSettings;
class UpgradableObjectsModel;

// The base level's unlocks: the passive-income multipliers (rebuilt at every
// load, 1 where nothing applies), the one-time object unlocks applied as the
// level rises or an upgrade item is first acquired, and the trader window's
// seen workshops and acquire order.
class BaseLevelUpgradesModel final : public ModelBase, public Brask::IDisposable, public IBaseLevelMultipliers {
public:
    // Each pointer starts as null, so one left out at construction stays null. The settings are
    // reached through const pointers and can only be read here, while stats and objects can also
    // be changed.
    struct Collaborators {
        GlobalStatsManager* stats = nullptr;
        const BaseLevelUpgradeUnlocksSettings* unlocks = nullptr;
        const IUpgradableItemsCraftSettings* craft = nullptr;  // none until the craft settings offer it
        UpgradableObjectsModel* objects = nullptr;
    };

    explicit BaseLevelUpgradesModel(Collaborators collaborators);
    ~BaseLevelUpgradesModel() override;

    BaseLevelUpgradesModelData& SaveableData() override { return _data; }

    float GetIdleLootSizeMultiplier(IdleLootGeneratorGroupId groupId) const override;
    float GetIdleLootTimeMultiplier(IdleLootGeneratorGroupId groupId) const override;
    float GetLootDeliveryTimeMultiplier(const SerializableGuid& deliverySourceId) const override;
    // Gives the same event object as IdleLootModifiersUpdated, so a listener added through both
    // accessors is called twice for one change.
    Engine::Event<IdleLootGeneratorGroupId>& IdleLootModifiersUpdatedEvent() override { return _idleLootModifiersUpdated; }
    Engine::Event<IdleLootGeneratorGroupId>& IdleLootModifiersUpdated() { return _idleLootModifiersUpdated; }
    Engine::Event<const SerializableGuid&>& LootDeliveryModifiersUpdated() { return _lootDeliveryModifiersUpdated; }

    int GetCurrentBaseLevel() const;
    static bool CheckIfMaxLevelReached(const IUpgradableItemCraftSettings* craftSettings);
    std::vector<WorkshopId> GetUnseenUpgrades(const std::vector<WorkshopId>& visibleWorkshopIds) const;
    void MarkUpgradesAsSeen(const std::vector<WorkshopId>& workshopIds);
    void RegisterBaseLevelUpgradeAcquired(ItemId id);
    int GetAcquireIndex(ItemId id) const;

    void Dispose() override;

protected:
    void OnDataLoaded() override;

private:
    // The isDataLoad flag is a parameter of each apply method, so a load can be told apart from a
    // level rise or acquisition during play.
    void ApplyUnlock(const IBaseLevelUnlock* unlock, bool isDataLoad);
    void ApplyUnlocks(int fromLevel, int toLevel, bool isDataLoad);
    void ApplyList(const BaseLevelUnlockList* unlocks, bool isDataLoad);
    void ApplyList(const BaseLevelUpgradeItemSettings::UnlockList& unlocks, bool isDataLoad);
    // The owned base-level upgrade of the id; null when the stats hold none.
    const BaseLevelUpgrade* OwnedUpgrade(ItemId id) const;
    void OnStatsChanged();
    void OnModificatorCreated(ItemId id);

    Collaborators _c;
    BaseLevelUpgradesModelData _data;
    // A group with no entry must read as 1, so absence from the map is a valid state and not an
    // error.
    std::map<IdleLootGeneratorGroupId, float> _idleLootGroupSizeMultipliers;
    std::map<IdleLootGeneratorGroupId, float> _idleLootGroupTimeMultipliers;
    std::unordered_map<SerializableGuid, float> _lootDeliveryTimeMultipliers;
    Engine::Event<IdleLootGeneratorGroupId> _idleLootModifiersUpdated;
    Engine::Event<const SerializableGuid&> _lootDeliveryModifiersUpdated;
    // Declared after the maps, events and data, so both subscriptions are destroyed before the
    // members that a handler could still use.
    Engine::Subscription _statsChanged;
    Engine::Subscription _modificatorCreated;
};

}  // namespace Tundralis
