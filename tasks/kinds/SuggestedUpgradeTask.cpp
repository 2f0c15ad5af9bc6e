/*
 * Keeps a requirement list in step with the upgrade a subclass suggests. Creating the list or a
 * trade runs TryRebuildRequirements, which asks the subclass for a workshop and turns its recipe
 * into lines. Item, craft and stat events only refresh or complete the lines already there.
 * _suggestedWorkshop links the two paths: it picks the recipe and also tells whether a running
 * craft concerns this task.
 */
#include "tasks/kinds/SuggestedUpgradeTask.h"

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IMultiCrafter.h"
#include "items/inventory/InventoryModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/kinds/ReachCombatStatTaskSettings.h"
#include "tasks/kinds/ReachGlobalStatTaskSettings.h"
#include "tasks/requirements/CraftTaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

template <typename SettingsType>
SuggestedUpgradeTask<SettingsType>::SuggestedUpgradeTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                                         std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TaskWithResourceRequirements<SettingsType>(index, models, settings, std::move(provider)) {
    _inventoryModel = ModelsHolderExtensions::Find<InventoryModel>(models);
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    _craftModel = ModelsHolderExtensions::Find<CraftModel>(models);
    _flyingResourcesModel = ModelsHolderExtensions::Find<IFlyingResources>(models);
}

// The registry finds the object as IMultiCrafter, and the cast then asks for its ICrafterNPC side.
// The result is null if either step fails, so callers must check it.
template <typename SettingsType>
const ICrafterNPC* SuggestedUpgradeTask<SettingsType>::Crafter() const {
    auto* crafter = SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(TargetCrafterId()), true);
    return dynamic_cast<const ICrafterNPC*>(crafter);
}

template <typename SettingsType>
const CraftSettings* SuggestedUpgradeTask<SettingsType>::Recipes() const {
    return _settingsModel != nullptr ? _settingsModel->Local().template Craft<CraftSettings>() : nullptr;
}

template <typename SettingsType>
void SuggestedUpgradeTask<SettingsType>::OnStarted() {
    TaskWithResourceRequirements<SettingsType>::OnStarted();
    _itemChanges.Subscribe(
        _inventoryModel, _flyingResourcesModel, [this](ItemId id) { OnInventoryChanged(id); },
        [this](ItemId id) { OnPendingChanged(id); });
    // The handlers ignore the event's workshop because OnCraftChanged asks the craft model about
    // the suggested one itself.
    if (_craftModel != nullptr) {
        _craftStarted = Engine::Subscription(_craftModel->CraftStarted(), [this](WorkshopId, ItemId item) { OnCraftChanged(item); });
        _craftFinished =
            Engine::Subscription(_craftModel->CraftFinished(), [this](WorkshopId, ItemId item) { OnCraftChanged(item); });
        _tradedWorkshopsChanged =
            Engine::Subscription(_craftModel->TradedWorkshopsChanged(), [this] { OnCraftTraded(); });
    }
    _statsChanged = SubscribeStatsChanged();
    // A craft begun before the task started raises no new start event, so its state is checked
    // once here.
    if (IsAlreadyCraftingThatItem()) this->ForceCompleteRequirements();
}

template <typename SettingsType>
void SuggestedUpgradeTask<SettingsType>::CreateRequirements() {
    // The empty list has to exist first, because TryRebuildRequirements returns at once when the
    // list is unset.
    this->_requirements = ITaskRequirement::List{};
    TryRebuildRequirements();
}

template <typename SettingsType>
void SuggestedUpgradeTask<SettingsType>::TryRebuildRequirements() {
    if (!this->_requirements) return;
    // A reached stat keeps the present lines and completes them. No new workshop is chosen and
    // RequirementsRebuilt is not raised.
    if (this->IsCompleted()) {
        this->ForceCompleteRequirements();
        this->CallRequirementsUpdated();
        return;
    }
    ChooseWorkshop();
    // Clearing destroys the lines, so each one is disposed while it still exists.
    for (const auto& line : *this->_requirements) line->Dispose();
    this->_requirements->clear();
    // No recipe for the suggestion gives no lines.
    const ItemCraftSettings* recipe = _suggestedWorkshop != WorkshopId::None ? RecipeOf(_suggestedWorkshop) : nullptr;
    if (recipe != nullptr) {
        // Each recipe entry gets its own line, with no merging: entries of 2 and 3 of the same
        // item make two lines, not one of 5. Sub-requirements are created before the first update,
        // and the line joins the list after both.
        for (const ItemCraftRequirement& ingredient : recipe->Items()) {
            auto line = std::make_unique<CraftTaskRequirement>(this->_models, ingredient.Id, ingredient.Amount);
            line->CreateSubRequirements();
            line->UpdateRequirement();
            this->_requirements->push_back(std::move(line));
        }
    }
    // Raised after the list is filled, so listeners can read the new lines. It also fires when the
    // new list is empty.
    _requirementsRebuilt.Raise();
    this->CallRequirementsUpdated();
}

// Despite the name, no item is compared: whatever the suggested workshop is crafting counts.
template <typename SettingsType>
bool SuggestedUpgradeTask<SettingsType>::IsAlreadyCraftingThatItem() const {
    return _craftModel != nullptr && _suggestedWorkshop != WorkshopId::None &&
           _craftModel->GetCraftingItem(_suggestedWorkshop) != nullptr;
}

// Lets a change through if a line asks for the item, or if it is a component used to craft what a
// line asks for. Other items cause no update.
template <typename SettingsType>
void SuggestedUpgradeTask<SettingsType>::TryUpdateRequirements(ItemId item) {
    if (!this->_requirements || this->_requirements->empty()) return;
    if (!TaskExtensions::HasRequirementWithItemId(*this->_requirements, item) &&
        !TaskExtensions::CheckIsCraftComponent(item, *this->_requirements, Recipes()))
        return;
    this->UpdateRequirementWithId(item);
}

// While the suggested workshop crafts, its lines stay met.
template <typename SettingsType>
void SuggestedUpgradeTask<SettingsType>::OnInventoryChanged(ItemId item) {
    if (!IsAlreadyCraftingThatItem()) TryUpdateRequirements(item);
}

template <typename SettingsType>
void SuggestedUpgradeTask<SettingsType>::OnPendingChanged(ItemId item) {
    if (!IsAlreadyCraftingThatItem()) TryUpdateRequirements(item);
}

// Runs for crafts at any workshop. If the suggested one is busy, all lines are completed whatever
// the item; otherwise the item is handled like an inventory change, so a finished craft can reopen
// normal counting.
template <typename SettingsType>
void SuggestedUpgradeTask<SettingsType>::OnCraftChanged(ItemId item) {
    if (IsAlreadyCraftingThatItem())
        this->ForceCompleteRequirements();
    else
        TryUpdateRequirements(item);
}

// A trade changes what the trader offers: a new suggestion and a new list.
template <typename SettingsType>
void SuggestedUpgradeTask<SettingsType>::OnCraftTraded() {
    TryRebuildRequirements();
}

// Once the stat reaches its target the lines are left as they are.
template <typename SettingsType>
void SuggestedUpgradeTask<SettingsType>::OnStatsChanged() {
    if (!this->IsCompleted()) this->UpdateAllRequirements();
}

template <typename SettingsType>
std::optional<std::vector<ICameraFocusable*>> SuggestedUpgradeTask<SettingsType>::ProvideCameraTarget() {
    auto* crafter = SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(TargetCrafterId()));
    return std::vector<ICameraFocusable*>{dynamic_cast<ICameraFocusable*>(crafter)};
}

// Every handler captures this, so all five subscriptions end with the task. A subscription added
// in OnStarted needs its reset here too.
template <typename SettingsType>
void SuggestedUpgradeTask<SettingsType>::Dispose() {
    TaskWithResourceRequirements<SettingsType>::Dispose();
    _itemChanges.Reset();
    _craftStarted.Reset();
    _craftFinished.Reset();
    _tradedWorkshopsChanged.Reset();
    _statsChanged.Reset();
}

// The template's bodies live in this .cpp, so other files can link only against the instantiations
// listed here. A task with a new settings type needs its own line.
template class SuggestedUpgradeTask<ReachCombatStatTaskSettings>;
template class SuggestedUpgradeTask<ReachGlobalStatTaskSettings>;

}  // namespace Tundralis::Gameplay::Tasks
