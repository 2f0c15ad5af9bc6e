/*
 * Gathers the models a task view model needs, settles the parts fixed at construction and listens
 * for the current task moving on. The constructor looks up the models first, since the bar's
 * visibility and the tool requirement are worked out from them. Later events go through the
 * virtual OnCurrentTaskChanged, so derived classes can add their own refresh. Dispose ends the
 * listening.
 */
#include "tasks/view_models/TaskViewModelBase.h"

#include "crafting/IFlyingResources.h"
#include "crafting/views/IHeldToolsSource.h"
#include "crafting/views/IScavengeActivity.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IItemSource.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/view_models/ToolLevelRequirementViewModel.h"

namespace Tundralis::UI::Tasks {

using Gameplay::Tasks::ModelsHolderExtensions;
using Gameplay::Tasks::Task;

// No progress is computed here: a virtual call from this constructor would reach the empty
// UpdateProgress of this class. A lookup may give null, so the session, settings and scavenge
// models are tested before use.
TaskViewModelBase::TaskViewModelBase(Task& task, IModelsHolder& models) : _baseTask(task) {
    _gameplaySessionModel = ModelsHolderExtensions::Find<IGameplaySessionTasks>(&models);
    _characterGatheringModel = ModelsHolderExtensions::Find<Gameplay::IHeldToolsSource>(&models);
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(&models);
    _itemSourceModel = ModelsHolderExtensions::Find<IItemSource>(&models);
    _inventoryModel = ModelsHolderExtensions::Find<InventoryModel>(&models);
    _flyingResourcesModel = ModelsHolderExtensions::Find<IFlyingResources>(&models);
    _scavengesModel = ModelsHolderExtensions::Find<IScavengeActivity>(&models);

    const Gameplay::Tasks::TaskSettings& settings = task.Settings();
    // Must follow the scavenge model lookup. Either condition hides the bar: with a scavenge
    // running the value is false whatever the settings say. Without a scavenge model, the settings
    // alone decide.
    _isProgressBarVisible.SetValue(!IsScavengeActive() && !settings.DisableProgressBar());
    if (!settings.HideToolLevelRequirement()) {
        const auto* items = _settingsModel != nullptr ? _settingsModel->Local().Items<ItemsSettings>() : nullptr;
        const GatheringToolItemSettings* tool =
            items != nullptr ? items->GetGatheringToolForLevel(settings.RequiredTool(), settings.MinRequiredToolLevel())
                             : nullptr;
        // The requirement becomes visible only together with its view model, so a visible flag set
        // here comes with a non-null pointer.
        if (tool != nullptr) {
            _toolRequirementViewModel = std::make_unique<ToolLevelRequirementViewModel>(_characterGatheringModel, *tool);
            _isToolLevelRequirementVisible = true;
        }
    }
    // The handler captures this, so the subscription is kept as a member and dropped in Dispose.
    if (_gameplaySessionModel != nullptr)
        _currentTaskChanged = Engine::Subscription(_gameplaySessionModel->CurrentTaskChangedEvent(),
                                                   [this](Task* previous, Task* current) {
                                                       OnCurrentTaskChanged(previous, current);
                                                   });
}

// Defined here because the header only forward-declares ToolLevelRequirementViewModel, and its
// unique_ptr needs the full type to delete it.
TaskViewModelBase::~TaskViewModelBase() = default;

const std::string& TaskViewModelBase::TaskDescription() const { return _baseTask.Settings().Description(); }

const std::string& TaskViewModelBase::MainIcon() const { return _baseTask.Settings().MainIcon(); }

IToolLevelRequirementViewModel* TaskViewModelBase::ToolRequirementViewModel() const {
    return _toolRequirementViewModel.get();
}

bool TaskViewModelBase::IsScavengeActive() const {
    return _scavengesModel != nullptr && _scavengesModel->IsScavengeActive();
}

void TaskViewModelBase::TryShowGoal() {
    if (_baseTask.CanShowTarget()) _baseTask.ShowTarget();
}

// Any task other than this one counts as moving on, a null one included.
void TaskViewModelBase::OnCurrentTaskChanged(Task*, Task* newTask) {
    // Once shown, the completed state stays.
    if (newTask != &_baseTask) _showCompletedState.SetValue(true);
}

// Nothing is divided, so a total of 0 is fine and gives "0/0".
std::string TaskViewModelBase::Ratio(int done, int total) { return std::to_string(done) + "/" + std::to_string(total); }

void TaskViewModelBase::Dispose() {
    _currentTaskChanged.Reset();
    // The object is disposed but not released, so a pointer taken from ToolRequirementViewModel()
    // stays valid until destruction.
    if (_toolRequirementViewModel != nullptr) _toolRequirementViewModel->Dispose();
}

}  // namespace Tundralis::UI::Tasks
