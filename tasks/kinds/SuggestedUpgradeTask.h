#pragma once

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "platform/core/Event.h"
#include "tasks/requirements/ItemChangeSubscriptions.h"
#include "tasks/requirements/TaskWithResourceRequirements.h"

namespace Tundralis {
class CraftModel;
class CraftSettings;
class IFlyingResources;
class ItemCraftSettings;
class InventoryModel;
class ICrafterNPC;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// A task completed by a stat kept elsewhere whose lines are the recipe of the
// upgrade it suggests at its trader (the crafter of the settings). A trade at
// any crafter makes it choose again and rebuild the list; while the suggested
// workshop crafts, its lines are met and the inventory leaves them alone.
template <typename SettingsType>
class SuggestedUpgradeTask : public TaskWithResourceRequirements<SettingsType> {
public:
    SuggestedUpgradeTask(int index, IModelsHolder* models, const TaskSettings* settings,
                         std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    WorkshopId SuggestedWorkshop() const { return _suggestedWorkshop; }
    CrafterId TargetCrafterId() const { return this->_taskSettings->CrafterId(); }
    // After the list was replaced.
    Engine::Event<>& RequirementsRebuilt() { return _requirementsRebuilt; }

    // One entry: the trader, null when the scene has none (the registry logs it).
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    void Dispose() override;

protected:
    void OnStarted() override;
    void CreateRequirements() override;

    // Sets _suggestedWorkshop for the next list.
    virtual void ChooseWorkshop() = 0;
    // The suggested workshop's recipe; null gives no lines.
    virtual const ItemCraftSettings* RecipeOf(WorkshopId workshop) const = 0;
    virtual Engine::Subscription SubscribeStatsChanged() = 0;

    // The crafter of the settings in the scene, a miss expected.
    const ICrafterNPC* Crafter() const;
    const CraftSettings* Recipes() const;
    // A stat change refreshes the open lines; the list stays.
    void OnStatsChanged();

    InventoryModel* _inventoryModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    CraftModel* _craftModel = nullptr;
    IFlyingResources* _flyingResourcesModel = nullptr;
    WorkshopId _suggestedWorkshop = WorkshopId::None;

private:
    void TryRebuildRequirements();
    bool IsAlreadyCraftingThatItem() const;
    void TryUpdateRequirements(ItemId item);
    void OnInventoryChanged(ItemId item);
    void OnPendingChanged(ItemId item);
    void OnCraftChanged(ItemId item);
    void OnCraftTraded();

    Engine::Event<> _requirementsRebuilt;
    ItemChangeSubscriptions _itemChanges;
    Engine::Subscription _craftStarted;
    Engine::Subscription _craftFinished;
    Engine::Subscription _tradedWorkshopsChanged;
    Engine::Subscription _statsChanged;
};

}  // namespace Tundralis::Gameplay::Tasks
