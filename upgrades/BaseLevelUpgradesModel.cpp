/*
 * Turns base levels and owned upgrades into idle-loot and delivery multipliers, object level
 * increases and forced object states. Two paths feed ApplyUnlock: OnDataLoaded rebuilds the
 * multipliers from nothing, and the stats callbacks apply what is newly reached or acquired. The
 * isDataLoad flag separates them, so that lasting changes to objects are not repeated on a load.
 * _data carries the last applied level, the owned upgrades, the order of acquisition and the
 * workshops already seen.
 */
#include "upgrades/BaseLevelUpgradesModel.h"

#include <algorithm>

#include "crafting/IUpgradableItemCraftSettings.h"
#include "crafting/IUpgradableItemsCraftSettings.h"
#include "items/inventory/BaseLevelUpgrade.h"
#include "items/inventory/GlobalStatsManager.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/ISceneStateChangableObject.h"
#include "upgrades/BaseLevelUpgradeUnlocksSettings.h"
#include "upgrades/IUpgradableForcable.h"
#include "upgrades/UpgradableObjectsModel.h"

namespace Tundralis {

namespace {

template <typename Map, typename Key>
float MultiplierOf(const Map& map, const Key& key) {
    auto found = map.find(key);
    return found == map.end() ? 1.0f : found->second;
}

// Factors for one key compound: 0.5 and then 0.5 again gives 0.25. An absent key counts as 1, in
// line with MultiplierOf.
template <typename Map, typename Key>
void MultiplyInto(Map& map, const Key& key, float factor) {
    auto found = map.find(key);
    if (found == map.end()) map.emplace(key, 1.0f * factor);
    else found->second = found->second * factor;
}

}  // namespace

BaseLevelUpgradesModel::BaseLevelUpgradesModel(Collaborators collaborators) : _c(collaborators) {
    // Without stats nothing is subscribed, the base level reads 0 and no upgrade counts as owned.
    if (_c.stats != nullptr) {
        _statsChanged = Engine::Subscription(_c.stats->StatsChanged, [this] { OnStatsChanged(); });
        _modificatorCreated = Engine::Subscription(_c.stats->ModificatorCreated, [this](ItemId id) { OnModificatorCreated(id); });
    }
}

BaseLevelUpgradesModel::~BaseLevelUpgradesModel() = default;

void BaseLevelUpgradesModel::Dispose() {
    _statsChanged.Reset();
    _modificatorCreated.Reset();
}

float BaseLevelUpgradesModel::GetIdleLootSizeMultiplier(IdleLootGeneratorGroupId groupId) const {
    return MultiplierOf(_idleLootGroupSizeMultipliers, groupId);
}
float BaseLevelUpgradesModel::GetIdleLootTimeMultiplier(IdleLootGeneratorGroupId groupId) const {
    return MultiplierOf(_idleLootGroupTimeMultipliers, groupId);
}
float BaseLevelUpgradesModel::GetLootDeliveryTimeMultiplier(const SerializableGuid& deliverySourceId) const {
    return MultiplierOf(_lootDeliveryTimeMultipliers, deliverySourceId);
}

int BaseLevelUpgradesModel::GetCurrentBaseLevel() const {
    return _c.stats != nullptr ? _c.stats->GetGlobalStatValue(GlobalStat::BaseLevel) : 0;
}

bool BaseLevelUpgradesModel::CheckIfMaxLevelReached(const IUpgradableItemCraftSettings* craftSettings) {
    return craftSettings != nullptr && craftSettings->IsMaxedOut();
}

// Keeps the given order and leaves out workshops already seen or maxed out. One without craft
// settings counts as not maxed, so it is reported.
std::vector<WorkshopId> BaseLevelUpgradesModel::GetUnseenUpgrades(const std::vector<WorkshopId>& visibleWorkshopIds) const {
    std::vector<WorkshopId> unseen;
    const auto& seen = _data._seenBaseLevelUpgradeWorkshops;
    for (WorkshopId workshop : visibleWorkshopIds) {
        if (std::find(seen.begin(), seen.end(), workshop) != seen.end()) continue;
        const IUpgradableItemCraftSettings* item = _c.craft != nullptr ? _c.craft->GetUpgradableItem(workshop) : nullptr;
        if (CheckIfMaxLevelReached(item)) continue;
        unseen.push_back(workshop);
    }
    return unseen;
}

void BaseLevelUpgradesModel::MarkUpgradesAsSeen(const std::vector<WorkshopId>& workshopIds) {
    auto& seen = _data._seenBaseLevelUpgradeWorkshops;
    for (WorkshopId workshop : workshopIds)
        if (std::find(seen.begin(), seen.end(), workshop) == seen.end()) seen.push_back(workshop);
}

void BaseLevelUpgradesModel::RegisterBaseLevelUpgradeAcquired(ItemId id) {
    // The index moves on only when the id was new: with 4 next, a new id takes 4 and leaves 5,
    // while a repeat keeps its old index and uses none up.
    if (_data._baseLevelUpgradeAcquireRegistry.insert(id, _data._nextAcquireIndex).second) ++_data._nextAcquireIndex;
}

int BaseLevelUpgradesModel::GetAcquireIndex(ItemId id) const {
    int index = -1;
    return _data._baseLevelUpgradeAcquireRegistry.TryGetValue(id, index) ? index : -1;
}

// The first matching type decides. Multipliers are cleared on each load, so they are applied in
// both modes; object levels and states are changed only when isDataLoad is false.
void BaseLevelUpgradesModel::ApplyUnlock(const IBaseLevelUnlock* unlock, bool isDataLoad) {
    if (unlock == nullptr) return;
    if (const auto* size = dynamic_cast<const IdleLootOutputSizeModifierUnlock*>(unlock)) {
        MultiplyInto(_idleLootGroupSizeMultipliers, size->GroupId, size->SizeMultiplier);
        // Raised after the map is updated, so a listener that asks for the multiplier gets the new
        // value.
        _idleLootModifiersUpdated.Raise(size->GroupId);
    } else if (const auto* time = dynamic_cast<const IdleLootGenerationTimeModifierUnlock*>(unlock)) {
        MultiplyInto(_idleLootGroupTimeMultipliers, time->GroupId, time->TimeMultiplier);
        _idleLootModifiersUpdated.Raise(time->GroupId);
    } else if (const auto* delivery = dynamic_cast<const LootDeliveryTimeModifierUnlock*>(unlock)) {
        MultiplyInto(_lootDeliveryTimeMultipliers, delivery->DeliverySourceId, delivery->TimeMultiplier);
        _lootDeliveryModifiersUpdated.Raise(delivery->DeliverySourceId);
    } else if (const auto* object = dynamic_cast<const UpgradableObjectIncreaseLevelUnlock*>(unlock)) {
        // Object levels keep what their own model saved: only reached levels raise them.
        if (!isDataLoad && _c.objects != nullptr) _c.objects->IncreaseObjectLevel(object->ObjectId, false);
    } else if (const auto* state = dynamic_cast<const StateChangeableObjectForceMaxStateUnlock*>(unlock)) {
        if (isDataLoad || !state->ObjectGuid.Value) return;
        auto* owner = SceneObjectsRegistry::GetGuidOwner<ISceneStateChangableObject>(*state->ObjectGuid.Value, true);
        // A missing owner, or one that cannot be forced, is passed over silently: the cast of a
        // null pointer is null.
        if (auto* forcable = dynamic_cast<IUpgradableForcable*>(owner)) forcable->ForceMaxUpgrade();
    }
}

void BaseLevelUpgradesModel::ApplyList(const BaseLevelUnlockList* unlocks, bool isDataLoad) {
    if (unlocks == nullptr) return;
    for (const auto& unlock : *unlocks) ApplyUnlock(unlock.get(), isDataLoad);
}

void BaseLevelUpgradesModel::ApplyList(const BaseLevelUpgradeItemSettings::UnlockList& unlocks, bool isDataLoad) {
    for (const auto& unlock : unlocks) ApplyUnlock(unlock.get(), isDataLoad);
}

// Both ends are included, and a start above the end does nothing, as with 1 to 0 on a load at base
// level 0. Levels without an entry give a null list, which ApplyList skips.
void BaseLevelUpgradesModel::ApplyUnlocks(int fromLevel, int toLevel, bool isDataLoad) {
    if (_c.unlocks == nullptr) return;
    for (int level = fromLevel; level <= toLevel; ++level) ApplyList(_c.unlocks->GetUnlocks(level), isDataLoad);
}

void BaseLevelUpgradesModel::OnDataLoaded() {
    // Without clearing, a second load would multiply its factors onto those of the first.
    _idleLootGroupSizeMultipliers.clear();
    _idleLootGroupTimeMultipliers.clear();
    _lootDeliveryTimeMultipliers.clear();
    const int level = GetCurrentBaseLevel();
    ApplyUnlocks(1, level, true);
    // Marks the levels up to here as applied, so the next stats change starts above them and does
    // not multiply them in again.
    _data._lastAppliedBaseLevel = level;
    for (ItemId item : _data._ownedBaseLevelUpgrades)
        if (const BaseLevelUpgrade* upgrade = OwnedUpgrade(item)) ApplyList(upgrade->UnlocksOnPurchase(), true);
}

void BaseLevelUpgradesModel::OnStatsChanged() {
    const int level = GetCurrentBaseLevel();
    if (level <= _data._lastAppliedBaseLevel) return;
    const int from = _data._lastAppliedBaseLevel + 1;
    // Stored before the unlocks run, so a stats change raised while they are applied does not
    // apply the same levels again. With 3 applied and level 5 reached, from is 4 and levels 4 and
    // 5 run.
    _data._lastAppliedBaseLevel = level;
    ApplyUnlocks(from, level, false);
}

const BaseLevelUpgrade* BaseLevelUpgradesModel::OwnedUpgrade(ItemId id) const {
    return _c.stats != nullptr ? dynamic_cast<const BaseLevelUpgrade*>(_c.stats->GetGlobalStatModificator(id)) : nullptr;
}

void BaseLevelUpgradesModel::OnModificatorCreated(ItemId id) {
    const BaseLevelUpgrade* upgrade = OwnedUpgrade(id);
    if (upgrade == nullptr) return;
    RegisterBaseLevelUpgradeAcquired(id);
    // OnDataLoaded goes through this list to restore the upgrade's multipliers.
    _data._ownedBaseLevelUpgrades.push_back(id);
    ApplyList(upgrade->UnlocksOnPurchase(), false);
}

}  // namespace Tundralis
