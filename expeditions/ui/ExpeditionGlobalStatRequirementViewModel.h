#pragma once

#include <string>

#include "expeditions/goals/ExpeditionGlobalStatRequirement.h"
#include "expeditions/ui/ExpeditionSceneRequirementViewModel.h"

namespace Tundralis {
class IModelsHolder;
class GlobalStatsManager;
struct GlobalStatSettings;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The line asking for a global stat of some level: "lvl {0}"; its search points the camera at the stat's crafter.
class ExpeditionGlobalStatRequirementViewModel final : public ExpeditionSceneRequirementViewModel<ExpeditionGlobalStatRequirement> {
public:
    ExpeditionGlobalStatRequirementViewModel(IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement);

    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void Dispose() override;

private:
    ICameraFocusable* SearchTarget() const override;
    bool SearchFollowsGoToObjectOnFix() const override { return false; }
    const GlobalStatsManager* _stats = nullptr;
    const GlobalStatSettings* _statSettings = nullptr;
};

}  // namespace Tundralis::Gameplay
