#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "tasks/requirements/ITaskRequirement.h"
#include "tasks/view_models/ITaskItemRequirementViewModel.h"

namespace Tundralis::UI::Tasks {

// A row over one requirement line: its icon and text follow the line's
// updates, its completion is the line's own flag. Disposing drops only the
// row's handler; the sub-rows belong to the views that bind them.
template <typename TaskRequirementType>
class TaskItemRequirementViewModelBase : public ITaskItemRequirementViewModel {
public:
    explicit TaskItemRequirementViewModelBase(TaskRequirementType& requirement)
        : _taskRequirement(requirement),
          _requirementUpdated(requirement.RequirementUpdated(), [this] { RefreshView(); }) {}

    TaskRequirementType& TaskRequirement() const { return _taskRequirement; }

    Brask::Reactive::IReactiveProperty<std::string>& Icon() override { return _icon; }
    Brask::Reactive::IReactiveProperty<std::string>& Description() override { return _description; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompleted() override { return _taskRequirement.IsCompleted(); }
    Rows& SubRequirementsViews() override { return _subRequirementsViews; }

    void Dispose() override { _requirementUpdated.Reset(); }
    void HandleShowSourceButtonClick() override { ShowSource(); }

protected:
    virtual void RefreshView() {
        _icon.SetValue(_taskRequirement.Icon());
        _description.SetValue(_taskRequirement.Description());
    }
    virtual void ShowSource() = 0;
    // Last to first.
    void ClearSubRequirementViews() {
        for (int i = _subRequirementsViews.Count() - 1; i >= 0; --i) {
            if (const auto& row = _subRequirementsViews[i]) row->Dispose();
            _subRequirementsViews.RemoveAt(i);
        }
    }

    TaskRequirementType& _taskRequirement;
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<ITaskItemRequirementViewModel>> _subRequirementsViews;
    Brask::Reactive::ReactiveProperty<std::string> _icon;
    Brask::Reactive::ReactiveProperty<std::string> _description;

private:
    Engine::Subscription _requirementUpdated;
};

}  // namespace Tundralis::UI::Tasks
