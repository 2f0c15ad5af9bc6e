#pragma once

#include <memory>
#include <typeindex>

#include "framework/IDisposable.h"
#include "tasks/requirements/ITaskRequirement.h"

namespace Tundralis::UI::Tasks {
class ITaskItemRequirementViewModel;
}

namespace Tundralis::Gameplay::Tasks {

// The maker of the line of one data requirement, and of that line's row.
class ITaskRequirementProvider : public Brask::IDisposable {
public:
    // A new line on each call.
    virtual std::unique_ptr<ITaskRequirement> GetTaskRequirementInstance() = 0;
    // The row of a line of the provider's line class; null for any other line
    // and once the provider is disposed.
    virtual std::shared_ptr<UI::Tasks::ITaskItemRequirementViewModel> GetTaskRequirementViewModelInstance(
        ITaskRequirement& requirement) = 0;
    // The class of the lines it makes.
    virtual std::type_index TaskRequirementType() const = 0;
};

}  // namespace Tundralis::Gameplay::Tasks
