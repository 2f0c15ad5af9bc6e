#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "combat/sniper/windows/IExpeditionGoalTaskPanel.h"
#include "expeditions/goals/ChunkGoalModelData.h"
#include "expeditions/goals/ExpeditionTaskGoalViewModel.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalHandlerData.h"
#include "expeditions/goals/SpawnInfoPerGoalData.h"
#include "expeditions/IExpeditionGoalChanges.h"
#include "framework/IDisposable.h"
#include "framework/SerializableGuid.h"
#include "hud/gameplay/IExpeditionLeaveGoals.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "world/cinematics/IExpeditionChunkGoals.h"

namespace Tundralis {
class IModelsHolder;
class IObjectLockableByTask;
}

namespace Tundralis::Gameplay {

class AdventureChunk;
class AdventureChunkConfig;
class ChunkGoal;
class ChunkGoalSettings;
class ChunkGoalsObjectLocker;
class DriveVehicle;
class DrivingModel;
class DrivingSpline;
class ExpeditionLoaderModel;
class IChunkGoalObjectsHandler;
class IInteractable;
class IInteractionEndedSource;
class IInteractionStartedSource;

// The goals of the adventure chunk the player is in: one goal per settings
// asset of the chunk's config, bound to the chunk's handlers, shown one at a
// time and advanced 2000 ms after the shown one completes; the ride stays
// blocked until every blocking goal is done (on the segment's last chunk it
// stays blocked and the vehicle offers the way home instead); goal lockers;
// the goal part of the saved segment record.
class ExpeditionChunkGoalModel : public ModelBase,
                                 public Brask::IDisposable,
                                 public Expeditions::IExpeditionChunkGoals,
                                 public Expeditions::IExpeditionGoalTaskPanel,
                                 public Expeditions::IExpeditionGoalChanges,
                                 public Expeditions::IExpeditionLeaveGoals {
public:
    static constexpr int GoalChangeDelay = 2000;
    static inline const char* const NotificationTitle = "ON A MISSION!";
    static inline const char* const NotificationDescription = "Complete All Tasks to continue";
    static inline const char* const NoHandlerMessage = "No handler for goal {0}";
    static inline const char* const WrongLockerMessage = "Lockable object {0} locker is not of type {1}";
    static inline const char* const UnknownStrategyMessage = "LockByTaskStrategy {0} is not implemented.";
    static inline const char* const DuplicateSettingsMessage =
        "[Expedition] Goal settings {0} are listed twice in chunk {1}; the first makes the goal";

    struct Collaborators {
        DrivingModel* driving = nullptr;
        IInteractionStartedSource* interactionStarted = nullptr;
        IInteractionEndedSource* interactionEnded = nullptr;
        ExpeditionLoaderModel* loader = nullptr;
        DrivingSpline* spline = nullptr;
        // What each goal view model is made with.
        ExpeditionTaskGoalViewModel::Collaborators goalViews;
        // The windows over the vehicle: the "ON A MISSION!" notice, the
        // leave-expedition button (its callback hides it) and hiding both.
        std::function<void(DriveVehicle&)> showNotice;
        std::function<void(DriveVehicle&, std::function<void()> hide)> showLeaveWindow;
        std::function<void(DriveVehicle&)> hideVehicleWindows;
    };

    // What the state's holder gives: the models, and the windows over the
    // vehicle through the UI model.
    static Collaborators CollaboratorsFrom(IModelsHolder& models);

    explicit ExpeditionChunkGoalModel(IModelsHolder& models);
    ExpeditionChunkGoalModel(IModelsHolder& models, Collaborators collaborators);
    ~ExpeditionChunkGoalModel() override;

    // A new view model each time a goal is (re)displayed; the model keeps it
    // and disposes it when it raises the next one.
    Engine::Event<const std::shared_ptr<ExpeditionTaskGoalViewModel>&> GoalViewModelChanged;
    Engine::Event<const std::shared_ptr<ExpeditionTaskGoalViewModel>&>& GoalViewModelChangedEvent() override {
        return GoalViewModelChanged;
    }

    const std::vector<ChunkGoal*>& AllChunkGoals() const { return _allGoals; }
    const AdventureChunkConfig* AdventureConfig() const { return _adventureConfig; }
    bool IsLastChunk() const { return _isLastChunk; }
    void SetIsLastChunk(bool last) { _isLastChunk = last; }
    bool CurrentChunkGoalsCompleted() const { return _currentChunkGoalsCompleted; }
    std::int32_t CurrentDisplayedGoalIndex() const { return _currentDisplayedGoalIndex; }

    // The player has entered the chunk (after IsLastChunk was set for it); on
    // the last one its leave goal, if any, is handed to the HUD.
    void OnChunkLoaded();
    Engine::Event<Expeditions::IExpeditionLeaveGoal&>& LastChunkLeaveGoalLoaded() override { return _lastChunkLeaveGoalLoaded; }
    void UpdateCurrentGoal(bool shouldActivate) override;
    void FocusCurrentGoalTarget() override;
    // A new view model of the current goal for the caller to own (and dispose);
    // none without a current goal or its handler.
    std::shared_ptr<ExpeditionTaskGoalViewModel> GetExpeditionTaskViewModel();
    // IExpeditionGoalTaskPanel
    std::shared_ptr<UI::ITaskViewModel> GoalTaskViewModel() override;
    Engine::Event<const std::shared_ptr<UI::ITaskViewModel>&>& GoalTaskViewModelChanged() override {
        return _goalTaskViewModelChanged;
    }
    ChunkGoal* GetCurrentGoal() const;
    bool IsCurrentGoalValid() const;
    // The first goal of exactly that class; none without one.
    ChunkGoal* GetChunkGoalByType(std::type_index type) const;
    IChunkGoalObjectsHandler* GetHandlerForGoal(const ChunkGoal& goal) const;
    ChunkGoalModelData GetGoalsProgressData() const;
    void TryCompleteExpeditionExitGoal();
    const std::shared_ptr<ExpeditionTaskGoalViewModel>& LatestGoalViewModel() const { return _goalViewModel; }

    void Dispose() override;

    // The chunk's enemies handler's record of a kill goal; null when it keeps none.
    std::shared_ptr<SpawnInfoPerGoalData> GetKillEnemiesHandlerProgress(const SerializableGuid& goalId) const;

private:
    // The chunk's spawned state-changeable objects (no loot caches) as the spawned-objects goals save them.
    std::vector<SpawnedChangeableObjectSave> SpawnedChangeableObjects() const;
    // The points of the collectables still lying under the chunk (live GUID owners, active).
    std::vector<SerializableGuid> NotCollectedObjectsPoints() const;
    void OnChunkInitialized(AdventureChunk& chunk, const AdventureChunkConfig& config);
    void OnChunkDataLoaded(const ChunkGoalModelData& data);
    void ClearChunkData();
    void OnVehicleStopped();
    void OnGoalCompleted();
    Engine::Task<void> AdvanceLater();
    void CheckCompletion();
    void CollectLockables();
    void ReevaluateLockables();
    void Lock(IObjectLockableByTask& object, ChunkGoalsObjectLocker& locker, bool locked);
    bool IsGoalComplete(const SerializableGuid& goalId) const;
    void OnInteractionStarted(IInteractable& interactable);
    void OnInteractionEnded(IInteractable& interactable);
    std::shared_ptr<ExpeditionTaskGoalViewModel> MakeViewModel(ChunkGoal& goal, IChunkGoalObjectsHandler* handler,
                                                               bool cached);
    DriveVehicle* Vehicle() const;

    IModelsHolder* _models;
    Collaborators _c;
    Engine::Ref<AdventureChunk> _adventureChunk;
    const AdventureChunkConfig* _adventureConfig = nullptr;
    std::vector<const ChunkGoalSettings*> _goalSettingsOrder;
    std::vector<std::unique_ptr<ChunkGoal>> _goals;
    std::vector<ChunkGoal*> _allGoals;
    std::vector<Engine::Subscription> _goalCompleted;
    std::unordered_map<std::type_index, IChunkGoalObjectsHandler*> _chunkGoalHandlers;
    std::int32_t _currentDisplayedGoalIndex = -1;
    bool _isLastChunk = false;
    Engine::Event<Expeditions::IExpeditionLeaveGoal&> _lastChunkLeaveGoalLoaded;
    bool _currentChunkGoalsCompleted = false;
    std::shared_ptr<ExpeditionTaskGoalViewModel> _goalViewModel;
    // Every view model handed out: detached from their goals when the goals go.
    std::vector<std::weak_ptr<ExpeditionTaskGoalViewModel>> _handedOut;
    ChunkGoal* _lastGoal = nullptr;
    std::vector<IObjectLockableByTask*> _chunkObjectsLockableByTasks;
    // Advances waiting out their delay; dropped (so cancelled) when the chunk is cleared.
    std::vector<Engine::Task<void>> _pendingAdvances;
    std::vector<Engine::Subscription> _subscriptions;
    bool _disposed = false;
    Engine::Event<const std::shared_ptr<UI::ITaskViewModel>&> _goalTaskViewModelChanged;
};

}  // namespace Tundralis::Gameplay
