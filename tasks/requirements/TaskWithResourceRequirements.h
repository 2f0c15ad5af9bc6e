#pragma once

#include "tasks/requirements/IResourcesTask.h"
#include "tasks/requirements/ResourceTaskRequirement.h"
#include "tasks/requirements/TaskExtensions.h"
#include "tasks/requirements/TaskWithRequirements.h"

namespace Tundralis::Gameplay::Tasks {

// A task whose lines are all item amounts.
template <typename SettingsType>
class TaskWithResourceRequirements : public TaskWithRequirements<SettingsType>, public IResourcesTask {
public:
    using TaskWithRequirements<SettingsType>::TaskWithRequirements;

    // Re-evaluates every line and ingredient sub-line on the item, met or not.
    void UpdateRequirementWithId(ItemId id) {
        if (!this->_requirements) return;
        for (ResourceTaskRequirement* requirement :
             TaskExtensions::FindRequirementsWithItemId(*this->_requirements, id))
            this->UpdateRequirement(requirement);
        this->CallRequirementsUpdated();
    }

    // Refreshes the item's lines when a line or sub-line is for it or it is an
    // ingredient of a listed item; an empty list goes straight to the refresh,
    // which then only raises RequirementsUpdated.
    void TryUpdateRequirementsOf(ItemId id, const ICraftSettings* craft) {
        if (!this->_requirements) return;
        if (!this->_requirements->empty() && !TaskExtensions::HasRequirementWithItemId(*this->_requirements, id) &&
            !TaskExtensions::CheckIsCraftComponent(this, id, TaskExtensions::ToItemIdsList(*this->_requirements),
                                                   craft))
            return;
        UpdateRequirementWithId(id);
    }

    std::optional<RequiredResources> GetRequiredResources() const override {
        if (!this->_requirements) return std::nullopt;
        RequiredResources resources;
        for (const auto& entry : *this->_requirements) {
            const auto* requirement = dynamic_cast<const ResourceTaskRequirement*>(entry.get());
            if (requirement == nullptr || requirement->IsCompleted().Value()) continue;
            if (resources.find(requirement->ResourceId()) == resources.end())
                resources.insert(requirement->ResourceId(), requirement->RequiredAmount());
        }
        return resources;
    }
};

}  // namespace Tundralis::Gameplay::Tasks
