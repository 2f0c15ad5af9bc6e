#pragma once

#include <memory>

#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/IExpeditionTaskItemRequirement.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis::UI::Tasks {

// A task whose lines come from data requirements: each line's row is made by
// the provider that made the line (lines of other classes get no row), and
// the bar is 0/1 until the task is done.
template <typename TaskType, typename SettingsType>
class ExpeditionWithRequirementsTaskViewModel : public TaskWithRequirementsViewModel<TaskType, SettingsType> {
public:
    ExpeditionWithRequirementsTaskViewModel(TaskType& task, IModelsHolder& models)
        : TaskWithRequirementsViewModel<TaskType, SettingsType>(task, models) {
        this->TryUpdateProgress();
    }

    // An expedition task builds its lines only once its segment's data is
    // there: a panel made before then gets its rows when the lines are ready.
    void ViewModelCreated() override {
        TaskWithRequirementsViewModel<TaskType, SettingsType>::ViewModelCreated();
        if (this->_task.AreLinesReady()) return;
        _linesReady = Engine::Subscription(this->_task.RequirementsUpdated(), [this] {
            if (!this->_task.AreLinesReady()) return;
            _linesReady.Reset();
            CreateRequirementsViews();
        });
    }

    void Dispose() override {
        _linesReady.Reset();
        TaskWithRequirementsViewModel<TaskType, SettingsType>::Dispose();
    }

protected:
    void CreateRequirementsViews() override {
        auto& rows = this->_taskItemRequirementViewModels;
        for (int i = 0; i < rows.Count(); ++i)
            if (const auto& row = rows[i]) row->Dispose();
        rows.Clear();
        const auto* requirements = this->_task.TaskRequirements();
        if (requirements == nullptr) return;
        for (const auto& entry : *requirements) {
            const auto* item = dynamic_cast<const Gameplay::Tasks::IExpeditionTaskItemRequirement*>(entry.get());
            if (item == nullptr || item->ExpeditionRequirement() == nullptr) continue;
            auto* provider = this->_task.GetProviderForType(item->ExpeditionRequirement()->RequirementId().ToGuid());
            if (provider == nullptr) continue;
            std::shared_ptr<ITaskItemRequirementViewModel> row = provider->GetTaskRequirementViewModelInstance(*entry);
            if (row == nullptr) continue;
            if (!entry->IsCompleted().Value()) row->CreateSubRequirementViews();
            rows.Add(std::move(row));
        }
    }

    void UpdateProgress() override {
        const int done = this->_task.CheckCompletion() ? 1 : 0;
        this->_progress.SetValue(static_cast<float>(done));
        this->_progressText.SetValue(this->Ratio(done, 1));
    }

    // The bar, always shown, counts the met lines of the whole list (rowless lines too).
    void UpdateRequirementCountProgress() {
        ExpeditionWithRequirementsTaskViewModel::UpdateProgress();
        this->_isProgressBarVisible.SetValue(true);
        int total = 0;
        int met = 0;
        if (const auto* requirements = this->_task.TaskRequirements()) {
            for (const auto& line : *requirements) {
                ++total;
                if (line->IsCompleted().Value()) ++met;
            }
        }
        // An empty list shows an empty bar.
        this->_progress.SetValue(total > 0 ? static_cast<float>(met) / static_cast<float>(total) : 0.0f);
        this->_progressText.SetValue(this->Ratio(met, total));
    }

private:
    Engine::Subscription _linesReady;
};

// The same for the loot-delivery tasks with requirements.
template <typename TaskType, typename SettingsType>
class LootDeliveryWithRequirementsTaskViewModel : public ExpeditionWithRequirementsTaskViewModel<TaskType, SettingsType> {
public:
    using ExpeditionWithRequirementsTaskViewModel<TaskType, SettingsType>::ExpeditionWithRequirementsTaskViewModel;
};

}  // namespace Tundralis::UI::Tasks
