// The change listeners of the expedition and huntress requirement lines.
#include "crafting/ICraftClaimedSource.h"
#include "crafting/ICraftedItemsClaimedSource.h"
#include "crafting/IFlyingResources.h"
#include "crafting/idleloot/IProgressableLevels.h"
#include "crafting/views/IHeldToolsSource.h"
#include "items/IUpgradableItem.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/ICombatStatsSource.h"
#include "items/inventory/InventoryModel.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "tasks/IExpeditionCrafterRequirement.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/expedition_tasks/CombatStatRequirementsTaskListener.h"
#include "tasks/expedition_tasks/ExpeditionCombatStatTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionGlobalStatTaskListener.h"
#include "tasks/expedition_tasks/ExpeditionGlobalStatTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionProgressableUpdateTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionToolLevelTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionUpgradableItemLevelTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionUpgradableObjectTaskRequirement.h"
#include "tasks/expedition_tasks/ProgressableUpdateRequirementsTaskListener.h"
#include "tasks/expedition_tasks/ResourceRelatedRequirementsTaskListener.h"
#include "tasks/expedition_tasks/ToolLevelRequirementsTaskListener.h"
#include "tasks/expedition_tasks/UpgradableItemRequirementsTaskListener.h"
#include "tasks/expedition_tasks/UpgradableObjectRequirementsTaskListener.h"
#include "tasks/requirements/ResourceTaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// Raises the listener's event for every watched line of that class that passes the test.
template <typename Line, typename Listener, typename Test>
void RaiseFor(const ExpeditionRequirementUpdateListener::Lines& lines, Listener&& raise, Test&& test) {
    // A null entry, or one of another class, casts to null and is skipped, so a mixed list is
    // fine. The test sees the typed line while raise gets the base pointer. Raising happens inside
    // the walk, so the list must not change until it ends.
    for (ITaskRequirement* entry : lines)
        if (auto* line = dynamic_cast<Line*>(entry); line != nullptr && test(*line)) raise(entry);
}

}  // namespace

// ---- combat stats ----

CombatStatRequirementsTaskListener::CombatStatRequirementsTaskListener(IModelsHolder* models, Lines lines)
    : ExpeditionRequirementUpdateListener(models, std::move(lines)) {
    // The source is looked up once, here. If the inventory is missing, or its equipment manager
    // does not offer combat stats, nothing is subscribed and this listener stays silent for its
    // whole life.
    auto* inventory = ModelsHolderExtensions::Find<InventoryModel>(models);
    auto* stats = inventory != nullptr ? dynamic_cast<ICombatStatsSource*>(inventory->EquipmentManager()) : nullptr;
    // The callback keeps a bare this, so the subscription must not outlive the listener; Dispose
    // drops it.
    if (stats != nullptr) _statsChanged = Engine::Subscription(stats->CombatStatsChanged(), [this] { OnStatsChanged(); });
}

// The change does not say which stat moved, so the test accepts every combat-stat line and leaves
// it to the refresh to find out whether its own value differs.
void CombatStatRequirementsTaskListener::OnStatsChanged() {
    RaiseFor<ExpeditionCombatStatTaskRequirement>(
        _expeditionRequirements, [this](ITaskRequirement* line) { CallShouldUpdateRequirement(line); },
        [](const ExpeditionCombatStatTaskRequirement&) { return true; });
}

void CombatStatRequirementsTaskListener::Dispose() { _statsChanged.Reset(); }

// ---- global stats ----

ExpeditionGlobalStatTaskListener::ExpeditionGlobalStatTaskListener(IModelsHolder* models, Lines lines)
    : ExpeditionRequirementUpdateListener(models, std::move(lines)) {
    // The cast goes to the concrete GlobalStatsManager because StatsChanged is read from it as a
    // member. A null manager casts to null and leaves the listener without a subscription.
    auto* inventory = ModelsHolderExtensions::Find<InventoryModel>(models);
    auto* stats = inventory != nullptr ? dynamic_cast<GlobalStatsManager*>(inventory->GlobalStatsManager()) : nullptr;
    if (stats != nullptr) _statsChanged = Engine::Subscription(stats->StatsChanged, [this] { OnStatsChanged(); });
}

void ExpeditionGlobalStatTaskListener::OnStatsChanged() {
    // Same walk as RaiseFor, with the per-line test moved into TryUpdateRequirement. Entries of
    // other classes cast to null and are passed over.
    for (ITaskRequirement* entry : _expeditionRequirements)
        if (auto* line = dynamic_cast<ExpeditionGlobalStatTaskRequirement*>(entry)) TryUpdateRequirement(*line);
}

void ExpeditionGlobalStatTaskListener::TryUpdateRequirement(ExpeditionGlobalStatTaskRequirement& line) {
    // A line without its data requirement has nothing to recompute.
    if (line.StatRequirement() != nullptr) CallShouldUpdateRequirement(&line);
}

void ExpeditionGlobalStatTaskListener::Dispose() { _statsChanged.Reset(); }

// ---- progressables ----

ProgressableUpdateRequirementsTaskListener::ProgressableUpdateRequirementsTaskListener(IModelsHolder* models, Lines lines)
    : ExpeditionRequirementUpdateListener(models, std::move(lines)) {
    if (auto* progressables = ModelsHolderExtensions::Find<IProgressableLevels>(models))
        _upgradeClaimed = Engine::Subscription(progressables->UpgradeClaimedEvent(),
                                               [this](ProgressableId id) { OnUpgradeClaimed(id); });
}

// The event names one progressable, so lines for other ids are not refreshed. With lines for ids
// 3, 5 and 3, a claim on 3 raises the first and the last.
void ProgressableUpdateRequirementsTaskListener::OnUpgradeClaimed(ProgressableId id) {
    RaiseFor<ExpeditionProgressableUpdateTaskRequirement>(
        _expeditionRequirements, [this](ITaskRequirement* line) { CallShouldUpdateRequirement(line); },
        [id](const ExpeditionProgressableUpdateTaskRequirement& line) {
            // A line without its level requirement has no key to compare and is never raised.
            const auto* level = line.LevelRequirement();
            return level != nullptr && level->RequirementKey() == id;
        });
}

void ProgressableUpdateRequirementsTaskListener::Dispose() { _upgradeClaimed.Reset(); }

// ---- items ----

ResourceRelatedRequirementsTaskListener::ResourceRelatedRequirementsTaskListener(IModelsHolder* models, Lines lines)
    : ExpeditionRequirementUpdateListener(models, std::move(lines)) {
    // The two sources are independent: if one model is missing, the other still drives refreshes.
    // Both end in the same handler.
    if (auto* inventory = ModelsHolderExtensions::Find<InventoryModel>(models))
        _itemChanged = Engine::Subscription(inventory->ItemChanged, [this](ItemId item, int delta, const std::string&) {
            UpdateRequirementWithId(item, delta);
        });
    if (auto* flying = ModelsHolderExtensions::Find<IFlyingResources>(models))
        _pendingChanged = Engine::Subscription(flying->PendingResourceCountChanged(),
                                               [this](ItemId item, int amount) { UpdateRequirementWithId(item, amount); });
}

// The amount is ignored, because a refresh is only a request to recompute. For item X, with open
// line A for X and open line B for Y whose sub-lines are X and Z, _found becomes A, then B's X.
// Were B completed, A alone would be raised.
void ResourceRelatedRequirementsTaskListener::UpdateRequirementWithId(ItemId item, int) {
    // The lines of the item, then the ingredient sub-lines of it under lines still open.
    _found.clear();
    // Lines that count the item itself are taken even when completed, unlike the sub-lines below.
    for (ITaskRequirement* entry : _expeditionRequirements)
        if (auto* line = dynamic_cast<ResourceTaskRequirement*>(entry); line != nullptr && line->ResourceId() == item)
            _found.push_back(entry);
    // A completed line's ingredients are left alone. The null check comes before IsCompleted
    // because this pass calls the entry directly, without a cast that would filter out null.
    for (ITaskRequirement* entry : _expeditionRequirements) {
        if (entry == nullptr || entry->IsCompleted().Value()) continue;
        for (const auto& sub : entry->SubRequirements())
            if (auto* line = dynamic_cast<ResourceTaskRequirement*>(sub.get()); line != nullptr && line->ResourceId() == item)
                _found.push_back(sub.get());
    }
    // Raising waits until both passes are over, so the completion tests above see the state from
    // before these refreshes, and a line completed by one of them does not drop its sub-lines from
    // this round.
    for (ITaskRequirement* line : _found) CallShouldUpdateRequirement(line);
}

// Both subscriptions must go, since either callback would reach this listener through its bare
// this.
void ResourceRelatedRequirementsTaskListener::Dispose() {
    _itemChanged.Reset();
    _pendingChanged.Reset();
}

// ---- tools ----

ToolLevelRequirementsTaskListener::ToolLevelRequirementsTaskListener(IModelsHolder* models, Lines lines)
    : ExpeditionRequirementUpdateListener(models, std::move(lines)) {
    // Subscribes to claims from every workshop; the handler sorts out the ones that matter for
    // tools.
    if (auto* crafts = ModelsHolderExtensions::Find<ICraftedItemsClaimedSource>(models))
        _craftedItemsClaimed = Engine::Subscription(
            crafts->CraftedItemsClaimed(),
            [this](WorkshopId workshop, ItemId item, int count) { OnCraftedItemsClaimed(workshop, item, count); });
}

// Neither the claimed item nor the count is used. The workshop alone decides which kind of tool
// line may have changed.
void ToolLevelRequirementsTaskListener::OnCraftedItemsClaimed(WorkshopId workshop, ItemId, int) {
    // Other workshops are turned away before the model lookup and the walk over the lines.
    if (workshop != WorkshopId::Workbench_Shovel && workshop != WorkshopId::Workbench_Axe) return;
    // Looked up afresh at each claim instead of being kept from the constructor. Without it the
    // type of a held tool cannot be told, so no line is raised.
    const auto* tools = ModelsHolderExtensions::Find<IHeldToolsSource>(_models);
    if (tools == nullptr) return;
    RaiseFor<ExpeditionToolLevelTaskRequirement>(
        _expeditionRequirements, [this](ITaskRequirement* line) { CallShouldUpdateRequirement(line); },
        [workshop, tools](const ExpeditionToolLevelTaskRequirement& line) {
            const auto* tool = line.ToolRequirement();
            if (tool == nullptr) return false;
            // The line's key gives the settings of the tool held for it; with none held there is
            // no type to match, and the line is skipped.
            const GatheringToolItemSettings* held = tools->HeldToolSettings(tool->RequirementKey());
            if (held == nullptr) return false;
            // The workshop must match the held tool's type. A claim at Workbench_Axe raises lines
            // whose held tool is of type Main and skips those with a Shovel; a claim at
            // Workbench_Shovel does the reverse.
            return (workshop == WorkshopId::Workbench_Shovel && held->Type() == GatheringToolType::Shovel) ||
                   (workshop == WorkshopId::Workbench_Axe && held->Type() == GatheringToolType::Main);
        });
}

void ToolLevelRequirementsTaskListener::Dispose() { _craftedItemsClaimed.Reset(); }

// ---- upgradable items ----

UpgradableItemRequirementsTaskListener::UpgradableItemRequirementsTaskListener(IModelsHolder* models, Lines lines)
    : ExpeditionRequirementUpdateListener(models, std::move(lines)) {
    if (auto* crafts = ModelsHolderExtensions::Find<ICraftClaimedSource>(models))
        _craftClaimed = Engine::Subscription(crafts->CraftClaimed(), [this](CrafterId crafter) { OnCraftClaimed(crafter); });
}

// The event carries just the crafter, not the item, so lines are matched by the crafter their data
// requirement names. Two lines naming the same crafter are both raised, whichever of their items
// was claimed.
void UpgradableItemRequirementsTaskListener::OnCraftClaimed(CrafterId crafter) {
    auto* inventory = ModelsHolderExtensions::Find<InventoryModel>(_models);
    if (inventory == nullptr) return;
    RaiseFor<ExpeditionUpgradableItemLevelTaskRequirement>(
        _expeditionRequirements, [this](ITaskRequirement* line) { CallShouldUpdateRequirement(line); },
        [crafter, inventory](const ExpeditionUpgradableItemLevelTaskRequirement& line) {
            const auto* level = line.LevelRequirement();
            // The crafter comes through a second interface of the same data requirement, hence the
            // cast. A requirement that does not implement it yields null and its line is skipped.
            const auto* atCrafter = dynamic_cast<const Expeditions::IExpeditionCrafterRequirement*>(line.ExpeditionRequirement());
            if (level == nullptr || atCrafter == nullptr || atCrafter->GetCrafterId() != crafter) return false;
            // The inventory's entry for the key must be an upgradable item; a null entry also
            // casts to null and fails the test.
            return dynamic_cast<const IUpgradableItem*>(inventory->Get(level->RequirementKey())) != nullptr;
        });
}

void UpgradableItemRequirementsTaskListener::Dispose() { _craftClaimed.Reset(); }

// ---- upgradable objects ----

UpgradableObjectRequirementsTaskListener::UpgradableObjectRequirementsTaskListener(IModelsHolder* models, Lines lines)
    : ExpeditionRequirementUpdateListener(models, std::move(lines)) {
    if (auto* objects = ModelsHolderExtensions::Find<IUpgradableObjectsModel>(models))
        _stateChanged = Engine::Subscription(
            objects->UpgradableObjectStateChanged(),
            [this](UpgradableObjectId id, UpgradableObjectState state) { OnStateChanged(id, state); });
}

// The new state is ignored; the id picks the lines, and the refresh is left to read the state.
void UpgradableObjectRequirementsTaskListener::OnStateChanged(UpgradableObjectId id, UpgradableObjectState) {
    auto* objects = ModelsHolderExtensions::Find<IUpgradableObjectsModel>(_models);
    if (objects == nullptr) return;
    RaiseFor<ExpeditionUpgradableObjectTaskRequirement>(
        _expeditionRequirements, [this](ITaskRequirement* line) { CallShouldUpdateRequirement(line); },
        [id, objects](const ExpeditionUpgradableObjectTaskRequirement& line) {
            const auto* object = line.ObjectRequirement();
            // The order matters: the null check guards the id, and the id comparison keeps the
            // model from being asked about lines of other objects. A line whose object the model
            // does not return is not raised.
            return object != nullptr && object->UpgradableId() == id && objects->GetUpgradableObject(id, true) != nullptr;
        });
}

void UpgradableObjectRequirementsTaskListener::Dispose() { _stateChanged.Reset(); }

}  // namespace Tundralis::Gameplay::Tasks
