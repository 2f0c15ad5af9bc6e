#pragma once

#include <optional>

#include "crafting/EquipmentCraftType.h"
#include "tasks/kinds/ReachCombatStatTaskSettings.h"
#include "tasks/kinds/SuggestedUpgradeTask.h"

namespace Tundralis {
class EquipmentItemCraftSettings;
class IWeaponAcquireOrder;
class IWeaponTraderInfo;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// A combat stat of the equipment reaches the asset's value. At the gun shop
// the lines are the upgrade of the owned weapon of lowest level (the later
// acquired one among equals), at the sniper-rifle shop the same for the rifle
// parts; traded, maxed and other-kind upgrades are never suggested.
class ReachCombatStatTask : public SuggestedUpgradeTask<ReachCombatStatTaskSettings> {
public:
    ReachCombatStatTask(int index, IModelsHolder* models, const TaskSettings* settings,
                        std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // The stat now; none without the equipment.
    std::optional<int> StatValue() const;
    bool IsCompleted() override;
    std::string GetLogString() const override;

protected:
    void ChooseWorkshop() override;
    const ItemCraftSettings* RecipeOf(WorkshopId workshop) const override;
    Engine::Subscription SubscribeStatsChanged() override;

private:
    WorkshopId FindSuggestedUpgradeWorkshop(EquipmentCraftType craftType) const;
    static bool CheckIfMaxLevelReached(const EquipmentItemCraftSettings* craftSettings);
    // The level of the first owned piece of the item; no value when none is owned.
    std::optional<int> OwnedLevel(ItemId item, EquipmentCraftType craftType) const;

    IWeaponAcquireOrder* _weaponTraderModel = nullptr;
    IWeaponTraderInfo* _weaponTraderInfoModel = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
