/*
 * Implements the task of raising a combat stat to a required value and picks the upgrade to
 * suggest on the way. Completion reads the stat from the equipment and does not depend on the
 * suggestion. ChooseWorkshop turns the trader into an upgrade kind, FindSuggestedUpgradeWorkshop
 * scans that trader's workshops for it, and RecipeOf supplies the recipe of a workshop. The last
 * suggestion is shared through the trader info model, which is how it survives a scene without the
 * trader.
 */
#include "tasks/kinds/ReachCombatStatTask.h"

#include <climits>
#include <unordered_set>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/IWorkshopInfo.h"
#include "framework/TextFormat.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/GunComponent.h"
#include "items/inventory/InventoryModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/kinds/IWeaponAcquireOrder.h"
#include "tasks/kinds/IWeaponTraderInfo.h"
#include "tasks/view_models/ReachCombatStatTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

ReachCombatStatTask::ReachCombatStatTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                         std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : SuggestedUpgradeTask(index, models, settings, std::move(provider)) {
    // Either model may be null. Without the first, ties are no longer settled by acquire order;
    // without the second, no suggestion is remembered.
    _weaponTraderModel = ModelsHolderExtensions::Find<IWeaponAcquireOrder>(models);
    _weaponTraderInfoModel = ModelsHolderExtensions::Find<IWeaponTraderInfo>(models);
}

std::type_index ReachCombatStatTask::ViewModelType() const { return typeid(UI::Tasks::ReachCombatStatTaskViewModel); }

std::optional<int> ReachCombatStatTask::StatValue() const {
    const auto* equipment =
        _inventoryModel != nullptr ? dynamic_cast<const EquipmentManager*>(_inventoryModel->EquipmentManager()) : nullptr;
    if (equipment == nullptr) return std::nullopt;
    return equipment->GetCombatStatValue(_taskSettings->CombatStat());
}

bool ReachCombatStatTask::IsCompleted() {
    const std::optional<int> value = StatValue();
    // Without equipment the task is not complete, even when the required value is 0.
    return value.has_value() && *value >= _taskSettings->RequiredValue();
}

void ReachCombatStatTask::ChooseWorkshop() {
    // Any other trader keeps what was suggested before.
    if (TargetCrafterId() == CrafterId::GunShop)
        _suggestedWorkshop = FindSuggestedUpgradeWorkshop(EquipmentCraftType::WeaponUpgrade);
    else if (TargetCrafterId() == CrafterId::SniperRiflesShop)
        _suggestedWorkshop = FindSuggestedUpgradeWorkshop(EquipmentCraftType::SniperUpgrade);
}

bool ReachCombatStatTask::CheckIfMaxLevelReached(const EquipmentItemCraftSettings* craftSettings) {
    // Each upgrade kind answers through its own class; any other recipe, or null, counts as not
    // maxed.
    if (const auto* weapon = dynamic_cast<const WeaponUpgradeCraftSettings*>(craftSettings)) return weapon->IsMaxedOut();
    if (const auto* sniper = dynamic_cast<const SniperUpgradeCraftSettings*>(craftSettings)) return sniper->IsMaxedOut();
    return false;
}

std::optional<int> ReachCombatStatTask::OwnedLevel(ItemId item, EquipmentCraftType craftType) const {
    const auto* equipment =
        _inventoryModel != nullptr ? dynamic_cast<const EquipmentManager*>(_inventoryModel->EquipmentManager()) : nullptr;
    if (equipment == nullptr) return std::nullopt;
    // Weapons are searched among the equipment, and every other craft type among the gun
    // components.
    if (craftType == EquipmentCraftType::WeaponUpgrade) {
        const std::vector<Equipment*> owned = equipment->GetAllEquipmentWithId(item);
        // No value, rather than level 0, lets the caller skip an item that is not owned instead of
        // ranking it lowest.
        if (owned.empty() || owned.front() == nullptr) return std::nullopt;
        return owned.front()->Level();
    }
    const std::vector<GunComponent*> owned = equipment->GetAllGunComponentsWithId(item);
    if (owned.empty() || owned.front() == nullptr) return std::nullopt;
    return owned.front()->Level();
}

// Although const, this stores its result in the trader info model, so a call made just to look
// still changes the remembered suggestion.
WorkshopId ReachCombatStatTask::FindSuggestedUpgradeWorkshop(EquipmentCraftType craftType) const {
    const ICrafterNPC* crafter = Crafter();
    const WorkshopId last =
        _weaponTraderInfoModel != nullptr ? _weaponTraderInfoModel->LastSuggestedUpgradeWorkshop() : WorkshopId::None;
    // A scene without the trader keeps the last suggestion.
    if (crafter == nullptr || crafter->WorkshopsInfo().empty()) return last;
    const CraftSettings* recipes = Recipes();
    WorkshopId result = WorkshopId::None;
    // These start values let the first qualifying item win at any ordinary level, even with an
    // acquire index of -1.
    int bestLevel = INT_MAX;
    int bestAcquireIndex = INT_MIN;
    std::unordered_set<ItemId> seen;
    for (const IWorkshopInfo* info : crafter->WorkshopsInfo()) {
        const WorkshopId workshop = info != nullptr ? info->WorkshopId() : WorkshopId::None;
        if (workshop == WorkshopId::None) continue;
        // Traded, other-kind and maxed workshops are skipped before the item is marked as seen, so
        // they don't block a later workshop that upgrades the same item.
        if (_craftModel != nullptr && _craftModel->CheckWorkshopTraded(TargetCrafterId(), workshop)) continue;
        const EquipmentItemCraftSettings* recipe = recipes != nullptr ? recipes->GetEquipmentItem(workshop) : nullptr;
        if (recipe == nullptr || recipe->CraftType() != craftType || CheckIfMaxLevelReached(recipe)) continue;
        // Only the first workshop of an item counts.
        if (!seen.insert(recipe->ItemId()).second) continue;
        const std::optional<int> level = OwnedLevel(recipe->ItemId(), craftType);
        if (!level) continue;
        // Without the acquire order every index is -1, and a tie keeps the workshop met first.
        // With levels 3, 2, 2 and indices 0, 1, 4 the third item is chosen: level 2 beats 3, then
        // index 4 beats 1.
        const int acquireIndex = _weaponTraderModel != nullptr ? _weaponTraderModel->GetWeaponAcquireIndex(recipe->ItemId()) : -1;
        // The weapon acquired later wins among equal levels.
        if (*level < bestLevel || (*level == bestLevel && acquireIndex > bestAcquireIndex)) {
            result = workshop;
            bestLevel = *level;
            bestAcquireIndex = acquireIndex;
        }
    }
    // None is stored too when the scan finds nothing, replacing the earlier suggestion; the early
    // return above leaves the stored one untouched.
    if (_weaponTraderInfoModel != nullptr) _weaponTraderInfoModel->SetLastSuggestedUpgradeWorkshop(result);
    return result;
}

const ItemCraftSettings* ReachCombatStatTask::RecipeOf(WorkshopId workshop) const {
    const CraftSettings* recipes = Recipes();
    return recipes != nullptr ? recipes->GetEquipmentItem(workshop) : nullptr;
}

Engine::Subscription ReachCombatStatTask::SubscribeStatsChanged() {
    auto* equipment =
        _inventoryModel != nullptr ? dynamic_cast<EquipmentManager*>(_inventoryModel->EquipmentManager()) : nullptr;
    if (equipment == nullptr) return {};
    // The callback captures this, so the subscription must not outlive the task.
    return Engine::Subscription(equipment->StatsChanged, [this] { OnStatsChanged(); });
}

std::string ReachCombatStatTask::GetLogString() const {
    StringBuilder = Brask::TextFormat::Format("Reach {0} {1}", _taskSettings->RequiredValue(),
                                              std::string(Brask::EnumName(_taskSettings->CombatStat())));
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
