/*
 * Runs a task to craft the product of one workshop. The workshop's recipe supplies both the
 * ingredient lines and the product amount that completion needs. Item changes refresh the lines
 * until a craft runs at the workshop; from then on the lines are forced complete and item changes
 * are ignored. IsCompleted does not look at the lines: it counts the product, either held or ever
 * crafted, and so a started craft alone does not finish the task.
 */
#include "tasks/kinds/CraftItemTask.h"

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IMultiCrafter.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/requirements/CraftTaskRequirement.h"
#include "tasks/view_models/CraftItemTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

CraftItemTask::CraftItemTask(int index, IModelsHolder* models, const TaskSettings* settings,
                             std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TaskWithResourceRequirements(index, models, settings, std::move(provider)) {
    _craftModel = ModelsHolderExtensions::Find<CraftModel>(models);
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    _inventoryModel = ModelsHolderExtensions::Find<InventoryModel>(models);
    _flyingResourcesModel = ModelsHolderExtensions::Find<IFlyingResources>(models);
}

std::type_index CraftItemTask::ViewModelType() const {
    return typeid(UI::Tasks::CraftItemTaskViewModel);
}

const ItemCraftSettings* CraftItemTask::Recipe() {
    // No settings model, no craft settings and no entry for the workshop all end in the same null
    // recipe, so callers need a single check.
    const auto* craft = _settingsModel != nullptr ? _settingsModel->Local().Craft<CraftSettings>() : nullptr;
    const ItemCraftSettings* recipe = craft != nullptr ? craft->Get(_taskSettings->Workshop()) : nullptr;
    if (recipe == nullptr && !_missingRecipeLogged) {
        // Asked every frame: once is enough.
        _missingRecipeLogged = true;
        Brask::BraskLogger::LogError(Brask::TextFormat::Format("Craft settings for workshop {0} not found",
                                                               WorkshopIdText(_taskSettings->Workshop())));
    }
    return recipe;
}

bool CraftItemTask::IsAlreadyCraftingThatItem() const {
    // Only the workshop is tested: whatever is being crafted there counts, and the item is not
    // compared with the recipe's product.
    return _craftModel != nullptr && _craftModel->GetCraftingItem(_taskSettings->Workshop()) != nullptr;
}

void CraftItemTask::CreateRequirements() {
    const ItemCraftSettings* recipe = Recipe();
    // Without a recipe there is no list at all.
    if (recipe == nullptr) return;
    const bool crafting = IsAlreadyCraftingThatItem();
    // The list must exist before the loop, because each ingredient is first searched for among the
    // lines already added.
    _requirements = ITaskRequirement::List{};
    for (const ItemCraftRequirement& ingredient : recipe->Items()) {
        CraftTaskRequirement* existing = nullptr;
        // Keeps one line per item. For ingredients A, B, A the third finds the line of the first,
        // so two lines result and the second A goes to the existing line.
        for (const auto& entry : *_requirements) {
            auto* line = dynamic_cast<CraftTaskRequirement*>(entry.get());
            if (line != nullptr && line->ResourceId() == ingredient.Id) {
                existing = line;
                break;
            }
        }
        if (existing != nullptr) {
            // A running craft already took the ingredients: its lines are met anyway.
            if (crafting) continue;
            existing->UpdateRequiredAmount(ingredient.Amount);
            existing->UpdateRequirement();
            continue;
        }
        // A first occurrence gets its line even while a craft runs; OnStarted forces the lines
        // complete in that case.
        auto line = std::make_unique<CraftTaskRequirement>(_models, ingredient.Id, ingredient.Amount);
        line->CreateSubRequirements();
        line->UpdateRequirement();
        _requirements->push_back(std::move(line));
    }
}

void CraftItemTask::OnStarted() {
    TaskWithResourceRequirements::OnStarted();
    // Held and pending amounts arrive as separate events, but both end in the same refresh by
    // item.
    _itemChanges.Subscribe(
        _inventoryModel, _flyingResourcesModel, [this](ItemId id) { OnItemChanged(id); },
        [this](ItemId id) { OnPendingResourcesChanged(id); });
    if (_craftModel != nullptr)
        _craftStarted = Engine::Subscription(_craftModel->CraftStarted(),
                                             [this](WorkshopId workshop, ItemId) { OnCraftStarted(workshop); });
    // A craft begun before this task raised its event before the subscription above, so the
    // running state has to be checked once here.
    if (IsAlreadyCraftingThatItem()) ForceCompleteRequirements();
}

void CraftItemTask::OnItemChanged(ItemId item) { TryUpdateRequirements(item); }

void CraftItemTask::OnPendingResourcesChanged(ItemId item) { TryUpdateRequirements(item); }

void CraftItemTask::OnCraftStarted(WorkshopId workshop) { TryUpdateRequirements(workshop); }

void CraftItemTask::TryUpdateRequirements(ItemId item) {
    // Ingredients leave the inventory when a craft starts. Refreshing from the inventory during
    // the craft could show lines as unmet again after they were forced complete.
    if (!IsAlreadyCraftingThatItem()) TryUpdateRequirementsOf(item, TaskExtensions::CraftSettingsOf(_settingsModel));
}

void CraftItemTask::TryUpdateRequirements(WorkshopId workshop) {
    // Crafts started at other workshops do not touch the lines.
    if (workshop == _taskSettings->Workshop()) ForceCompleteRequirements();
}

// The found flag separates "cannot be counted" from "none held". A plain item with none in the
// inventory gives 0 with found true; equipment without a held piece gives 0 with found false. An
// item without settings is counted as a plain item.
int CraftItemTask::ProductAmount(ItemId product, bool& found) const {
    found = false;
    if (_inventoryModel == nullptr) return 0;
    const auto* items = _settingsModel != nullptr ? _settingsModel->Local().Items<ItemsSettings>() : nullptr;
    const ItemSettings* settings = items != nullptr ? items->Get(product, true) : nullptr;
    if (settings != nullptr && settings->Category() == ItemCategory::Equipment) {
        // Equipment counts only as a piece actually held.
        const auto* equipment = dynamic_cast<const EquipmentManager*>(_inventoryModel->EquipmentManager());
        if (equipment == nullptr) return 0;
        // The first piece with an amount of at least 1 decides, and amounts are not added up:
        // pieces with 0 and 1 return 1.
        for (const Equipment* piece : equipment->GetAllEquipmentWithId(product)) {
            if (piece != nullptr && piece->Amount() >= 1) {
                found = true;
                return piece->Amount();
            }
        }
        return 0;
    }
    // Read without the inventory's missing-item message: this runs every frame.
    found = true;
    return _inventoryModel->GetAmount(product);
}

bool CraftItemTask::IsCompleted() {
    const ItemCraftSettings* recipe = Recipe();
    if (recipe == nullptr) return false;
    const ItemId product = recipe->ItemId();
    // Only a batch recipe carries its own product amount; for other recipes one piece is enough.
    const auto* batch = dynamic_cast<const BigCrafterItemCraftSettings*>(recipe);
    const int needed = batch != nullptr ? batch->ItemAmountToCraft() : 1;
    bool found = false;
    const int amount = ProductAmount(product, found);
    if (!found) return false;
    // In this mode the crafted count decides alone, so a product spent after crafting still counts
    // and pending amounts play no part.
    if (_taskSettings->CheckIfEverCrafted())
        return _craftModel != nullptr && _craftModel->GetCountEverCrafted(product) >= needed;
    const int flying = _flyingResourcesModel != nullptr ? _flyingResourcesModel->GetPendingResources(product) : 0;
    // Pending items are already in the held amount but have not arrived on screen. With 5 needed,
    // 7 held and 3 flying, 4 count and the task waits; when only 2 still fly, 5 count and it is
    // done.
    return amount - flying >= needed;
}

std::optional<std::vector<ICameraFocusable*>> CraftItemTask::ProvideCameraTarget() {
    const CrafterId crafter =
        _craftModel != nullptr ? _craftModel->GetCrafterId(_taskSettings->Workshop()) : CrafterId::Unassigned;
    // This returns an empty list, unlike the single null entry that results when the crafter is
    // known but not in the scene.
    if (crafter == CrafterId::Unassigned) return std::vector<ICameraFocusable*>{};
    auto* multiCrafter = SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(crafter));
    return std::vector<ICameraFocusable*>{dynamic_cast<ICameraFocusable*>(multiCrafter)};
}

std::string CraftItemTask::GetLogString() const {
    StringBuilder = Brask::TextFormat::Format("Craft item of workshop id: {0}", WorkshopIdText(_taskSettings->Workshop()));
    return StringBuilder;
}

void CraftItemTask::Dispose() {
    TaskWithResourceRequirements::Dispose();
    // These callbacks capture this, so they are dropped together with the base class's own state.
    _itemChanges.Reset();
    _craftStarted.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
