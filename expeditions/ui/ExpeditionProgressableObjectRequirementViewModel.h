#pragma once

#include <string>

#include "expeditions/goals/ExpeditionProgressableObjectRequirement.h"
#include "expeditions/ui/ExpeditionSceneRequirementViewModel.h"

namespace Tundralis {
class IModelsHolder;
class ProgressableSettings;
class ProgressablesModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The line asking for a progressable of some level: "lvl {0}"; its search points the camera at the progressable's
// workshop.
class ExpeditionProgressableObjectRequirementViewModel final : public ExpeditionSceneRequirementViewModel<ExpeditionProgressableObjectRequirement> {
public:
    ExpeditionProgressableObjectRequirementViewModel(IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement);

    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void Dispose() override;

private:
    ICameraFocusable* SearchTarget() const override;
    const ProgressablesModel* _progressables = nullptr;
    const ProgressableSettings* _progressableSettings = nullptr;
};

}  // namespace Tundralis::Gameplay
