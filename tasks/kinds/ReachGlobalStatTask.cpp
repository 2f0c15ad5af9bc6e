/*
 * Decides when a global stat has reached its target and which workshop's recipe the task shows
 * meanwhile. The base class drives it: building the list calls ChooseWorkshop, then asks RecipeOf
 * for that workshop's ingredients. The choice scans the crafter's offers and is stored in the
 * shared upgrades-info model, which supplies it again when the crafter is absent. Stat changes
 * come back through the subscription made here.
 */
#include "tasks/kinds/ReachGlobalStatTask.h"

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/IWorkshopInfo.h"
#include "framework/TextFormat.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/kinds/IBaseLevelUpgradesInfo.h"
#include "tasks/view_models/ReachGlobalStatTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

ReachGlobalStatTask::ReachGlobalStatTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                         std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : SuggestedUpgradeTask(index, models, settings, std::move(provider)) {
    _baseLevelUpgradesInfoModel = ModelsHolderExtensions::Find<IBaseLevelUpgradesInfo>(models);
}

std::type_index ReachGlobalStatTask::ViewModelType() const { return typeid(UI::Tasks::ReachGlobalStatTaskViewModel); }

// The cast yields null for a null or different manager, and the result is then empty instead of 0.
// That keeps a missing stat apart from a real value of zero.
std::optional<int> ReachGlobalStatTask::StatValue() const {
    const auto* stats =
        _inventoryModel != nullptr ? dynamic_cast<const GlobalStatsManager*>(_inventoryModel->GlobalStatsManager()) : nullptr;
    if (stats == nullptr) return std::nullopt;
    return stats->GetGlobalStatValue(_taskSettings->GlobalStat());
}

// The target itself is enough: with a required value of 5, a stat of 4 is not complete, while 5
// and 6 are. An empty stat never completes, even when the required value is 0.
bool ReachGlobalStatTask::IsCompleted() {
    const std::optional<int> value = StatValue();
    return value.has_value() && *value >= _taskSettings->RequiredValue();
}

void ReachGlobalStatTask::ChooseWorkshop() { _suggestedWorkshop = FindSuggestedUpgradeWorkshop(); }

// Although const, this writes its result to the shared upgrades-info model, so calling it is not a
// plain query.
WorkshopId ReachGlobalStatTask::FindSuggestedUpgradeWorkshop() const {
    const ICrafterNPC* crafter = Crafter();
    const WorkshopId last = _baseLevelUpgradesInfoModel != nullptr
                                ? _baseLevelUpgradesInfoModel->LastSuggestedUpgradeWorkshop()
                                : WorkshopId::None;
    // A scene without the trader keeps the last suggestion.
    if (crafter == nullptr || crafter->WorkshopsInfo().empty()) return last;
    const CraftSettings* recipes = Recipes();
    WorkshopId result = WorkshopId::None;
    // No break here: a later match replaces an earlier one. With offers A, B, C, all having
    // recipes and C already traded, the result is B.
    for (const IWorkshopInfo* info : crafter->WorkshopsInfo()) {
        const WorkshopId workshop = info != nullptr ? info->WorkshopId() : WorkshopId::None;
        if (workshop == WorkshopId::None) continue;
        // Without a craft model no workshop counts as traded, so the recipe check alone decides.
        if (_craftModel != nullptr && _craftModel->CheckWorkshopTraded(TargetCrafterId(), workshop)) continue;
        if (recipes != nullptr && recipes->Get(workshop) != nullptr) result = workshop;
    }
    // None is stored too when nothing qualifies, which overwrites the earlier suggestion. The
    // early return above leaves the stored value untouched.
    if (_baseLevelUpgradesInfoModel != nullptr) _baseLevelUpgradesInfoModel->SetLastSuggestedUpgradeWorkshop(result);
    return result;
}

const ItemCraftSettings* ReachGlobalStatTask::RecipeOf(WorkshopId workshop) const {
    const CraftSettings* recipes = Recipes();
    return recipes != nullptr ? recipes->Get(workshop) : nullptr;
}

// An empty subscription is returned when there is no stats manager; the task then gets no stat
// events. The handler captures this, so the base's Dispose has to reset the subscription while the
// task is still alive.
Engine::Subscription ReachGlobalStatTask::SubscribeStatsChanged() {
    auto* stats = _inventoryModel != nullptr ? dynamic_cast<GlobalStatsManager*>(_inventoryModel->GlobalStatsManager()) : nullptr;
    if (stats == nullptr) return {};
    return Engine::Subscription(stats->StatsChanged, [this] { OnStatsChanged(); });
}

std::string ReachGlobalStatTask::GetLogString() const {
    StringBuilder = Brask::TextFormat::Format("Reach {0} {1}", _taskSettings->RequiredValue(),
                                              std::string(Brask::EnumName(_taskSettings->GlobalStat())));
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
