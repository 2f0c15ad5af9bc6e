#pragma once

#include <string>

#include "expeditions/goals/ExpeditionCombatStatRequirement.h"
#include "expeditions/ui/ExpeditionSceneRequirementViewModel.h"
#include "items/inventory/CombatStatReader.h"

namespace Tundralis {
class IModelsHolder;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The line asking for a combat stat of some value: the stat's long label and the value; its search points the
// camera at the crafter of the stat, when that crafter is in the scene.
class ExpeditionCombatStatRequirementViewModel final : public ExpeditionSceneRequirementViewModel<ExpeditionCombatStatRequirement> {
public:
    ExpeditionCombatStatRequirementViewModel(IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement);

    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void Dispose() override;

private:
    ICameraFocusable* SearchTarget() const override;
    bool SearchFollowsGoToObjectOnFix() const override { return false; }
    CombatStatReader _stat;
};

}  // namespace Tundralis::Gameplay
