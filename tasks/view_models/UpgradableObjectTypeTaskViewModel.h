#pragma once

#include "tasks/IUpgradableRequirementsDataProvider.h"
#include "tasks/requirements/ResourceTaskRequirement.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis::UI::Tasks {

// A task whose items go into one object: the bar counts the lines whose item
// the object already holds in full. Without the object (or once the task is
// done) the bar is left as it is.
template <typename TaskType, typename SettingsType>
class UpgradableObjectTypeTaskViewModel : public TaskWithRequirementsViewModel<TaskType, SettingsType> {
public:
    using TaskWithRequirementsViewModel<TaskType, SettingsType>::TaskWithRequirementsViewModel;

protected:
    void UpdateProgress() override {
        if (this->_task.CheckCompletion() || _upgradableRequirementsDataProvider == nullptr) return;
        const auto* requirements = this->_task.TaskRequirements();
        const bool visible = ShouldShowProgressBar() && requirements != nullptr;
        this->_isProgressBarVisible.SetValue(visible);
        if (!visible) return;
        int total = 0;
        int applied = 0;
        for (const auto& entry : *requirements) {
            ++total;
            const auto* line = dynamic_cast<const Gameplay::Tasks::ResourceTaskRequirement*>(entry.get());
            if (line != nullptr &&
                _upgradableRequirementsDataProvider->GetAppliedItemsCount(line->ResourceId()) >= line->RequiredAmount())
                ++applied;
        }
        // An empty list reads 0/0 on an empty bar.
        this->_progress.SetValue(total > 0 ? static_cast<float>(applied) / static_cast<float>(total) : 0.0f);
        this->_progressText.SetValue(this->Ratio(applied, total));
    }
    virtual bool ShouldShowProgressBar() const = 0;
    // Finds the object that counts the applied items; called by the concrete constructor.
    virtual void BaseSetup(TaskType& task, IModelsHolder& models) = 0;

    IUpgradableRequirementsDataProvider* _upgradableRequirementsDataProvider = nullptr;
};

}  // namespace Tundralis::UI::Tasks
