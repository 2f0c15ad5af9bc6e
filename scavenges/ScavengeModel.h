#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/IDisposable.h"
#include "hud/IScavengeLeaveSummary.h"
#include "hud/gameplay/IScavengeTaskCompletion.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "tasks/requirements/IScavengeTaskObjects.h"

namespace Brask::UICore {
class IUICallbacksBridge;
class UIEntity;
}  // namespace Brask::UICore
namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {
class CharacterInteractionModel;
class DestructibleObject;
class IGameplayCameraFocus;
class IInteractable;
namespace Tasks {
class IResourcesTask;
class Task;
}  // namespace Tasks
}  // namespace Tundralis::Gameplay

namespace Tundralis::UI {
class ILeaveAreaPrompt;
class IOffScreenTargetIndicatorsViewModel;
}  // namespace Tundralis::UI

namespace Tundralis {

class ICompanionScavengeCaches;
class ICraftModel;
class ICraftSettings;
class IFlyingResources;
class IModelsHolder;
class InventoryModel;
class ItemSourceModel;
class ItemsSettings;
class ObjectsRandomToggleGroup;
class ObjectsStoryToggleGroup;
class ScavengeDynamicContent;
class ScavengesModel;
struct ScavengeLevelSettings;

// The scavenge scene's model: starts the scavenge's copy of the story task,
// applies the level's content and toggled objects, lists the breakables that
// matter for the task, keeps the HUD's indicators on the nearest sources of
// what is still missing, and once nothing more can be had raises
// TaskCompletionStateChanged(true) and turns the camera to the exit. It also
// shows the "LEAVE AREA" prompt at the exit, and the leave summary the prompt,
// the HUD's leave button and the settings window ask for.
class ScavengeModel final : public ModelBase,
                            public Brask::IDisposable,
                            public IUpdateListener,
                            public IScavengeTaskObjects,
                            public IScavengeTaskCompletion,
                            public IScavengeLeaveSummary {
public:
    struct Collaborators {
        IModelsHolder* models = nullptr;  // the state's holder, for the task and the content handlers
        ScavengesModel* scavenges = nullptr;
        ItemSourceModel* itemSource = nullptr;
        IFlyingResources* flyingResources = nullptr;
        InventoryModel* inventory = nullptr;
        const ItemsSettings* items = nullptr;
        // A craftable requirement stands for its missing ingredients (both needed).
        const ICraftSettings* craft = nullptr;
        const ICraftModel* craftModel = nullptr;
        Gameplay::CharacterInteractionModel* interaction = nullptr;
        Gameplay::IGameplayCameraFocus* camera = nullptr;
        Brask::UICore::IUICallbacksBridge* uiEvents = nullptr;
        UI::ILeaveAreaPrompt* leavePrompt = nullptr;
        ICompanionScavengeCaches* companion = nullptr;
        ScavengeDynamicContent* content = nullptr;
        // A whole number from min to max - 1; the engine's random source by default.
        std::function<int(int, int)> random;
    };

    // Needs an active scavenge.
    explicit ScavengeModel(Collaborators collaborators);
    ~ScavengeModel() override;

    Engine::Event<bool> TaskCompletionStateChanged;
    Engine::Event<bool>& TaskCompletionStateChangedEvent() override { return TaskCompletionStateChanged; }

    const std::vector<IDestructibleObject*>& TaskRelevantDestructibleObjects() const override {
        return _taskRelevantDestructibleObjects;
    }
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Update() override { CheckScavengeTaskCompleted(); }
    void CheckScavengeTaskCompleted();
    // LeaveWithResourcesInfoWindow with the scavenge's summary, releasing every
    // window but the root one; nothing while one is on the stack already.
    void ShowScavengeLeaveWindow() override;

    // The items still missing for the resource task, in its order: a
    // craftable item's missing ingredients in its place (never the item
    // itself), any other item held short; none without a task.
    std::optional<std::vector<ItemId>> GetRequiredRemainingResources() const;
    // The source each item's indicator stands on.
    const Engine::OrderedMap<ItemId, Gameplay::DestructibleObject*>& Indicators() const { return _indicators; }
    // The closest breakable object of the scene that yields the item, or none.
    Gameplay::DestructibleObject* GetNewSource(ItemId item) const;

    static void ApplySettingInstances(const ScavengeLevelSettings& level, IModelsHolder& models);
    // One object per random group, never the one shown last when there is a
    // choice; the index is recorded under the scene and the group's GUID.
    static void SetUpRandomlyToggledObjects(const ScavengeDynamicContent& content, ScavengesModel& scavenges,
                                            const std::function<int(int, int)>& random);
    // Story objects show on the visits their range names.
    static void SetUpStoryToggledObjects(const ScavengeDynamicContent& content, int attempt);

    void Dispose() override;

private:
    void PopulateTaskRelevantDestructibleObjects();
    void InitIndicators(Brask::UICore::UIEntity* entity);
    void AddIndicator(ItemId item, Gameplay::DestructibleObject& source);
    void TryUpdateIndicator(ItemId item);
    void RemoveIndicator(ItemId item);
    void OnIndicatorSourceDestroyed(Gameplay::DestructibleObject* source);
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnInteractionEnded(Gameplay::IInteractable& interactable);

    Collaborators _c;
    Gameplay::Tasks::Task* _task = nullptr;
    Gameplay::Tasks::IResourcesTask* _resourceTask = nullptr;
    Engine::OrderedMap<ItemId, Gameplay::DestructibleObject*> _indicators;
    // The tracked sources' Destroyed subscriptions (safe if a source goes first).
    std::vector<std::pair<Gameplay::DestructibleObject*, Engine::Subscription>> _sourceSubscriptions;
    std::vector<IDestructibleObject*> _taskRelevantDestructibleObjects;
    UI::IOffScreenTargetIndicatorsViewModel* _offScreenTargetIndicatorsViewModel = nullptr;
    Engine::SubscriptionId _showingCompletedId = 0;
    bool _shouldCheckCompletion = false;
    bool _wasTaskCompleted = false;
    Engine::Subscription _itemChanged;
    Engine::Subscription _focusingOnResource;
    Engine::Subscription _interactionStarted;
    Engine::Subscription _interactionEnded;
    bool _disposed = false;
};

}  // namespace Tundralis
