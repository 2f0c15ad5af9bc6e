#pragma once

#include <functional>

#include "tasks/requirements/ResourceTaskRequirement.h"
#include "tasks/view_models/TaskItemRequirementViewModelBase.h"

namespace Tundralis {
class IItemSource;
class IModelsHolder;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::UI::Tasks {

// The row of an item amount: the tap shows where the item comes from, else
// runs the upper objective (the task's goal focus), when there is one.
class ResourceTaskItemRequirementViewModel
    : public TaskItemRequirementViewModelBase<Gameplay::Tasks::ResourceTaskRequirement> {
public:
    ResourceTaskItemRequirementViewModel(Gameplay::Tasks::ResourceTaskRequirement& requirement,
                                         std::function<void()> showUpperObjective, IModelsHolder& models);

    // One sub-row per sub-line, each built depth first; not rebuilt later.
    void CreateSubRequirementViews() override;

protected:
    void ShowSource() override;

private:
    SettingsModel* _settingsModel = nullptr;
    IItemSource* _itemSourceModel = nullptr;
    std::function<void()> _showUpperObjective;
    IModelsHolder& _models;
};

}  // namespace Tundralis::UI::Tasks
