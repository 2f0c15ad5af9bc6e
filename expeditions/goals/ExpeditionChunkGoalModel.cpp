/*
 * Runs the goals of the current adventure chunk: builds them from its config, pairs them with its
 * handlers by exact type, displays one at a time and sets the driving model's goal blocker. The
 * loader's chunk-initialized event fills the state. The vehicle stopping, or saved data arriving,
 * displays the goal at _currentDisplayedGoalIndex, and a goal's Completed event moves that index
 * on after a delay. CheckCompletion works apart from the index and looks at the whole list.
 * ClearChunkData empties the goal state on unload, on a change of chunk and on Dispose.
 */
#include "expeditions/goals/ExpeditionChunkGoalModel.h"

#include <algorithm>
#include <optional>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/SoundEffect.h"
#include "combat/ISniperModeEvents.h"
#include "crafting/IInteractable.h"
#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/IObjectLockableByTask.h"
#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DrivingModel.h"
#include "expeditions/driving/DrivingSpline.h"
#include "expeditions/driving/DrivingWindow.h"
#include "expeditions/driving/LeaveExpeditionByVehicleWindowViewModel.h"
#include "expeditions/goals/ChunkGoal.h"
#include "expeditions/goals/ChunkGoalSettings.h"
#include "expeditions/goals/ChunkGoalsObjectLocker.h"
#include "expeditions/goals/CollectedObjectsChunkGoalHandlerData.h"
#include "expeditions/goals/CollectItemChunkGoal.h"
#include "expeditions/goals/EnemiesChunkGoalHandler.h"
#include "expeditions/goals/IChunkGoalObjectsHandler.h"
#include "expeditions/goals/KillEnemiesChunkGoal.h"
#include "expeditions/goals/LeaveChunkGoal.h"
#include "expeditions/goals/SpawnedObjectsChunkGoal.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalHandlerData.h"
#include "expeditions/run/ExpeditionLoaderModel.h"
#include "expeditions/ui/ExpeditionNotificationWindow.h"
#include "framework/BraskLogger.h"
#include "framework/ComponentExtensions.h"
#include "framework/TextFormat.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/IExpeditionsController.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/async/Delay.h"
#include "platform/core/GameObject.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/ISniperModeState.h"
#include "player/world/SpawnableCollectable.h"
#include "spine/gameplay/ExpeditionSceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/spawn/LootCache.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/StateChangeableObject.h"
#include "world/camera/GameplayCameraModel.h"

namespace Tundralis::Gameplay {

// Gathers what the model works with in one place, so the other constructor can be given a
// hand-made set instead. A model that is not found leaves a null pointer or a window callback that
// returns early, and the code below tests for these.
ExpeditionChunkGoalModel::Collaborators ExpeditionChunkGoalModel::CollaboratorsFrom(IModelsHolder& models) {
    using Tasks::ModelsHolderExtensions;
    ExpeditionChunkGoalModel::Collaborators c;
    c.driving = models.Get<DrivingModel>(true);
    if (auto* interaction = models.Get<CharacterInteractionModel>(true)) {
        c.interactionStarted = interaction;
        c.interactionEnded = interaction;
    }
    c.loader = models.Get<ExpeditionLoaderModel>(true);
    // The spline comes from the scene context active at this moment and is not looked up again.
    // Without one, Vehicle() returns null and no stop event reaches the model.
    if (auto* scenes = models.Get<ScenesModel>(true))
        if (auto* context = scenes->TryGetActiveSceneContext<ExpeditionSceneContext>(true))
            c.spline = dynamic_cast<DrivingSpline*>(context->DrivingSpline());
    auto* adapter = models.Get<UI::UIModelPersistentAdapter>(true);
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    c.goalViews.camera = models.Get<GameplayCameraModel>(true);
    c.goalViews.sniperState = ModelsHolderExtensions::Find<ISniperModeState>(&models);
    c.goalViews.sniperEvents = ModelsHolderExtensions::Find<ISniperModeEvents>(&models);
    // The window is fetched anew on each call, so the answer follows a HUD that opens or closes
    // later; no window counts as not visible.
    c.goalViews.isHudFullyVisible = [ui] {
        auto* window = ui != nullptr ? ui->GetWindow<UI::GameplayWindow>() : nullptr;
        return window != nullptr && window->IsFullyVisible();
    };
    c.goalViews.playGoalDone = [] {
        KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources();
        KorvaneAudio::Sounds* sounds = resources != nullptr ? resources->GetSounds() : nullptr;
        if (sounds != nullptr && sounds->ExpGoalDone != nullptr) sounds->ExpGoalDone->Play2D({}, nullptr, 1.0f, 1.0f);
    };
    c.showNotice = [ui](DriveVehicle& vehicle) {
        if (ui == nullptr || vehicle.UIOwner() == nullptr) return;
        // The callback holds the view model by shared_ptr, so it stays alive even if the window is
        // created after this function has returned.
        auto viewModel = std::make_shared<ExpeditionNotificationWindowViewModel>(
            ExpeditionChunkGoalModel::NotificationTitle, ExpeditionChunkGoalModel::NotificationDescription);
        ui->ShowWorldWindow<ExpeditionNotificationWindow>(vehicle.UIOwner(), [viewModel](ExpeditionNotificationWindow* window) {
            if (window != nullptr) window->Init(viewModel);
        });
    };
    auto* controller = ModelsHolderExtensions::Find<Expeditions::IExpeditionsController>(&models);
    DrivingModel* driving = c.driving;
    // Needs the driving model as well as the UI, since the view model is built on a dereferenced
    // one; the controller is passed on as a pointer and is not tested here.
    c.showLeaveWindow = [ui, controller, driving](DriveVehicle& vehicle, std::function<void()> hide) {
        if (ui == nullptr || driving == nullptr || vehicle.UIOwner() == nullptr) return;
        auto viewModel = std::make_shared<LeaveExpeditionByVehicleWindowViewModel>(controller, *driving, &ui->Events(),
                                                                                   std::move(hide));
        ui->ShowWorldWindow<LeaveExpeditionByVehicleWindow>(vehicle.UIOwner(), [viewModel](LeaveExpeditionByVehicleWindow* window) {
            if (window != nullptr) window->Init(viewModel);
        });
    };
    c.hideVehicleWindows = [ui](DriveVehicle& vehicle) {
        Brask::UICore::UIOwner* owner = vehicle.UIOwner();
        if (owner == nullptr || ui == nullptr) return;
        // Each window type is tested on its own, since this runs without knowing which of the two
        // was shown, if either was.
        if (ui->WorldObjectHasWindow<ExpeditionNotificationWindow>(owner))
            ui->HideWorldWindow<ExpeditionNotificationWindow>(owner);
        if (ui->WorldObjectHasWindow<LeaveExpeditionByVehicleWindow>(owner))
            ui->HideWorldWindow<LeaveExpeditionByVehicleWindow>(owner);
    };
    return c;
}

ExpeditionChunkGoalModel::ExpeditionChunkGoalModel(IModelsHolder& models)
    : ExpeditionChunkGoalModel(models, CollaboratorsFrom(models)) {}

// Each subscription is made only if its source exists, so a missing collaborator switches off that
// reaction and leaves the rest working. The lambdas capture `this`, which is why they are all kept
// in _subscriptions for Dispose to drop.
ExpeditionChunkGoalModel::ExpeditionChunkGoalModel(IModelsHolder& models, Collaborators collaborators)
    : _models(&models), _c(std::move(collaborators)) {
    if (_c.driving != nullptr)
        _subscriptions.emplace_back(_c.driving->OnDrivingActivated, [this] {
            // Starting to drive counts as leaving the area, so these goals complete whether or not
            // they are the displayed one. OnGoalCompleted does not itself alter _allGoals, so the
            // loop can go on while goals complete.
            for (ChunkGoal* goal : _allGoals)
                if (auto* leave = dynamic_cast<LeaveAreaChunkGoal*>(goal)) leave->ForceComplete();
        });
    if (_c.interactionStarted != nullptr)
        _subscriptions.emplace_back(_c.interactionStarted->InteractionStartedEvent(),
                                    [this](IInteractable& interactable) { OnInteractionStarted(interactable); });
    if (_c.interactionEnded != nullptr)
        _subscriptions.emplace_back(_c.interactionEnded->InteractionEndedEvent(),
                                    [this](IInteractable& interactable) { OnInteractionEnded(interactable); });
    if (_c.spline != nullptr) _subscriptions.emplace_back(_c.spline->OnStop, [this] { OnVehicleStopped(); });
    if (_c.loader != nullptr) {
        _subscriptions.emplace_back(_c.loader->OnAdventureChunkUnloaded, [this] { ClearChunkData(); });
        _subscriptions.emplace_back(_c.loader->OnAdventureChunkInitialized,
                                    [this](AdventureChunk& chunk, const AdventureChunkConfig& config) {
                                        OnChunkInitialized(chunk, config);
                                    });
        _subscriptions.emplace_back(_c.loader->OnChunkDataLoaded,
                                    [this](const ChunkGoalModelData& data) { OnChunkDataLoaded(data); });
    }
}

ExpeditionChunkGoalModel::~ExpeditionChunkGoalModel() { Dispose(); }

DriveVehicle* ExpeditionChunkGoalModel::Vehicle() const { return _c.spline != nullptr ? _c.spline->GetVehicle() : nullptr; }

// Can run again for the same chunk: its goals stay, their settings are found in _goalSettingsOrder
// and skipped with a warning, and the handlers are initialised once more with the same goals.
void ExpeditionChunkGoalModel::OnChunkInitialized(AdventureChunk& chunk, const AdventureChunkConfig& config) {
    // Two adventure chunks in a row bring no unload between them: the goals
    // of the chunk left go before the new ones come.
    if (_adventureChunk && _adventureChunk.Get() != &chunk) ClearChunkData();
    _adventureChunk = &chunk;
    _adventureConfig = &config;
    // The blocker goes on before the goals are built; CheckCompletion below sets it to
    // _isLastChunk if no goal holds up progress.
    if (!config.GoalSettings().empty() && _c.driving != nullptr) _c.driving->ChangeGoalBlockerState(true);
    for (const ChunkGoalSettings* settings : config.GoalSettings()) {
        if (settings == nullptr) continue;
        // Compared by pointer, so a settings object listed twice gives one goal. Settings A, B, A
        // end as two goals, A then B, if both give an instance.
        if (std::find(_goalSettingsOrder.begin(), _goalSettingsOrder.end(), settings) != _goalSettingsOrder.end()) {
            Brask::BraskLogger::LogWarning(Brask::TextFormat::Format(DuplicateSettingsMessage, settings->GetName(),
                                                                     config.ChunkID().Value.value_or(std::string())));
            continue;
        }
        std::unique_ptr<ChunkGoal> goal = settings->GetGoalInstance(*_models);
        // Settings that give no goal are not recorded, so _goalSettingsOrder, _allGoals and _goals
        // keep matching indices.
        if (goal == nullptr) continue;
        _goalCompleted.emplace_back(goal->Completed, [this](const SerializableGuid&) { OnGoalCompleted(); });
        _goalSettingsOrder.push_back(settings);
        _allGoals.push_back(goal.get());
        _goals.push_back(std::move(goal));
    }
    // Points at the first goal but displays nothing yet: UpdateCurrentGoal does that once the
    // vehicle stops or saved progress has been loaded.
    _currentDisplayedGoalIndex = 0;
    CheckCompletion();

    for (IChunkGoalObjectsHandler* handler : chunk.ChunkGoalObjectsHandlers()) {
        if (handler == nullptr) continue;
        // Keyed by goal type, so a second handler for the same type replaces the first in lookups,
        // though both are initialised.
        _chunkGoalHandlers[handler->ChunkGoalType()] = handler;
        // Exact types are compared, so a goal of a derived class does not reach its base class's
        // handler. A handler with no matching goal is registered but gets no Init.
        std::vector<ChunkGoal*> ofType;
        for (ChunkGoal* goal : _allGoals)
            if (std::type_index(typeid(*goal)) == handler->ChunkGoalType()) ofType.push_back(goal);
        if (!ofType.empty()) handler->Init(*_models, ofType);
    }
    CollectLockables();
}

// Rebuilds the list from the chunk's hierarchy, keeping only objects that have a locker. Lockers
// with LockAtInit are applied here without looking at goal progress, which is left to
// ReevaluateLockables.
void ExpeditionChunkGoalModel::CollectLockables() {
    _chunkObjectsLockableByTasks.clear();
    AdventureChunk* chunk = _adventureChunk.Get();
    if (chunk == nullptr) return;
    std::vector<IObjectLockableByTask*> candidates;
    chunk->GetGameObject()->GetComponentsInChildren(candidates, false);
    for (IObjectLockableByTask* object : candidates) {
        if (object->Locker() == nullptr) continue;
        _chunkObjectsLockableByTasks.push_back(object);
        if (auto* locker = dynamic_cast<ChunkGoalsObjectLocker*>(object->Locker()); locker && locker->LockAtInit())
            Lock(*object, *locker, true);
    }
}

void ExpeditionChunkGoalModel::OnVehicleStopped() {
    // Off first, because CheckCompletion at the end turns it on again once no blocking goal is
    // open. In the reverse order the vehicle would stay unusable after all goals are done.
    if (DriveVehicle* vehicle = Vehicle()) vehicle->CanInteractWithVehicle = false;
    UpdateCurrentGoal(true);
    CheckCompletion();
}

// Null when the index is out of range at either end: -1 after ClearChunkData, or the list's size
// once the last goal has been passed. With three goals, index 3 gives null.
ChunkGoal* ExpeditionChunkGoalModel::GetCurrentGoal() const {
    if (_currentDisplayedGoalIndex < 0 || _currentDisplayedGoalIndex >= static_cast<std::int32_t>(_allGoals.size()))
        return nullptr;
    return _allGoals[static_cast<size_t>(_currentDisplayedGoalIndex)];
}

bool ExpeditionChunkGoalModel::IsCurrentGoalValid() const {
    ChunkGoal* goal = GetCurrentGoal();
    return goal != nullptr && goal->IsValid();
}

IChunkGoalObjectsHandler* ExpeditionChunkGoalModel::GetHandlerForGoal(const ChunkGoal& goal) const {
    // typeid on the reference gives the goal's runtime class, the same kind of key the handlers
    // were stored under.
    auto found = _chunkGoalHandlers.find(std::type_index(typeid(goal)));
    return found != _chunkGoalHandlers.end() ? found->second : nullptr;
}

// Returns the first goal in config order whose class is exactly `type`; a subclass does not match,
// unlike with the dynamic_cast tests used elsewhere here.
ChunkGoal* ExpeditionChunkGoalModel::GetChunkGoalByType(std::type_index type) const {
    for (ChunkGoal* goal : _allGoals)
        if (std::type_index(typeid(*goal)) == type) return goal;
    return nullptr;
}

std::shared_ptr<ExpeditionTaskGoalViewModel> ExpeditionChunkGoalModel::MakeViewModel(ChunkGoal& goal,
                                                                                      IChunkGoalObjectsHandler* handler,
                                                                                      bool cached) {
    auto viewModel = std::make_shared<ExpeditionTaskGoalViewModel>(goal, handler, _c.goalViews, cached);
    // The list holds weak pointers, so ClearChunkData can dispose view models still in use without
    // this list keeping them alive. Sweeping expired entries here stops it from growing with each
    // request.
    std::erase_if(_handedOut, [](const std::weak_ptr<ExpeditionTaskGoalViewModel>& entry) { return entry.expired(); });
    _handedOut.push_back(viewModel);
    return viewModel;
}

// Displays the goal at the current index and, if asked, activates it. When the index is out of
// range, the goal is invalid or its type has no handler, the previous view model stays in place
// and no event is raised.
void ExpeditionChunkGoalModel::UpdateCurrentGoal(bool shouldActivate) {
    ChunkGoal* goal = GetCurrentGoal();
    if (goal == nullptr || !goal->IsValid()) return;
    IChunkGoalObjectsHandler* handler = GetHandlerForGoal(*goal);
    if (handler == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoHandlerMessage, goal->GetChunkIdentifier()));
        return;
    }
    const SerializableGuid id = goal->GetGoalID();
    handler->OnBeforeGoalDisplayed(id);
    // Worked out before the move below empties _goalViewModel. True only when the same goal is
    // displayed again and its target was already shown, as can happen when the vehicle stops twice
    // during one goal.
    const bool cached = _goalViewModel != nullptr && _lastGoal == goal && _goalViewModel->WasTargetShown();
    std::shared_ptr<ExpeditionTaskGoalViewModel> previous = std::move(_goalViewModel);
    _goalViewModel = MakeViewModel(*goal, handler, cached);
    _lastGoal = goal;
    GoalViewModelChanged.Raise(_goalViewModel);
    _goalTaskViewModelChanged.Raise(std::shared_ptr<UI::ITaskViewModel>(_goalViewModel));
    // The panel holds the new one now: the old one must not replay its sound or camera.
    if (previous != nullptr) previous->Dispose();
    // Comes after the change events, so a goal that completes on activation does so with its own
    // view model already in place.
    if (shouldActivate) goal->Activate();
    handler->OnGoalDisplayed(id);
    ReevaluateLockables();
}

void ExpeditionChunkGoalModel::FocusCurrentGoalTarget() {
    if (_goalViewModel != nullptr) _goalViewModel->ForceShowTarget();
}

// Makes a fresh view model on each call and leaves _goalViewModel alone. The result is still
// tracked in _handedOut, so it is disposed with the chunk if the caller holds it that long.
std::shared_ptr<ExpeditionTaskGoalViewModel> ExpeditionChunkGoalModel::GetExpeditionTaskViewModel() {
    ChunkGoal* goal = GetCurrentGoal();
    if (goal == nullptr) return nullptr;
    IChunkGoalObjectsHandler* handler = GetHandlerForGoal(*goal);
    if (handler == nullptr) return nullptr;
    const bool cached = _goalViewModel != nullptr && _lastGoal == goal && _goalViewModel->WasTargetShown();
    return MakeViewModel(*goal, handler, cached);
}

std::shared_ptr<UI::ITaskViewModel> ExpeditionChunkGoalModel::GoalTaskViewModel() { return GetExpeditionTaskViewModel(); }

// Moving to the next goal waits out a delay, while the completion check and the locks act at once,
// so the vehicle can be freed before the next goal is displayed.
void ExpeditionChunkGoalModel::OnGoalCompleted() {
    auto advance = AdvanceLater();
    advance.Start();
    // Finished tasks are swept here; the others stay in the list, which owns them, until a later
    // sweep or ClearChunkData.
    std::erase_if(_pendingAdvances, [](const Engine::Task<void>& task) { return task.IsCompleted(); });
    _pendingAdvances.push_back(std::move(advance));
    CheckCompletion();
    // A lock tied to a goal (the last one too) applies as soon as it is done.
    ReevaluateLockables();
}

Engine::Task<void> ExpeditionChunkGoalModel::AdvanceLater() {
    // The constant is in milliseconds and Delay takes seconds: 1500 would wait 1.5 s.
    co_await Engine::Delay(static_cast<float>(GoalChangeDelay) / 1000.0f);
    // Read after the wait, since the index may have moved. If goals 0 and 1 complete within one
    // delay, the first task moves the index to 1 and the second finds goal 1 complete and moves it
    // to 2. If goal 1 completes while goal 0 is open, its task ends without moving anything.
    ChunkGoal* goal = GetCurrentGoal();
    if (goal == nullptr || !goal->CheckCompletion()) co_return;
    ++_currentDisplayedGoalIndex;
    UpdateCurrentGoal(true);
}

// Ignores the display index: every goal that blocks progress has to be complete, and an empty list
// passes. It can set _currentChunkGoalsCompleted but not clear it; that is left to ClearChunkData.
void ExpeditionChunkGoalModel::CheckCompletion() {
    if (!_allGoals.empty())
        for (ChunkGoal* goal : _allGoals)
            if (goal->IsBlockingProgress() && !goal->CheckCompletion()) return;
    // On the last chunk the blocker stays on even with the goals done; on the others it is lifted.
    if (_c.driving != nullptr) _c.driving->ChangeGoalBlockerState(_isLastChunk);
    _currentChunkGoalsCompleted = true;
    if (DriveVehicle* vehicle = Vehicle()) vehicle->CanInteractWithVehicle = true;
}

void ExpeditionChunkGoalModel::OnChunkLoaded() {
    if (_c.driving != nullptr) _c.driving->ChangeGoalBlockerState(_isLastChunk);
    // Handlers hear of the load before the leave goal is announced below, so a listener to that
    // event finds them already told.
    for (auto& entry : _chunkGoalHandlers) entry.second->ChunkLoaded();
    if (!_isLastChunk) return;
    if (auto* leave = dynamic_cast<LeaveExpeditionChunkGoal*>(GetChunkGoalByType(typeid(LeaveExpeditionChunkGoal))))
        _lastChunkLeaveGoalLoaded.Raise(*leave);
}

// Only a vehicle nobody is driving matters here. Open goals bring up the notice; once they are
// done, or if there are none, the leave window opens, and then on the last chunk alone.
void ExpeditionChunkGoalModel::OnInteractionStarted(IInteractable& interactable) {
    auto* vehicle = dynamic_cast<DriveVehicle*>(&interactable);
    if (vehicle == nullptr || vehicle->IsBeingDriven()) return;
    if (!_currentChunkGoalsCompleted && !_allGoals.empty()) {
        if (_c.showNotice) _c.showNotice(*vehicle);
    } else if (_isLastChunk && _c.showLeaveWindow) {
        // The hide callback can run long after this call, so it holds a Ref and looks the vehicle
        // up again instead of keeping the raw pointer.
        Engine::Ref<DriveVehicle> owner(vehicle);
        _c.showLeaveWindow(*vehicle, [this, owner] {
            if (DriveVehicle* live = owner.Get(); live != nullptr && _c.hideVehicleWindows) _c.hideVehicleWindows(*live);
        });
    }
}

void ExpeditionChunkGoalModel::OnInteractionEnded(IInteractable& interactable) {
    auto* vehicle = dynamic_cast<DriveVehicle*>(&interactable);
    if (vehicle != nullptr && _c.hideVehicleWindows) _c.hideVehicleWindows(*vehicle);
}

bool ExpeditionChunkGoalModel::IsGoalComplete(const SerializableGuid& goalId) const {
    // An unset id is complete for no goal, so a locker without a goal to lock or unlock is not
    // triggered on that side. An id that matches no goal gives false as well.
    if (!goalId.Value.has_value()) return false;
    for (ChunkGoal* goal : _allGoals)
        if (goal->GetGoalID() == goalId) return goal->CheckCompletion();
    return false;
}

void ExpeditionChunkGoalModel::ReevaluateLockables() {
    for (IObjectLockableByTask* object : _chunkObjectsLockableByTasks) {
        auto* locker = dynamic_cast<ChunkGoalsObjectLocker*>(object->Locker());
        // CollectLockables lets lockers of other kinds into the list, so each is logged and passed
        // over every time this runs.
        if (locker == nullptr) {
            const auto* component = dynamic_cast<const Engine::Component*>(object);
            Brask::BraskLogger::LogError(Brask::TextFormat::Format(
                WrongLockerMessage, component != nullptr ? component->GetGameObject()->GetName() : std::string("?"),
                std::string("ChunkGoalsObjectLocker")));
            continue;
        }
        // Lock first, then unlock: if both goals are complete the object ends up unlocked. If
        // neither is, its state is left as it was.
        if (IsGoalComplete(locker->GoalToLock())) Lock(*object, *locker, true);
        if (IsGoalComplete(locker->GoalToUnlock())) Lock(*object, *locker, false);
    }
}

void ExpeditionChunkGoalModel::Lock(IObjectLockableByTask& object, ChunkGoalsObjectLocker& locker, bool locked) {
    switch (locker.LockStrategy()) {
        case LockByTaskStrategy::MakeNotInteractable:
            object.SetInteractability(!locked);
            return;
        case LockByTaskStrategy::Deactivate:
            // Acts on the locker's game object. Unlocking asks CanBeActivated first, so an object
            // that declines stays as it is.
            if (locked) locker.GetGameObject()->SetActive(false);
            else if (object.CanBeActivated()) locker.GetGameObject()->SetActive(true);
            return;
    }
    // Reached only with a value outside the two cases, since both of them return.
    Brask::BraskLogger::LogError(
        Brask::TextFormat::Format(UnknownStrategyMessage, static_cast<int>(locker.LockStrategy())));
}

std::vector<SerializableGuid> ExpeditionChunkGoalModel::NotCollectedObjectsPoints() const {
    std::vector<SerializableGuid> points;
    AdventureChunk* chunk = _adventureChunk.Get();
    if (chunk == nullptr) return points;
    // Narrowed to collectables under this chunk's transform; those still there are the ones not
    // collected.
    for (SpawnableCollectable* collectable : Brask::ComponentExtensions::GetItemsThatAreChildsOfTransform(
             SceneObjectsRegistry::GetAllGuidOwners<SpawnableCollectable>(), chunk->GetTransform(), false))
        points.emplace_back(collectable->ThisSpawnablePoint());
    return points;
}

std::vector<SpawnedChangeableObjectSave> ExpeditionChunkGoalModel::SpawnedChangeableObjects() const {
    std::vector<SpawnedChangeableObjectSave> saved;
    AdventureChunk* chunk = _adventureChunk.Get();
    if (chunk == nullptr) return saved;
    for (StateChangeableObject* object : Brask::ComponentExtensions::GetItemsThatAreChildsOfTransform(
             SceneObjectsRegistry::GetAllGuidOwners<StateChangeableObject>(), chunk->GetTransform(), false)) {
        const auto* entity = dynamic_cast<const StateChangableObjectEntity*>(object);
        // Objects that are not StateChangableObjectEntity offer no spawn point id or data to save
        // here. LootCache is left out by exact type.
        if (entity == nullptr || entity->SpawnableType() == std::type_index(typeid(EntitiesSpawnSystem::LootCache))) continue;
        saved.push_back({SerializableGuid(entity->SpawnPointID()), entity->GetSavableData()});
    }
    return saved;
}

// The first enemies handler that knows the goal supplies the record; the cast passes over other
// handlers and null entries.
std::shared_ptr<SpawnInfoPerGoalData> ExpeditionChunkGoalModel::GetKillEnemiesHandlerProgress(const SerializableGuid& goalId) const {
    std::shared_ptr<SpawnInfoPerGoalData> record;
    if (AdventureChunk* chunk = _adventureChunk.Get())
        for (IChunkGoalObjectsHandler* handler : chunk->ChunkGoalObjectsHandlers())
            if (auto* enemies = dynamic_cast<EnemiesChunkGoalHandler*>(handler))
                if (enemies->TryGetSpawnInfoData(goalId, record)) return record;
    return nullptr;
}

// Adds records in goal order, but a kill goal without a record is left out, so a record's position
// need not match its goal's index. With a kill goal before any spawn and then a collect goal, the
// list has one entry, for the collect goal.
ChunkGoalModelData ExpeditionChunkGoalModel::GetGoalsProgressData() const {
    ChunkGoalModelData data;
    // Every collect record carries the same list, and every spawned-objects
    // record the same objects: each worked out once.
    std::optional<std::vector<SerializableGuid>> notCollected;
    std::optional<std::vector<SpawnedChangeableObjectSave>> spawned;
    for (ChunkGoal* goal : _allGoals) {
        const std::int32_t value = goal->GetProgress().first;
        if (dynamic_cast<KillEnemiesChunkGoal*>(goal) != nullptr) {
            // The handler's own record, its value refreshed; none before any enemy spawned.
            if (std::shared_ptr<SpawnInfoPerGoalData> record = GetKillEnemiesHandlerProgress(goal->GetGoalID())) {
                record->currentValue = value;
                data.currentChunkGoalHandlerDatas.push_back(std::move(record));
            }
            continue;
        }
        if (dynamic_cast<SpawnedObjectsChunkGoal*>(goal) != nullptr) {
            if (!spawned) spawned = SpawnedChangeableObjects();
            data.currentChunkGoalHandlerDatas.push_back(
                std::make_shared<SpawnedObjectsChunkGoalHandlerData>(goal->GetGoalID(), value, *spawned));
            continue;
        }
        if (dynamic_cast<CollectItemChunkGoal*>(goal) != nullptr) {
            if (!notCollected) notCollected = NotCollectedObjectsPoints();
            data.currentChunkGoalHandlerDatas.push_back(
                std::make_shared<CollectedObjectsChunkGoalHandlerData>(goal->GetGoalID(), value, *notCollected));
            continue;
        }
        // Any other kind of goal saves just its id and value.
        data.currentChunkGoalHandlerDatas.push_back(std::make_shared<ChunkGoalHandlerData>(goal->GetGoalID(), value));
    }
    std::int32_t index = _currentDisplayedGoalIndex;
    const auto count = static_cast<std::int32_t>(_allGoals.size());
    // Covers a save made between a goal's completion and the delayed advance. With three goals,
    // index 0 already complete is saved as 1, while a completed last goal stays at 2, so this step
    // does not run past the end.
    if (index >= 0 && index < count - 1 && _allGoals[static_cast<size_t>(index)]->CheckCompletion()) ++index;
    data.currentGoalIndex = index;
    return data;
}

void ExpeditionChunkGoalModel::OnChunkDataLoaded(const ChunkGoalModelData& data) {
    // Without records the saved index is ignored too, and the current one stays.
    if (data.currentChunkGoalHandlerDatas.empty()) return;
    if (AdventureChunk* chunk = _adventureChunk.Get())
        for (const auto& record : data.currentChunkGoalHandlerDatas) {
            if (record == nullptr) continue;
            // Progress goes in before the index is set and the goal displayed, so the new view
            // model and CheckCompletion work on loaded values. Each record is offered to each
            // handler, whatever its goal type.
            for (IChunkGoalObjectsHandler* handler : chunk->ChunkGoalObjectsHandlers())
                if (handler != nullptr) handler->LoadProgress(*record);
        }
    std::int32_t index = data.currentGoalIndex;
    const bool hasLeaveArea = std::any_of(_allGoals.begin(), _allGoals.end(), [](ChunkGoal* goal) {
        return dynamic_cast<LeaveAreaChunkGoal*>(goal) != nullptr;
    });
    // An index past the end steps back once if there is a leave-area goal: with three goals, 3
    // becomes 2 and the last goal is displayed. Without such a goal it stays at 3 and nothing is
    // displayed.
    if (index >= static_cast<std::int32_t>(_allGoals.size()) && hasLeaveArea) --index;
    _currentDisplayedGoalIndex = index;
    UpdateCurrentGoal(true);
    CheckCompletion();
}

// Works on the list and not on the index, so the goal completes even while another is displayed;
// with no such goal nothing happens.
void ExpeditionChunkGoalModel::TryCompleteExpeditionExitGoal() {
    for (ChunkGoal* goal : _allGoals)
        if (auto* leave = dynamic_cast<LeaveExpeditionChunkGoal*>(goal)) leave->ForceComplete();
}

void ExpeditionChunkGoalModel::ClearChunkData() {
    // Handlers go first, while the goals they were given in Init still exist.
    if (AdventureChunk* chunk = _adventureChunk.Get())
        for (IChunkGoalObjectsHandler* handler : chunk->ChunkGoalObjectsHandlers())
            if (handler != nullptr) handler->Dispose();
    // Pending advances belong to the goals going now.
    _pendingAdvances.clear();
    // Unsubscribed before the goals are disposed, so nothing they raise on the way out can start a
    // new advance.
    _goalCompleted.clear();
    // Includes the displayed view model, since that one also came from MakeViewModel. Entries
    // whose holders have let go yield null and are skipped.
    for (const auto& entry : _handedOut)
        if (auto viewModel = entry.lock()) viewModel->Dispose();
    _handedOut.clear();
    // A later goal could be allocated at the same address and would otherwise pass for the one
    // last displayed.
    _lastGoal = nullptr;
    _currentDisplayedGoalIndex = -1;
    _chunkGoalHandlers.clear();
    for (auto& goal : _goals) goal->Dispose();
    // These are raw pointers to the objects _goals owns, so they are dropped before the owners.
    _allGoals.clear();
    _goals.clear();
    _goalSettingsOrder.clear();
    _adventureChunk = nullptr;
    _adventureConfig = nullptr;
    _currentChunkGoalsCompleted = false;
}

void ExpeditionChunkGoalModel::Dispose() {
    // The destructor calls this again, so a second run has to do nothing.
    if (_disposed) return;
    _disposed = true;
    // Events are cut off first, so the loader or the spline cannot call back in during the
    // teardown.
    _subscriptions.clear();
    // Has to come before _c is reset below, or the driving model could be left with the blocker
    // on.
    if (_c.driving != nullptr) _c.driving->ChangeGoalBlockerState(false);
    ClearChunkData();
    if (_goalViewModel != nullptr) _goalViewModel->Dispose();
    _c = {};
    _models = nullptr;
}

}  // namespace Tundralis::Gameplay
