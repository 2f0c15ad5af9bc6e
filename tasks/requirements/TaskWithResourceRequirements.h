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
        // The kept list: item events allocate nothing once it has room. A
        // refresh started from a handler of this one takes a list of its own.
        if (_updatingLines) {
            for (ResourceTaskRequirement* requirement :
                 TaskExtensions::FindRequirementsWithItemId(*this->_requirements, id))
                this->UpdateRequirement(requirement);
        } else {
            _updatingLines = true;
            TaskExtensions::FindRequirementsWithItemId(*this->_requirements, id, _linesOfItem);
            for (ResourceTaskRequirement* requirement : _linesOfItem) this->UpdateRequirement(requirement);
            _linesOfItem.clear();
            _updatingLines = false;
        }
        this->CallRequirementsUpdated();
    }

    // Refreshes the item's lines when a line or sub-line is for it or it is an
    // ingredient of a listed item; an empty list goes straight to the refresh,
    // which then only raises RequirementsUpdated.
    void TryUpdateRequirementsOf(ItemId id, const ICraftSettings* craft) {
        if (!this->_requirements) return;
        if (!this->_requirements->empty() && !TaskExtensions::HasRequirementWithItemId(*this->_requirements, id) &&
            !TaskExtensions::CheckIsCraftComponent(id, *this->_requirements, craft))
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

private:
    std::vector<ResourceTaskRequirement*> _linesOfItem;
    bool _updatingLines = false;
};

}  // namespace Tundralis::Gameplay::Tasks
