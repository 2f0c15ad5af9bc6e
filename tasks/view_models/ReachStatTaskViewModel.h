#pragma once

#include <algorithm>

#include "platform/core/Event.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/view_models/ITraderWindowsState.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis::UI::Tasks {

// A stat to reach: the stat over the required value on the bar, shown even during a scavenge or when the asset
// hides bars; no goal focus while the window of the trader that raises the stat is open. The rows are rebuilt
// whenever the task chooses another upgrade; the task reads the stat. A kind names which trader's window counts.
template <typename TaskType, typename SettingsType>
class ReachStatTaskViewModel : public TaskWithRequirementsViewModel<TaskType, SettingsType> {
public:
    using TraderWindowCheck = bool (ITraderWindowsState::*)() const;

    void Dispose() override {
        _requirementsRebuilt.Reset();
        TaskWithRequirementsViewModel<TaskType, SettingsType>::Dispose();
    }

protected:
    ReachStatTaskViewModel(TaskType& task, IModelsHolder& models, TraderWindowCheck traderWindowOpen)
        : TaskWithRequirementsViewModel<TaskType, SettingsType>(task, models), _traderWindowOpen(traderWindowOpen) {
        _uiModel = Gameplay::Tasks::ModelsHolderExtensions::Find<ITraderWindowsState>(&models);
        this->_isProgressBarVisible.SetValue(true);
        this->TryUpdateProgress();
        _requirementsRebuilt = Engine::Subscription(task.RequirementsRebuilt(), [this] { this->RebuildRequirementsViews(); });
    }

    void TryShowGoal() override {
        if (_uiModel != nullptr && (_uiModel->*_traderWindowOpen)()) return;
        TaskWithRequirementsViewModel<TaskType, SettingsType>::TryShowGoal();
    }

    void UpdateProgress() override {
        // No stats manager reads as 0.
        const int value = this->_task.StatValue().value_or(0);
        const int required = this->_taskSettings.RequiredValue();
        this->_progress.SetValue(
            required >= 1 ? std::clamp(static_cast<float>(value) / static_cast<float>(required), 0.0f, 1.0f) : 1.0f);
        this->_progressText.SetValue(this->Ratio(value, required));
    }

private:
    TraderWindowCheck _traderWindowOpen;
    ITraderWindowsState* _uiModel = nullptr;
    Engine::Subscription _requirementsRebuilt;
};

}  // namespace Tundralis::UI::Tasks
