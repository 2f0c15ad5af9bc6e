/*
 * Runs one visit to a scavenge scene. The constructor starts the task, applies the level's
 * settings, toggles the scene's objects and then subscribes to inventory, camera focus and
 * interaction events. Indicators are set up when the gameplay window first finishes showing; after
 * that, events about an item or a destroyed source move or remove them. Update polls the task
 * until it is done. Collaborators are raw pointers that this model does not own, and most steps
 * are skipped when theirs is null.
 */
#include "crafting/IItemCraftSettings.h"
#include "scavenges/ScavengeModel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

#include "composition/gameplay/ICompanionScavengeCaches.h"
#include "crafting/ICraftModel.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/IInteractable.h"
#include "framework/BraskLogger.h"
#include "hud/ILeaveAreaPrompt.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/LeaveWithResourcesInfoWindow.h"
#include "items/catalogue/BlueprintItemSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/destructibles/DestructibleObject.h"
#include "scavenges/content/ScavengeDynamicContent.h"
#include "scavenges/IScavengeSettingHandler.h"
#include "scavenges/ScavengeExit.h"
#include "scavenges/ScavengesModel.h"
#include "scavenges/ui/ScavengeLeaveWindowViewModel.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "spine/models/FindModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/Task.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "tasks/requirements/IResourcesTask.h"
#include "tasks/requirements/ITaskWithRequirements.h"
#include "tasks/requirements/ResourceTaskRequirement.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/entity/IUICallbacksBridge.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

using Gameplay::DestructibleObject;

namespace {

int DefaultRandom(int min, int max) { return Engine::Random::Range(min, max); }

}  // namespace

// The order matters: the task comes first because later steps read _task, and the objects are
// toggled before the breakables are gathered because hidden ones are left out. Without an active
// scavenge _task stays null and the parts that depend on it do nothing.
ScavengeModel::ScavengeModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    if (!_c.random) _c.random = DefaultRandom;
    Scavenge* scavenge = _c.scavenges != nullptr ? _c.scavenges->ActiveScavenge() : nullptr;
    if (scavenge != nullptr) {
        scavenge->InitializeScavengeTask(_c.models, _c.itemSource, this, _c.flyingResources, _c.inventory);
        _task = scavenge->GetTask();
    }
    // Stays null for a task that is not about resources; then there are no indicators and no
    // completion polling.
    _resourceTask = dynamic_cast<Gameplay::Tasks::IResourcesTask*>(_task);

    if (scavenge != nullptr && _c.models != nullptr) ApplySettingInstances(scavenge->ScavengeLevel(), *_c.models);
    if (_c.content != nullptr && _c.scavenges != nullptr) {
        SetUpRandomlyToggledObjects(*_c.content, *_c.scavenges, _c.random);
        SetUpStoryToggledObjects(*_c.content, _c.scavenges->GetActiveScavengeAttemptCount());
    }
    PopulateTaskRelevantDestructibleObjects();
    // Comes after the toggling, so the companion refreshes against the objects this visit shows.
    if (_c.companion != nullptr) _c.companion->RefreshLootCaches();

    // The indicators live in the gameplay window, which may not exist yet, so their setup waits
    // for it to be shown.
    if (_c.uiEvents != nullptr)
        _showingCompletedId = _c.uiEvents->SubscribeUIEntityShowingCompleted(
            [this](Brask::UICore::UIEntity* entity) { InitIndicators(entity); });
    if (_c.inventory != nullptr)
        _itemChanged = Engine::Subscription(_c.inventory->ItemChanged, [this](ItemId item, int, const std::string&) {
            TryUpdateIndicator(item);
        });
    if (_c.itemSource != nullptr)
        _focusingOnResource = Engine::Subscription(_c.itemSource->FocusingOnResourceSourceStarted,
                                                   [this](ItemId item, Engine::Transform*) { TryUpdateIndicator(item); });
    _shouldCheckCompletion = _resourceTask != nullptr;
    if (_c.interaction != nullptr) {
        _interactionStarted = Engine::Subscription(
            _c.interaction->InteractionStarted, [this](Gameplay::IInteractable& entry) { OnInteractionStarted(entry); });
        _interactionEnded = Engine::Subscription(
            _c.interaction->InteractionEnded, [this](Gameplay::IInteractable& entry) { OnInteractionEnded(entry); });
    }
    // A task already done at the start never raises the event.
    _wasTaskCompleted = _task != nullptr && _task->CheckCompletion();
}

ScavengeModel::~ScavengeModel() { Dispose(); }

// ---- content ----

void ScavengeModel::ApplySettingInstances(const ScavengeLevelSettings& level, IModelsHolder& models) {
    for (const auto& setting : level.SettingInstances()) {
        if (setting == nullptr) continue;
        const std::string type = setting->HandlerType();
        std::unique_ptr<IScavengeSettingHandler> handler;
        try {
            // The handler is chosen by the type name the setting gives. A name that cannot be
            // created costs only its own setting, and the rest still apply. The handler is
            // destroyed at the end of the iteration, so its whole effect must come from Init.
            handler = Engine::TypeRegistry::Global().Create<IScavengeSettingHandler>(type);
        } catch (const Engine::TypeError& error) {
            Brask::BraskLogger::LogError("Scavenge setting handler '" + type + "' cannot be made: " + error.what() +
                                         "; the setting is skipped");
            continue;
        }
        handler->Init(*setting, models);
    }
}

void ScavengeModel::SetUpRandomlyToggledObjects(const ScavengeDynamicContent& content, ScavengesModel& scavenges,
                                                const std::function<int(int, int)>& random) {
    const Scene scene = scavenges.ActiveScavengeScene();
    for (const auto& groupRef : content.RandomToggledObjectsGroups()) {
        ObjectsRandomToggleGroup* group = groupRef.Get();
        if (group == nullptr) continue;
        const auto& objects = group->GetScavengeObjects();
        const int count = static_cast<int>(objects.size());
        int index = 0;
        // A group with one object or none has no choice to make and keeps index 0.
        if (count > 1) {
            int last = -1;
            const bool known = scavenges.GetLastShownObjectIndex(scene, group->Guid(), last);
            do {
                // Draws again while the result equals the index shown last. With 3 objects and
                // last = 1, a draw of 1 is repeated and 0 or 2 is taken. A recorded index outside
                // the group, such as 4 of 3, rules nothing out. The random source must be able to
                // give another index, or the loop does not end.
                index = random(0, count);
            } while (known && index == last && last >= 0 && last < count);
        }
        scavenges.RecordLastShownObject(scene, group->Guid(), index);
        for (int j = 0; j < count; ++j) {
            ScavengeObjects* object = objects[static_cast<size_t>(j)].Get();
            if (object == nullptr) continue;
            object->GetGameObject()->SetActive(j == index);
            // Hidden objects are updated as well as the shown one, and only after their active
            // state is set.
            object->UpdateNavmesh();
        }
    }
}

void ScavengeModel::SetUpStoryToggledObjects(const ScavengeDynamicContent& content, int attempt) {
    for (const auto& groupRef : content.StoryToggledObjectsGroups()) {
        const ObjectsStoryToggleGroup* group = groupRef.Get();
        if (group == nullptr) continue;
        for (const StoryToggleObjectData& entry : group->ObjectsData()) {
            Engine::GameObject* object = entry.Object();
            if (object == nullptr) continue;
            const CountRange& range = entry.ShownAttemptCountRange();
            // Both ends count: a range of 2 to 4 shows the object on attempts 2, 3 and 4 and hides
            // it on 1 and 5. A range whose Min is above its Max never shows it.
            object->SetActive(range.Min() <= attempt && attempt <= range.Max());
        }
    }
}

// Works in two passes: collect the item ids the task asks for, then keep each active breakable
// that can drop at least one of them. A task without requirements leaves the list empty.
void ScavengeModel::PopulateTaskRelevantDestructibleObjects() {
    _taskRelevantDestructibleObjects.clear();
    const auto* withRequirements = dynamic_cast<const Gameplay::Tasks::ITaskWithRequirements*>(_task);
    const auto* requirements = withRequirements != nullptr ? withRequirements->TaskRequirements() : nullptr;
    if (requirements == nullptr) return;
    std::unordered_set<ItemId> needed;
    for (const auto& entry : *requirements) {
        if (const auto* resource = dynamic_cast<const Gameplay::Tasks::ResourceTaskRequirement*>(entry.get()))
            needed.insert(resource->ResourceId());
        // Sub-requirements are read one level deep; anything nested below them is not looked at.
        for (const auto& sub : entry->SubRequirements())
            if (const auto* resource = dynamic_cast<const Gameplay::Tasks::ResourceTaskRequirement*>(sub.get()))
                needed.insert(resource->ResourceId());
    }
    for (DestructibleObject* object : SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>()) {
        const Engine::GameObject* scene = object->GetGameObject();
        // Objects hidden by the toggle groups, or under an inactive parent, cannot be broken on
        // this visit.
        if (scene == nullptr || !scene->IsActiveInHierarchy()) continue;
        bool relevant = false;
        for (const auto& config : object->DropConfig()) {
            for (const auto& drop : config.Items())
                if (needed.count(drop.GetItemId()) != 0) relevant = true;
        }
        // The flag is tested after all drops are read, so several matching drops still add the
        // object once.
        if (relevant) _taskRelevantDestructibleObjects.push_back(object);
    }
}

// ---- what is still missing, and the indicators on its sources ----

std::optional<std::vector<ItemId>> ScavengeModel::GetRequiredRemainingResources() const {
    // No value means there is no resource task or it gives no list; an empty vector means that
    // nothing is missing. Callers rely on the difference only to stop early.
    if (_resourceTask == nullptr) return std::nullopt;
    const auto required = _resourceTask->GetRequiredResources();
    if (!required) return std::nullopt;
    std::vector<ItemId> missing;
    // An ingredient shared by two recipes is listed once, at the place where it first came up.
    const auto listOnce = [&missing](ItemId item) {
        if (std::find(missing.begin(), missing.end(), item) == missing.end()) missing.push_back(item);
    };
    for (const auto& entry : *required) {
        // Without both the recipes and the craft model, a craftable item is counted like any
        // other.
        const IItemCraftSettings* recipe =
            _c.craft != nullptr && _c.craftModel != nullptr ? _c.craft->Get(entry.first, true) : nullptr;
        if (recipe != nullptr) {
            // The product's id and required amount go along with each ingredient, so the craft
            // model decides how much of it is still to be found.
            for (const ItemCraftRequirement& ingredient : recipe->Items())
                if (_c.craftModel->GetAmountRemaining(ingredient, entry.first, entry.second,
                                                      recipe->IsBigCrafterCraft()) > 0)
                    listOnce(ingredient.Id);
            continue;
        }
        // With 5 required and 3 held the item is listed; with 5 or more held it is not. Without an
        // inventory it counts as 0 held.
        const int held = _c.inventory != nullptr ? _c.inventory->GetAmount(entry.first) : 0;
        if (held < entry.second) listOnce(entry.first);
    }
    return missing;
}

// Called for each UI entity that finishes showing; everything but the gameplay window is ignored.
void ScavengeModel::InitIndicators(Brask::UICore::UIEntity* entity) {
    auto* window = dynamic_cast<UI::IGameplayWindow*>(entity);
    if (window == nullptr) return;
    // One gameplay window is enough, so the subscription ends here. Id 0 marks it as gone, which
    // keeps Dispose from ending it again.
    if (_c.uiEvents != nullptr && _showingCompletedId != 0) _c.uiEvents->UnsubscribeUIEntityShowingCompleted(_showingCompletedId);
    _showingCompletedId = 0;
    if (_resourceTask == nullptr) return;
    _offScreenTargetIndicatorsViewModel = window->OffScreenTargetIndicators();
    if (_offScreenTargetIndicatorsViewModel == nullptr || _c.itemSource == nullptr) return;
    const auto missing = GetRequiredRemainingResources();
    if (!missing) return;
    const std::vector<DestructibleObject*> objects = SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>();
    for (ItemId item : *missing) {
        const ItemSettings* settings = _c.items != nullptr ? _c.items->Get(item, true) : nullptr;
        // Currency gets no indicator even when it is missing.
        if (settings != nullptr && settings->Category() == ItemCategory::Currency) continue;
        // Only items that gain an indicator here can have it moved later, because
        // TryUpdateIndicator ignores the others.
        if (DestructibleObject* source = _c.itemSource->GetClosestResourceSource(objects, item, nullptr))
            AddIndicator(item, *source);
    }
}

void ScavengeModel::AddIndicator(ItemId item, DestructibleObject& source) {
    const ItemSettings* settings = _c.items != nullptr ? _c.items->Get(item, true) : nullptr;
    std::string icon;
    if (const auto* blueprint = dynamic_cast<const BlueprintItemSettings*>(settings)) icon = blueprint->IconWithBackground();
    else if (settings != nullptr) icon = settings->Icon();
    // An item has one source at a time, while one source may serve several items.
    _indicators.insert_or_assign(item, &source);
    if (_offScreenTargetIndicatorsViewModel != nullptr)
        _offScreenTargetIndicatorsViewModel->AddIndicator(source.GetTransform(), icon,
                                                          UI::IOffScreenTargetIndicatorsViewModel::IndicatorType::Defaultindicator,
                                                          1.0f);
    // Each item adds its own entry, so a source with two indicators appears twice; both entries
    // are removed together once no item uses it.
    _sourceSubscriptions.emplace_back(
        &source, Engine::Subscription(source.Destroyed, [this](DestructibleObject* destroyed) {
            OnIndicatorSourceDestroyed(destroyed);
        }));
}

void ScavengeModel::RemoveIndicator(ItemId item) {
    auto found = _indicators.find(item);
    if (found == _indicators.end()) return;
    DestructibleObject* source = found->second;
    // Erased before the search below, so that the search sees only the other items. If items A and
    // B share a source, removing A keeps its marker and subscriptions for B; removing B then drops
    // them.
    _indicators.erase(found);
    // The source may carry another item's indicator too.
    const bool stillTracked = std::any_of(_indicators.begin(), _indicators.end(),
                                          [source](const auto& entry) { return entry.second == source; });
    if (!stillTracked)
        std::erase_if(_sourceSubscriptions, [source](const auto& entry) { return entry.first == source; });
    if (_offScreenTargetIndicatorsViewModel != nullptr && !stillTracked)
        _offScreenTargetIndicatorsViewModel->RemoveIndicator(source->GetTransform());
}

// Runs when the item's amount changes, when the camera focuses on a source of it, or when a source
// that drops it is destroyed. The old indicator is removed first and a new one is added only if
// the item is still missing, so a satisfied item simply loses its indicator.
void ScavengeModel::TryUpdateIndicator(ItemId item) {
    if (!_indicators.contains(item)) return;
    RemoveIndicator(item);
    const auto missing = GetRequiredRemainingResources();
    if (!missing || std::find(missing->begin(), missing->end(), item) == missing->end() || _c.itemSource == nullptr)
        return;
    DestructibleObject* next = GetNewSource(item);
    // The closest source may be gone already, and a dead one must not be marked.
    if (next != nullptr && next->IsAlive()) AddIndicator(item, *next);
}

DestructibleObject* ScavengeModel::GetNewSource(ItemId item) const {
    if (_c.itemSource == nullptr) return nullptr;
    const std::vector<DestructibleObject*> objects = SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>();
    return _c.itemSource->GetClosestResourceSource(objects, item, nullptr);
}

void ScavengeModel::OnIndicatorSourceDestroyed(DestructibleObject* source) {
    if (source == nullptr) return;
    std::vector<ItemId> items;
    for (const auto& config : source->DropConfig())
        for (const auto& drop : config.Items()) items.push_back(drop.GetItemId());
    std::erase_if(_sourceSubscriptions, [source](const auto& entry) { return entry.first == source; });
    // Every item the source could drop is tried, not only the one it was marked for. Those without
    // an indicator return at once, and an item marked on another source has its nearest source
    // looked up again.
    for (ItemId item : items) TryUpdateIndicator(item);
}

// ---- completion and the exit ----

void ScavengeModel::CheckScavengeTaskCompleted() {
    // Update calls this repeatedly, so the cheap flags are tested before the task is asked. A task
    // found complete in the constructor never gets past this line.
    if (!_shouldCheckCompletion || _wasTaskCompleted || _task == nullptr) return;
    if (_c.scavenges == nullptr || !_c.scavenges->IsScavengeActive()) return;
    if (!_task->CheckCompletionDisplayed()) return;
    // Set before the event is raised, so a listener that leads back here cannot raise it a second
    // time.
    _wasTaskCompleted = true;
    TaskCompletionStateChanged.Raise(true);
    // The event has gone out by now; without a camera or a target provider only the focus is left
    // out.
    if (_c.camera == nullptr || _task->TaskDataRelatedProvider() == nullptr) return;
    if (auto targets = _task->TaskDataRelatedProvider()->GetTaskTarget()) _c.camera->FocusObject(*targets, false, false);
}

void ScavengeModel::OnInteractionStarted(Gameplay::IInteractable& interactable) {
    // The interaction events cover all interactables; the cast picks out the exits.
    auto* exit = dynamic_cast<ScavengeExit*>(&interactable);
    if (exit != nullptr && _c.leavePrompt != nullptr) _c.leavePrompt->ShowLeaveAreaPrompt(exit->UIOwner());
}

void ScavengeModel::OnInteractionEnded(Gameplay::IInteractable& interactable) {
    auto* exit = dynamic_cast<ScavengeExit*>(&interactable);
    if (exit != nullptr && _c.leavePrompt != nullptr) _c.leavePrompt->HideLeaveAreaPrompt(exit->UIOwner());
}

void ScavengeModel::ShowScavengeLeaveWindow() {
    // The UI is looked up on each call instead of being kept, so a UI that is not there yet only
    // costs this request.
    UI::UIModelPersistentAdapter* adapter =
        _c.models != nullptr ? FindModel<UI::UIModelPersistentAdapter>(*_c.models) : nullptr;
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    if (_disposed || ui == nullptr || _c.scavenges == nullptr || !_c.scavenges->IsScavengeActive()) {
        Engine::Log::Warning("[ScavengeModel] The scavenge leave summary cannot be opened: no UI or no running scavenge");
        return;
    }
    if (ui->HasWindow<Gameplay::LeaveWithResourcesInfoWindow>()) return;
    // models cannot be null here, since ui was found through it.
    const SettingsModel* settings = FindModel<SettingsModel>(*_c.models);
    // Shared with the callback below, which keeps the view model alive until the window takes it.
    auto viewModel = std::make_shared<ScavengeLeaveWindowViewModel>(*_c.scavenges, *ui, settings);
    ui->ShowWindow<Gameplay::LeaveWithResourcesInfoWindow>(
        Brask::UICore::ShowInHierarchyStrategy::ReleaseAllExceptRootCut,
        [viewModel](Gameplay::LeaveWithResourcesInfoWindow* window) {
            if (window != nullptr) window->Init(viewModel);
        });
}

// The callbacks capture this, so they must all be released before the model goes. Both an explicit
// call and the destructor lead here, and the flag turns the second one into a no-op.
void ScavengeModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _sourceSubscriptions.clear();
    _itemChanged = Engine::Subscription();
    _focusingOnResource = Engine::Subscription();
    _interactionStarted = Engine::Subscription();
    _interactionEnded = Engine::Subscription();
    // This one is a plain id and does not end by itself like the Subscription members, so it is
    // cancelled by hand.
    if (_c.uiEvents != nullptr && _showingCompletedId != 0) _c.uiEvents->UnsubscribeUIEntityShowingCompleted(_showingCompletedId);
    _showingCompletedId = 0;
}

}  // namespace Tundralis
