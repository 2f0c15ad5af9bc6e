/*
 * Builds the row tree of a resource requirement and handles its taps. A tap on an unmet row tries
 * the item source model first and falls back to the callback received at construction. Sub-rows
 * share that callback and the models holder, so a tap at any depth falls back to the same
 * objective.
 */
#include "tasks/view_models/ResourceTaskItemRequirementViewModel.h"

#include "spine/settings/SettingsModel.h"
#include "tasks/IItemSource.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::UI::Tasks {

using Gameplay::Tasks::ModelsHolderExtensions;
using Gameplay::Tasks::ResourceTaskRequirement;

ResourceTaskItemRequirementViewModel::ResourceTaskItemRequirementViewModel(ResourceTaskRequirement& requirement,
                                                                           std::function<void()> showUpperObjective,
                                                                           IModelsHolder& models)
    : TaskItemRequirementViewModelBase(requirement), _showUpperObjective(std::move(showUpperObjective)), _models(models) {
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(&models);
    _itemSourceModel = ModelsHolderExtensions::Find<IItemSource>(&models);
    RefreshView();
}

void ResourceTaskItemRequirementViewModel::ShowSource() {
    if (_taskRequirement.IsCompleted().Value()) return;
    // A missing source model counts as not shown, so the fallback still gets its chance.
    const bool shown = _itemSourceModel != nullptr && _itemSourceModel->TryShowItemSource(_taskRequirement.ResourceId());
    if (!shown && _showUpperObjective) _showUpperObjective();
}

// Appends without clearing, so a second call would duplicate the sub-rows.
void ResourceTaskItemRequirementViewModel::CreateSubRequirementViews() {
    if (!_taskRequirement.HasSubRequirements()) return;
    for (const auto& entry : _taskRequirement.SubRequirements()) {
        auto* sub = dynamic_cast<ResourceTaskRequirement*>(entry.get());
        // Entries of other requirement classes get no sub-row.
        if (sub == nullptr) continue;
        auto row = std::make_shared<ResourceTaskItemRequirementViewModel>(*sub, _showUpperObjective, _models);
        // Recurses before the Add, so the row enters the list with its own sub-rows in place.
        row->CreateSubRequirementViews();
        _subRequirementsViews.Add(std::move(row));
    }
}

}  // namespace Tundralis::UI::Tasks
