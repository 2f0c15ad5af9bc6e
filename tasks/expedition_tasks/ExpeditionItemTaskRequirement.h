#pragma once

#include <string>

#include "tasks/expedition_tasks/IExpeditionTaskItemRequirement.h"
#include "tasks/requirements/TaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

// What every line made from one data requirement shares: the requirement
// (null once disposed) read as the kind the line needs, and the line's icon.
class ExpeditionItemTaskRequirement : public TaskRequirement, public IExpeditionTaskItemRequirement {
public:
    ExpeditionItemTaskRequirement(IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement)
        : TaskRequirement(models), _expeditionRequirement(requirement) {}

    const Expeditions::IExpeditionRequirement* ExpeditionRequirement() const override { return _expeditionRequirement; }
    bool HasSubRequirements() const override { return false; }
    const std::string& Icon() const override { return _icon; }
    void Dispose() override {
        TaskRequirement::Dispose();
        _expeditionRequirement = nullptr;
    }

protected:
    // Null once disposed or for a requirement of another kind.
    template <typename T>
    const T* RequirementAs() const {
        return dynamic_cast<const T*>(_expeditionRequirement);
    }

    const Expeditions::IExpeditionRequirement* _expeditionRequirement;
    std::string _icon;
};

}  // namespace Tundralis::Gameplay::Tasks
