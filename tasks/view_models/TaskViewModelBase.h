#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "tasks/view_models/ITaskItemRequirementViewModel.h"
#include "tasks/view_models/ITaskViewModel.h"

namespace Tundralis {
class IFlyingResources;
class IGameplaySessionTasks;
class IItemSource;
class IModelsHolder;
class IScavengeActivity;
class InventoryModel;
class SettingsModel;
}  // namespace Tundralis
namespace Tundralis::Gameplay {
class IHeldToolsSource;
}
namespace Tundralis::Gameplay::Tasks {
class Task;
class TaskSettings;
}  // namespace Tundralis::Gameplay::Tasks

namespace Tundralis::UI::Tasks {

class ToolLevelRequirementViewModel;

// What every task view model shares: the fixed description and icon, the
// tool-level requirement, the four observables of the bar and the completed
// state, and the goal focus. A concrete class computes its first progress at
// the end of its own constructor.
class TaskViewModelBase : public ITaskViewModel, public Brask::IDisposable {
public:
    TaskViewModelBase(Gameplay::Tasks::Task& task, IModelsHolder& models);
    ~TaskViewModelBase() override;

    bool IsToolLevelRequirementVisible() const override { return _isToolLevelRequirementVisible; }
    const std::string& TaskDescription() const override;
    const std::string& MainIcon() const override;
    IToolLevelRequirementViewModel* ToolRequirementViewModel() const override;
    Brask::Reactive::IReactiveProperty<bool>& ShowCompletedState() override { return _showCompletedState; }
    Brask::Reactive::IReactiveProperty<bool>& IsProgressBarVisible() override { return _isProgressBarVisible; }
    Brask::Reactive::IReactiveProperty<float>& Progress() override { return _progress; }
    Brask::Reactive::IReactiveProperty<std::string>& ProgressText() override { return _progressText; }
    // None in this base: the kinds with rows give their own.
    Rows& TaskItemRequirementViewModels() override { return _noRows; }
    void HandleShowGoalButtonClick() override { TryShowGoal(); }
    // Drops the task-change handler and the tool-level requirement; a second call does nothing.
    void Dispose() override;

    // The automatic goal focus has run.
    bool IsGoalShown = false;

protected:
    virtual void TryShowGoal();
    virtual void OnCurrentTaskChanged(Gameplay::Tasks::Task* previousTask, Gameplay::Tasks::Task* newTask);
    virtual void UpdateProgress() {}
    void TryUpdateProgress() { UpdateProgress(); }
    // "{0}/{1}" in plain decimals.
    static std::string Ratio(int done, int total);
    bool IsScavengeActive() const;

    Gameplay::Tasks::Task& _baseTask;
    IGameplaySessionTasks* _gameplaySessionModel = nullptr;
    Gameplay::IHeldToolsSource* _characterGatheringModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    IItemSource* _itemSourceModel = nullptr;
    InventoryModel* _inventoryModel = nullptr;
    IFlyingResources* _flyingResourcesModel = nullptr;
    IScavengeActivity* _scavengesModel = nullptr;
    std::unique_ptr<ToolLevelRequirementViewModel> _toolRequirementViewModel;
    Brask::Reactive::ReactiveProperty<bool> _showCompletedState;
    Brask::Reactive::ReactiveProperty<bool> _isProgressBarVisible;
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<std::string> _progressText;
    bool _isToolLevelRequirementVisible = false;

private:
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<ITaskItemRequirementViewModel>> _noRows;
    Engine::Subscription _currentTaskChanged;
};

}  // namespace Tundralis::UI::Tasks
