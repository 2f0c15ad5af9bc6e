#pragma once

#include <memory>

#include "framework/reactive/ReactiveListProperty.h"
#include "platform/core/Event.h"
#include "tasks/requirements/ResourceTaskRequirement.h"
#include "tasks/view_models/ResourceTaskItemRequirementViewModel.h"
#include "tasks/view_models/TaskViewModel.h"

namespace Tundralis::UI::Tasks {

// A task with requirement lines: one row per line (sub-rows for the lines not
// met yet), the progress refreshed on every update of the lines, and the goal
// focused once, by itself, when the last line is met.
template <typename TaskType, typename SettingsType>
class TaskWithRequirementsViewModel : public TaskViewModel<TaskType, SettingsType> {
public:
    TaskWithRequirementsViewModel(TaskType& task, IModelsHolder& models)
        : TaskViewModel<TaskType, SettingsType>(task, models), _models(models) {}

    bool HasRequirements() const override { return true; }
    ITaskViewModel::Rows& TaskItemRequirementViewModels() override { return _taskItemRequirementViewModels; }

    void ViewModelCreated() override {
        _requirementsUpdated = Engine::Subscription(this->_task.RequirementsUpdated(), [this] { OnRequirementsUpdated(); });
        if (this->_task.TaskRequirements() == nullptr) return;
        CreateRequirementsViews();
        this->_task.UpdateAllRequirements();
    }

    void Dispose() override {
        TaskViewModel<TaskType, SettingsType>::Dispose();
        _requirementsUpdated.Reset();
        // The list stays as it is: a bound view lets go of it itself.
        for (int i = 0; i < _taskItemRequirementViewModels.Count(); ++i)
            if (const auto& row = _taskItemRequirementViewModels[i]) row->Dispose();
    }

protected:
    virtual void CreateRequirementsViews() {
        ClearRows();
        AppendRows();
    }
    // The same list object, emptied then refilled, so a bound view redraws.
    void RebuildRequirementsViews() {
        ClearRows();
        AppendRows();
    }
    void OnRequirementsUpdated() {
        this->UpdateProgress();
        if (!this->IsGoalShown && this->_task.AreAllRequirementsCompleted()) {
            this->TryShowGoal();
            this->IsGoalShown = true;
        }
    }

    Brask::Reactive::ReactiveListProperty<std::shared_ptr<ITaskItemRequirementViewModel>> _taskItemRequirementViewModels;
    IModelsHolder& _models;

private:
    void ClearRows() {
        if (_taskItemRequirementViewModels.Count() == 0) return;
        for (int i = 0; i < _taskItemRequirementViewModels.Count(); ++i)
            if (const auto& row = _taskItemRequirementViewModels[i]) row->Dispose();
        _taskItemRequirementViewModels.Clear();
    }
    void AppendRows() {
        const auto* requirements = this->_task.TaskRequirements();
        if (requirements == nullptr) return;
        for (const auto& entry : *requirements) {
            // The kinds here carry item lines only.
            auto* requirement = dynamic_cast<Gameplay::Tasks::ResourceTaskRequirement*>(entry.get());
            if (requirement == nullptr) continue;
            auto row = std::make_shared<ResourceTaskItemRequirementViewModel>(
                *requirement, [this] { this->TryShowGoal(); }, _models);
            if (!requirement->IsCompleted().Value()) row->CreateSubRequirementViews();
            _taskItemRequirementViewModels.Add(std::move(row));
        }
    }

    Engine::Subscription _requirementsUpdated;
};

}  // namespace Tundralis::UI::Tasks
