#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "composition/session/GameplaySessionModelData.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "sdk/ReachedTask.h"
#include "spine/connection/GameplayTime.h"
#include "spine/models/IOnApplicationFocusListener.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "spine/scenes/Scene.h"
#include "spine/settings/remote/FriendshipableObjectId.h"
#include "spine/time/DateTime.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/ITaskLookup.h"

namespace Pellumo {
class ILevelProgressReporter;
}

namespace Tundralis::Gameplay::Tasks {
class Task;
class TaskSettings;
class TasksSequence;
}  // namespace Tundralis::Gameplay::Tasks

namespace Tundralis {

class IModelsHolder;
class SettingsModel;
class ScenesModel;
class IBannerPresenter;
class IRateUsPresenter;
class IInterstitialPresenter;
class IScavengeEntrancesRefresher;
class ICloudUploadRequester;
class ISniperModeState;
class IObjectDestroyedSource;
class IDestructibleObject;

// Runs the story task chain of the scene being played and keeps the gameplay
// clock. Builds the scene's tasks when its data has loaded, polls the current
// task every frame once StartTaskOnLoad ran, and on completion reports to the
// SDK, advances, schedules the next target's focus, tries the banner and
// rate-us prompts, refreshes the scavenge entrances, asks for a cloud upload
// and raises CurrentTaskChanged. The collaborators of other subsystems are
// optional: each is looked up in the holder (by its interface, else among the
// models) when StartTaskOnLoad runs, and skipped when absent.
class GameplaySessionModel : public ModelBase,
                             public IUpdateListener,
                             public Brask::IDisposable,
                             public IOnApplicationFocusListener,
                             public Gameplay::Tasks::ITaskLookup,
                             public IGameplaySessionTasks {
public:
    using Task = Gameplay::Tasks::Task;
    using TaskSettings = Gameplay::Tasks::TaskSettings;

    static constexpr float InterstitialTryShowCooldown = 3.0f;
    static constexpr int OnFocusShowTaskAfterMinutes = 5;
    static constexpr float Never = std::numeric_limits<float>::max();

    explicit GameplaySessionModel(IModelsHolder& models);
    ~GameplaySessionModel() override;

    // (previous, new current); new is null once the chain is finished.
    Engine::Event<Task*, Task*> CurrentTaskChanged;
    Engine::Event<Task*, Task*>& CurrentTaskChangedEvent() override { return CurrentTaskChanged; }
    // End of the task build, during the data load.
    Engine::Event<> TaskBuildCompleted;
    Engine::Event<>* TaskBuildCompletedEvent() override { return &TaskBuildCompleted; }
    // Not raised here: its listeners are the callback of each interstitial attempt.
    Engine::Event<> InterstitialEnded;
    // Once, on the first frame the chain is finished.
    Engine::Event<> LevelCompleted;

    // The gameplay clock in seconds, program-wide, never reset.
    static float Time() { return GameplayTime::Now(); }

    // Marks the tasks loaded, starts the current task and reports its start.
    void StartTaskOnLoad();
    // Gameplay started: opens automatic target display and interstitials.
    void OnGameLoaded();
    void Dispose() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    ModelDataBase& SaveableData() override { return _data; }
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }

    // Null when the chain is finished (or was never built).
    Task* CurrentTask() const override;
    // Null when no task has the latest reached GUID.
    Task* LatestReachedTask() const;
    // The same as the advert model reads it; no value when there is none.
    std::optional<ReachedTask> LatestReachedTaskInfo() const;
    // The number of tasks when there is no current task.
    int CurrentTaskIndex() const override;
    // 0 when there is no latest reached task.
    int LatestReachedTaskIndex() const override;
    const std::string& LatestReachedTaskGuid() const override { return _data.LatestReachedTaskGuid(); }
    // The built list: base tasks with the injected blocks.
    const std::vector<const TaskSettings*>& CurrentTaskSettings() const override { return _tasksSettings; }
    Task* GetTask(const TaskSettings* settings) const;
    Task* GetTask(const std::string& guid) const override;
    bool CheckTaskCompleted(const TaskSettings* settings) const;
    bool CheckTaskCompleted(const std::string& guid) const override;
    // The game's last absolute number plus 1 when there is no latest reached task.
    int GetLatestReachedTaskAbsoluteNumber() const;
    // Whether the task the remote spawn configuration names for the companion
    // is completed; false when none is configured.
    bool CanSpawnCompanion(FriendshipableObjectId companion) const override;
    // Reads the saved completed list at the moment of the call; false when the
    // saving coordinator is not ready.
    static bool CheckTaskCompleted_Static(const std::string& guid);
    void EnableAutoShowTaskTarget(bool enabled) override;
    void ForceAutoShowTaskTarget() override;
    Engine::Event<>* LevelCompletedEvent() override { return &LevelCompleted; }

    const GameplaySessionModelData& Data() const { return _data; }
    // Null before the task build.
    Gameplay::Tasks::TasksSequence* Sequence() const { return _tasksSequence.get(); }

protected:
    void OnDataLoaded() override;

private:
    void BuildTasks();
    void ResolveCollaborators();
    void RunCompletionSequence();
    void SendTaskStarted(const Task& task);
    void SendTaskCompleted(const Task& task);
    // The task's absolute number plus 1; 0 (logged) when it has none.
    int AnalyticsLevel(const Task& task) const;
    void TryShowInterstitial();
    void OnObjectDestroyed(IDestructibleObject* destroyed);
    int InterstitialLogic() const;
    Scene CurrentScene() const;

    // Program-wide clocks, never reset: they survive a whole-game reload.
    static inline float _interstitialTryShowTime = 0.0f;

    DateTime _applicationUnfocusedTime = DateTime::min();
    IModelsHolder& _models;
    SettingsModel* _settingsModel = nullptr;
    ScenesModel* _scenesModel = nullptr;
    GameplaySessionModelData _data;
    std::unique_ptr<Gameplay::Tasks::TasksSequence> _tasksSequence;
    std::vector<const TaskSettings*> _tasksSettings;

    // Optional collaborators of other subsystems.
    Pellumo::ILevelProgressReporter* _levelProgress = nullptr;
    IBannerPresenter* _banner = nullptr;
    IRateUsPresenter* _rateUs = nullptr;
    IInterstitialPresenter* _interstitials = nullptr;
    IScavengeEntrancesRefresher* _scavenges = nullptr;
    ICloudUploadRequester* _cloudSave = nullptr;
    ISniperModeState* _sniperMode = nullptr;
    IObjectDestroyedSource* _gathering = nullptr;
    Engine::SubscriptionId _objectDestroyedId = 0;

    bool _isSessionActive = false;
    bool _areTasksFullyLoaded = false;
    bool _isLevelCompleted = false;
    bool _isAutoShowTaskTargetEnabled = true;
    bool _wasShowTargetOnStartScheduled = false;
    float _timeToShowTaskTarget = Never;
    bool _canShowInterstitials = false;
    bool _canShowTargetOnUpdate = false;
    bool _isDisposed = false;
};

}  // namespace Tundralis
