/*
 * Drives one scene's story chain through a fixed lifecycle. Construction registers the session
 * with the progress models, the data load builds the task sequence, StartTaskOnLoad starts the
 * current task, OnGameLoaded opens target display and timed interstitials, and Update then polls
 * until the chain ends. The sequence works directly on _data, so the GUID checks and the saved
 * progress follow each advance. Scheduled target displays share one due time,
 * _timeToShowTaskTarget, measured on the gameplay clock, where Never means nothing is pending.
 */
#include "composition/session/GameplaySessionModel.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "composition/session/ICloudUploadRequester.h"
#include "composition/session/IGameplaySessionRegistrant.h"
#include "composition/session/IScavengeEntrancesRefresher.h"
#include "framework/save/DataGroupKey.h"
#include "framework/save/ModelDataUpdates.h"
#include "framework/save/SimpleDataKey.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "player/ISniperModeState.h"
#include "sdk/IBannerPresenter.h"
#include "sdk/IInterstitialPresenter.h"
#include "sdk/ILevelProgressReporter.h"
#include "sdk/IRateUsPresenter.h"
#include "sdk/statistics/IObjectDestroyedSource.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/gameplay/IBigObjective.h"
#include "spine/gameplay/IBigObjectiveTaskList.h"
#include "spine/models/IModelsHolder.h"
#include "spine/progress/GlobalConstants.h"
#include "spine/saving/SavingModel.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/remote/AdSettings.h"
#include "spine/settings/remote/CompanionsRemoteSettings.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/core/TasksSequence.h"
#include "tasks/core/TasksSequenceBuilder.h"
#include "tasks/core/TasksSettings.h"
#include "tasks/kinds/IDestructibleObject.h"

namespace Tundralis {

using Gameplay::Tasks::TasksSequence;
using Gameplay::Tasks::TasksSequenceBuilder;
using Gameplay::Tasks::TasksSettings;

namespace {

bool Contains(const std::vector<std::string>& guids, const std::string& guid) {
    return std::find(guids.begin(), guids.end(), guid) != guids.end();
}

}  // namespace

// Registration happens before any data is loaded, so a registrant receives a session whose
// sequence is still null. CurrentTask and GetTask return null and the index getters return 0 until
// BuildTasks has run.
GameplaySessionModel::GameplaySessionModel(IModelsHolder& models) : _models(models) {
    _settingsModel = _models.Get<SettingsModel>();
    _scenesModel = _models.Get<ScenesModel>();
    // Each new session replaces the previous one in the persistent progress models.
    for (IModel* model : _models.EnumerateModels()) {
        if (auto* registrant = dynamic_cast<IGameplaySessionRegistrant*>(model))
            registrant->RegisterGameplaySessionModel(this);
    }
    // Looked up here and not in ResolveCollaborators, so destroyed objects can be reported before
    // StartTaskOnLoad. TryShowInterstitial ignores them while _interstitials is null.
    _gathering = Gameplay::Tasks::ModelsHolderExtensions::Find<IObjectDestroyedSource>(&_models);
    if (_gathering != nullptr)
        _objectDestroyedId =
            _gathering->ObjectDestroyed().Subscribe([this](IDestructibleObject* destroyed) { OnObjectDestroyed(destroyed); });
}

// Defined here because the header only forward-declares TasksSequence and unique_ptr needs the
// complete type to delete it. The event subscription and the registrations are released by
// Dispose, not by this destructor.
GameplaySessionModel::~GameplaySessionModel() = default;

// Clearing _areTasksFullyLoaded keeps Update idle, clocks included, until StartTaskOnLoad has run
// on the newly built tasks.
void GameplaySessionModel::OnDataLoaded() {
    _isSessionActive = true;
    _areTasksFullyLoaded = false;
    BuildTasks();
}

Scene GameplaySessionModel::CurrentScene() const {
    return _scenesModel != nullptr ? _scenesModel->CurrentScene() : Scene::None;
}

// A scene without configured tasks still gets a sequence, built from an empty list, so after this
// call _tasksSequence is never null.
void GameplaySessionModel::BuildTasks() {
    _tasksSettings.clear();
    std::vector<std::unique_ptr<Task>> tasks;
    const TasksSettings* tasksSettings =
        _settingsModel != nullptr ? _settingsModel->Local().Tasks<TasksSettings>() : nullptr;
    const Scene scene = CurrentScene();
    const std::vector<const TaskSettings*>* list = tasksSettings != nullptr ? tasksSettings->Get(scene) : nullptr;
    if (list != nullptr && !list->empty()) {
        _tasksSettings = TasksSequenceBuilder::BuildTaskList(scene, *tasksSettings, _data);
        tasks = TasksSequenceBuilder::CreateTasks(_tasksSettings, &_models);
    }
    // The sequence keeps working on _data through this pointer. _data is declared before
    // _tasksSequence in the class, so it is destroyed after it.
    _tasksSequence = std::make_unique<TasksSequence>(std::move(tasks), &_data);
    // Raised once the sequence is in place, so listeners can already look tasks up, but the
    // current task has not been started yet.
    TaskBuildCompleted.Raise();
}

void GameplaySessionModel::ResolveCollaborators() {
    using Gameplay::Tasks::ModelsHolderExtensions;
    _levelProgress = ModelsHolderExtensions::Find<Pellumo::ILevelProgressReporter>(&_models);
    _banner = ModelsHolderExtensions::Find<IBannerPresenter>(&_models);
    _rateUs = ModelsHolderExtensions::Find<IRateUsPresenter>(&_models);
    _interstitials = ModelsHolderExtensions::Find<IInterstitialPresenter>(&_models);
    _scavenges = ModelsHolderExtensions::Find<IScavengeEntrancesRefresher>(&_models);
    _cloudSave = ModelsHolderExtensions::Find<ICloudUploadRequester>(&_models);
    _sniperMode = ModelsHolderExtensions::Find<ISniperModeState>(&_models);
}

// Collaborators must be resolved before the first SendTaskStarted, which silently drops the report
// while _levelProgress is null. The objectives and scavenge entrances are refreshed after the
// current task has started.
void GameplaySessionModel::StartTaskOnLoad() {
    _areTasksFullyLoaded = true;
    ResolveCollaborators();
    if (Task* current = CurrentTask()) {
        current->Start();
        // The start-of-play target display is skipped only on the game's very last task.
        _wasShowTargetOnStartScheduled =
            _settingsModel != nullptr &&
            _settingsModel->GetAbsoluteTaskNumber(current->Settings().Guid()) ==
                _settingsModel->GetAbsoluteLastTaskNumber();
        SendTaskStarted(*current);
    }
    auto* context = _scenesModel != nullptr
                        ? _scenesModel->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true)
                        : nullptr;
    if (context != nullptr && _settingsModel != nullptr) {
        for (const auto& objective : context->BigObjectives())
            if (auto* big = dynamic_cast<Gameplay::IBigObjective*>(objective.Get()))
                big->UpdateState(*this, *_settingsModel, *_scenesModel);
        for (const auto& list : context->BigObjectiveTaskLists())
            if (auto* tasks = dynamic_cast<Gameplay::IBigObjectiveTaskList*>(list.Get()))
                tasks->UpdateState(*this, *_settingsModel, *_scenesModel);
    }
    if (_scavenges != nullptr) _scavenges->UpdateScavengeEntrancesVisibility(*this);
}

void GameplaySessionModel::OnGameLoaded() {
    _canShowInterstitials = true;
    _canShowTargetOnUpdate = true;
}

// Repeated calls return at once. The subscription must go because its handler captures this
// session's address.
void GameplaySessionModel::Dispose() {
    if (_isDisposed) return;
    _isDisposed = true;
    if (_gathering != nullptr && _objectDestroyedId != 0)
        _gathering->ObjectDestroyed().Unsubscribe(std::exchange(_objectDestroyedId, 0));
    // No progress model may keep a pointer to a disposed session.
    for (IModel* model : _models.EnumerateModels()) {
        if (auto* registrant = dynamic_cast<IGameplaySessionRegistrant*>(model))
            registrant->UnregisterGameplaySessionModel(this);
    }
    if (Task* current = CurrentTask()) current->Dispose();
    _canShowInterstitials = false;
    _canShowTargetOnUpdate = false;
}

// Order matters within a frame: the clocks advance first, then completion is polled, then a due
// target is shown. The chain is checked for its end last, so LevelCompleted follows the final
// CurrentTaskChanged in the same frame.
void GameplaySessionModel::Update() {
    if (!_areTasksFullyLoaded || _tasksSequence == nullptr) return;
    if (_isSessionActive) {
        const float delta = Engine::Time::DeltaTime();
        GameplayTime::Advance(delta);
        _interstitialTryShowTime += delta;
    }

    if (!_tasksSequence->IsCompleted()) {
        Task* current = CurrentTask();
        // At most one task completes per frame. If the next two tasks are already satisfied, they
        // complete on the following two frames, each with its own reports and events.
        if (current != nullptr && current->CheckCompletion()) RunCompletionSequence();
        // A due time that passes while automatic display is off or the game is not yet loaded
        // stays pending instead of being lost.
        if (_timeToShowTaskTarget <= Time() && _isAutoShowTaskTargetEnabled && _canShowTargetOnUpdate) {
            // Read again because the completion above may have moved the chain on, leaving
            // `current` pointing at the previous task.
            Task* shown = CurrentTask();
            if (shown != nullptr && !shown->Settings().DisableCameraFocusing()) shown->ShowTarget();
            // Disarmed even when the task forbids camera focusing, so the request is used up once
            // and not retried every frame.
            _timeToShowTaskTarget = Never;
        }
    }
    // A chain that was already finished when the data loaded also raises this, on the first Update
    // after StartTaskOnLoad.
    if (_tasksSequence->IsCompleted() && !_isLevelCompleted) {
        _isLevelCompleted = true;
        LevelCompleted.Raise();
    }
    // Schedules the first display of the session. StartTaskOnLoad sets the flag beforehand to
    // suppress it.
    if (!_wasShowTargetOnStartScheduled) {
        _timeToShowTaskTarget = Time() + GlobalConstants::TaskViewUpdateDelay();
        _wasShowTargetOnStartScheduled = true;
    }
    // The excess over the cooldown is dropped: 2.9 s plus a 0.2 s frame gives 3.1 and restarts
    // from 0. The timer also restarts when no attempt is allowed, so enabling interstitials later
    // can still mean a wait of up to 3 seconds.
    if (_interstitialTryShowTime >= InterstitialTryShowCooldown) {
        _interstitialTryShowTime = 0.0f;
        if (_canShowInterstitials && InterstitialLogic() == 1) TryShowInterstitial();
    }
}

// The caller guarantees a current task. It is captured and reported as completed before Progress
// changes what CurrentTask returns.
void GameplaySessionModel::RunCompletionSequence() {
    Task* previous = CurrentTask();
    SendTaskCompleted(*previous);
    _tasksSequence->Progress();
    Task* next = CurrentTask();
    if (next != nullptr) SendTaskStarted(*next);
    // Replaces any display still pending for the finished task, giving the new one its full delay.
    _timeToShowTaskTarget = Time() + GlobalConstants::TaskViewUpdateDelay();
    const std::optional<ReachedTask> latest = LatestReachedTaskInfo();
    // Points into the local optional, so it is valid only until this method returns; null tells
    // the presenters there is no reached task.
    const ReachedTask* reached = latest ? &*latest : nullptr;
    if (_banner != nullptr) _banner->TryShowBanner(CurrentScene(), reached);
    if (_rateUs != nullptr) _rateUs->TryShowRateUs(reached);
    if (_scavenges != nullptr) _scavenges->UpdateScavengeEntrancesVisibility(*this);
    if (_cloudSave != nullptr) _cloudSave->RequestUpload();
    // Raised last, so listeners see the advanced sequence and the delay already scheduled for the
    // next target.
    CurrentTaskChanged.Raise(previous, next);
}

// Absolute numbers start at 0 while reported levels start at 1: number 0 becomes level 1. The
// callers treat 0 as "do not report".
int GameplaySessionModel::AnalyticsLevel(const Task& task) const {
    const int number =
        _settingsModel != nullptr ? _settingsModel->GetAbsoluteTaskNumber(task.Settings().Guid()) : -1;
    if (number < 0) {
        Engine::Log::Error("Analytics id for task " + task.Settings().GetName() + " not found.");
        return 0;
    }
    return number + 1;
}

void GameplaySessionModel::SendTaskStarted(const Task& task) {
    if (_levelProgress == nullptr) return;
    if (const int level = AnalyticsLevel(task); level > 0) _levelProgress->LevelStart(level);
}

void GameplaySessionModel::SendTaskCompleted(const Task& task) {
    if (_levelProgress == nullptr) return;
    if (const int level = AnalyticsLevel(task); level > 0) _levelProgress->LevelComplete(level);
}

// The value selects the trigger: 1 means timed attempts from Update, 0 means attempts from
// destroyed objects. Missing settings give -1, which matches neither and so turns both off.
int GameplaySessionModel::InterstitialLogic() const {
    if (_settingsModel == nullptr || !_settingsModel->HasRemote() || _settingsModel->Remote().AdSettings() == nullptr)
        return -1;
    return _settingsModel->Remote().AdSettings()->InterstitialLogic();
}

void GameplaySessionModel::TryShowInterstitial() {
    if (_interstitials == nullptr) return;
    // The ending runs the listeners present at the attempt, as a copied delegate would.
    const std::optional<ReachedTask> latest = LatestReachedTaskInfo();
    _interstitials->TryShowGameplayInterstitial(CurrentScene(), latest ? &*latest : nullptr, InterstitialEnded);
}

// Gathering destroyed an object: with interstitial logic 0 any object that no
// task points at asks for an interstitial, without cooldown.
void GameplaySessionModel::OnObjectDestroyed(IDestructibleObject* destroyed) {
    if (destroyed == nullptr || destroyed->GetTaskObjectId() != TaskObjectId::None) return;
    if (InterstitialLogic() == 0) TryShowInterstitial();
}

// Measured with TimeModel because the gameplay clock advances only through Update. Leaving at
// 12:00 and returning at 12:05 shows nothing; returning at 12:06 shows the target.
void GameplaySessionModel::OnApplicationFocus(bool focus) {
    const DateTime now = TimeModel::Now();
    if (!focus) {
        _applicationUnfocusedTime = now;
        return;
    }
    if (now <= _applicationUnfocusedTime + std::chrono::minutes(OnFocusShowTaskAfterMinutes)) return;
    // An absent sniper model blocks the display just as active sniper mode does, which also covers
    // the time before the collaborators are resolved.
    if (_sniperMode == nullptr || _sniperMode->IsSniperModeActive()) return;
    if (Task* current = CurrentTask()) current->ShowTarget();
}

Gameplay::Tasks::Task* GameplaySessionModel::CurrentTask() const {
    return _tasksSequence != nullptr ? _tasksSequence->CurrentTask() : nullptr;
}

Gameplay::Tasks::Task* GameplaySessionModel::LatestReachedTask() const {
    return _tasksSequence != nullptr ? _tasksSequence->LatestReachedTask() : nullptr;
}

std::optional<ReachedTask> GameplaySessionModel::LatestReachedTaskInfo() const {
    const Task* latest = LatestReachedTask();
    if (latest == nullptr) return std::nullopt;
    return ReachedTask{latest->Index(), latest->Settings().Guid(), latest->Settings().GetName()};
}

// With 12 tasks, a finished chain gives 12, one past the last index, so it must not be used as an
// index unchecked.
int GameplaySessionModel::CurrentTaskIndex() const {
    const Task* current = CurrentTask();
    if (current != nullptr) return current->Index();
    return _tasksSequence != nullptr ? _tasksSequence->TaskCount() : 0;
}

// 0 can mean either the first task or no reached task; LatestReachedTask tells them apart.
int GameplaySessionModel::LatestReachedTaskIndex() const {
    const Task* latest = LatestReachedTask();
    return latest != nullptr ? latest->Index() : 0;
}

Gameplay::Tasks::Task* GameplaySessionModel::GetTask(const TaskSettings* settings) const {
    return settings != nullptr ? GetTask(settings->Guid()) : nullptr;
}

Gameplay::Tasks::Task* GameplaySessionModel::GetTask(const std::string& guid) const {
    return _tasksSequence != nullptr ? _tasksSequence->GetTask(guid) : nullptr;
}

bool GameplaySessionModel::CheckTaskCompleted(const TaskSettings* settings) const {
    return settings != nullptr && CheckTaskCompleted(settings->Guid());
}

// Searches the progress data and not the sequence, so a completed GUID is found even if the
// current scene's list does not contain it.
bool GameplaySessionModel::CheckTaskCompleted(const std::string& guid) const {
    return Contains(_data.CompletedTasksGuids(), guid);
}

// If the last number is 40, having no reached task gives 41, which compares as later than every
// task. Without settings the result is 0.
int GameplaySessionModel::GetLatestReachedTaskAbsoluteNumber() const {
    if (_settingsModel == nullptr) return 0;
    const Task* latest = LatestReachedTask();
    if (latest == nullptr) return _settingsModel->GetAbsoluteLastTaskNumber() + 1;
    return _settingsModel->GetAbsoluteTaskNumber(latest->Settings().Guid());
}

bool GameplaySessionModel::CanSpawnCompanion(FriendshipableObjectId companion) const {
    if (_settingsModel == nullptr || !_settingsModel->HasRemote()) return false;
    const CompanionsRemoteSettings* companions = _settingsModel->Remote().Companions();
    if (companions == nullptr) return false;
    const std::string taskId = companions->SpawnTaskId(companion);
    return !taskId.empty() && CheckTaskCompleted(taskId);
}

// Needs no session object, but sees only what the saving model loads, not the progress held by a
// live session.
bool GameplaySessionModel::CheckTaskCompleted_Static(const std::string& guid) {
    if (!SavingModel::HasInstance() || !SavingModel::Instance().IsReady(false)) return false;
    bool completed = false;
    // The callback writes to a local through a reference, so it has to run before Load returns; if
    // it does not run, the answer stays false.
    SavingModel::Instance().Load(Brask::DataGroupKey::GameplaySessionModel, [&](Brask::ModelDataUpdates& values) {
        const std::string text = values.GetString(Brask::SimpleDataKey::CompletedTasksGuids, "", false);
        completed = Contains(GameplaySessionModelData::SplitCompleted(text), guid);
    });
    return completed;
}

// Only a due time that has already passed is moved. At clock 10, a due time of 8 becomes 11 and
// one of 15 stays. Never also stays, so enabling does not repeat a target already shown.
void GameplaySessionModel::EnableAutoShowTaskTarget(bool enabled) {
    _isAutoShowTaskTargetEnabled = enabled;
    if (enabled && !(_timeToShowTaskTarget > Time())) _timeToShowTaskTarget = Time() + 1.0f;
}

// Overwrites whatever was scheduled, Never included, but Update still shows the target only while
// automatic display is enabled.
void GameplaySessionModel::ForceAutoShowTaskTarget() { _timeToShowTaskTarget = Time() + 1.0f; }

}  // namespace Tundralis
