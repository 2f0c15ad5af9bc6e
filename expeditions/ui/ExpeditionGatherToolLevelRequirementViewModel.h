#pragma once

#include <string>

#include "expeditions/goals/ExpeditionGatheringToolRequirement.h"
#include "expeditions/ui/ExpeditionSceneRequirementViewModel.h"
#include "player/gathering/GatheringToolReader.h"

namespace Tundralis {
class IModelsHolder;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The line asking for a gathering tool of some level: "lvl {0}"; its search
// points the camera at the workshop that makes the tool.
class ExpeditionGatherToolLevelRequirementViewModel final
    : public ExpeditionSceneRequirementViewModel<ExpeditionGatheringToolRequirement> {
public:
    ExpeditionGatherToolLevelRequirementViewModel(IModelsHolder* models, ExpeditionsControllerModelData* data,
                                                  const ExpeditionRequirement* requirement);

    // The tool's singular name; empty, it is "Shovel", "Axe" or the type's name.
    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void Dispose() override;

private:
    ICameraFocusable* SearchTarget() const override;

    GatheringToolReader _tool;
};

}  // namespace Tundralis::Gameplay
