#pragma once

#include <algorithm>

#include "hud/ITraderWindowsState.h"
#include "platform/core/Event.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis {
class InventoryModel;
}

namespace Tundralis::UI::Tasks {

// A stat to reach: the stat over the required value on the bar, shown even during a scavenge or when the asset
// hides bars; no goal focus while the window of the trader that raises the stat is open. The rows are rebuilt
// whenever the task chooses another upgrade. A kind names how the stat is read and which trader's window counts.
template <typename TaskType, typename SettingsType>
class ReachStatTaskViewModel : public TaskWithRequirementsViewModel<TaskType, SettingsType> {
public:
    // The stat's value for the settings; 0 without the inventory or its manager.
    using StatReader = int (*)(const InventoryModel* inventory, const SettingsType& settings);
    using TraderWindowCheck = bool (ITraderWindowsState::*)() const;

    void Dispose() override {
        _requirementsRebuilt.Reset();
        TaskWithRequirementsViewModel<TaskType, SettingsType>::Dispose();
    }

protected:
    ReachStatTaskViewModel(TaskType& task, IModelsHolder& models, StatReader statValue, TraderWindowCheck traderWindowOpen)
        : TaskWithRequirementsViewModel<TaskType, SettingsType>(task, models),
          _statValue(statValue),
          _traderWindowOpen(traderWindowOpen) {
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
        const int value = _statValue(this->_inventoryModel, this->_taskSettings);
        const int required = this->_taskSettings.RequiredValue();
        this->_progress.SetValue(
            required >= 1 ? std::clamp(static_cast<float>(value) / static_cast<float>(required), 0.0f, 1.0f) : 1.0f);
        this->_progressText.SetValue(this->Ratio(value, required));
    }

private:
    StatReader _statValue;
    TraderWindowCheck _traderWindowOpen;
    ITraderWindowsState* _uiModel = nullptr;
    Engine::Subscription _requirementsRebuilt;
};

}  // namespace Tundralis::UI::Tasks
