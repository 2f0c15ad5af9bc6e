#pragma once

#include <string>

#include "expeditions/goals/ExpeditionUpgradableObjectRequirement.h"
#include "expeditions/ui/ExpeditionSceneRequirementViewModel.h"

namespace Tundralis {
class IModelsHolder;
class UpgradableObjectData;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The line asking for a base object at its maximum level: "{0}/1"; its search points the camera at the object.
class ExpeditionUpgradableObjectRequirementViewModel final : public ExpeditionSceneRequirementViewModel<ExpeditionUpgradableObjectRequirement> {
public:
    ExpeditionUpgradableObjectRequirementViewModel(IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement);

    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void Dispose() override;

private:
    ICameraFocusable* SearchTarget() const override;
    const UpgradableObjectData* _object = nullptr;
};

}  // namespace Tundralis::Gameplay
