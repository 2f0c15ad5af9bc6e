/*
 * Declares a requirement line for the level of one progressable. The icon is settled at
 * construction, while the text and the completion check depend on the requirement still being
 * held.
 */
#pragma once

#include <string>

#include "tasks/expedition_tasks/ExpeditionItemTaskRequirement.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"
#include "tasks/expedition_tasks/RequirementOwner.h"

namespace Tundralis {
class IProgressableLevels;
// Giving the underlying type lets the enum be used here without its enumerators; it must match the
// full definition.
enum class ProgressableId : int;
}

namespace Tundralis::Gameplay::Tasks {

// A progressable at the level or more ("lvl {0}"); never upgraded is level 1.
class ExpeditionProgressableUpdateTaskRequirement : public ExpeditionItemTaskRequirement {
public:
    ExpeditionProgressableUpdateTaskRequirement(IModelsHolder* models,
                                                const Expeditions::IExpeditionRequirement* requirement,
                                                const RequirementOwner& owner = {});

    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    // Null once disposed or when the data requirement is of another kind.
    const Expeditions::IRequirementWithValue<ProgressableId>* LevelRequirement() const;

private:
    // Borrowed, not owned. It may be null, which CheckCompletion() treats as level 1 while the
    // requirement is held.
    IProgressableLevels* _progressablesModel = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
