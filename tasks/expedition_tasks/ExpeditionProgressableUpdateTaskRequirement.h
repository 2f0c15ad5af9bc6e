#pragma once

#include <string>

#include "tasks/expedition_tasks/IExpeditionTaskItemRequirement.h"
#include "tasks/expedition_tasks/RequirementOwner.h"
#include "tasks/requirements/TaskRequirement.h"
#include "expeditions/IRequirementWithValue.h"

namespace Tundralis {
class IProgressableLevels;
enum class ProgressableId : int;
}

namespace Tundralis::Gameplay::Tasks {

// A progressable at the level or more ("lvl {0}"); never upgraded is level 1.
class ExpeditionProgressableUpdateTaskRequirement : public TaskRequirement, public IExpeditionTaskItemRequirement {
public:
    ExpeditionProgressableUpdateTaskRequirement(IModelsHolder* models,
                                                const Expeditions::IExpeditionRequirement* requirement,
                                                const RequirementOwner& owner = {});

    const Expeditions::IExpeditionRequirement* ExpeditionRequirement() const override { return _expeditionRequirement; }
    bool HasSubRequirements() const override { return false; }
    const std::string& Icon() const override { return _icon; }
    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    const Expeditions::IRequirementWithValue<ProgressableId>* LevelRequirement() const;

private:
    const Expeditions::IExpeditionRequirement* _expeditionRequirement;
    std::string _icon;
    IProgressableLevels* _progressablesModel = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
