#pragma once

#include <string>

#include "expeditions/goals/ExpeditionProgressableObjectRequirement.h"
#include "expeditions/ui/ExpeditionRequirementViewModelBase.h"

namespace Tundralis {
class IModelsHolder;
class ItemSourceModel;
class ProgressableSettings;
class ProgressablesModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The line asking for a progressable of some level: "lvl {0}"; its search points the camera at the progressable's
// workshop.
class ExpeditionProgressableObjectRequirementViewModel final : public ExpeditionRequirementViewModelBase<ExpeditionProgressableObjectRequirement> {
public:
    ExpeditionProgressableObjectRequirementViewModel(IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement);

    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void HandleSearchButtonClick() override;
    void Dispose() override;

private:
    const ProgressablesModel* _progressables = nullptr;
    const ProgressableSettings* _progressableSettings = nullptr;
    ItemSourceModel* _itemSource = nullptr;
};

}  // namespace Tundralis::Gameplay
