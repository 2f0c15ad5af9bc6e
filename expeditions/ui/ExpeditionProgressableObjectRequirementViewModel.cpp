#include "expeditions/ui/ExpeditionProgressableObjectRequirementViewModel.h"

#include "crafting/ICameraFocusable.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/IProgressableWorkshop.h"
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"

namespace Tundralis::Gameplay {

ExpeditionProgressableObjectRequirementViewModel::ExpeditionProgressableObjectRequirementViewModel(
    IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement)
    : ExpeditionSceneRequirementViewModel(models, data, requirement) {
    if (models == nullptr || _expeditionRequirement == nullptr) return;
    _progressables = UI::FindHolderModel<ProgressablesModel>(*models);
    if (_progressables != nullptr) _progressableSettings = _progressables->Settings().Get(_expeditionRequirement->RequirementKey());
}

std::string ExpeditionProgressableObjectRequirementViewModel::RequirementName() const {
    return _progressableSettings != nullptr ? _progressableSettings->Title() : std::string();
}

std::string ExpeditionProgressableObjectRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("lvl {0}", _expeditionRequirement != nullptr ? _expeditionRequirement->Value() : 0);
}

std::string ExpeditionProgressableObjectRequirementViewModel::RequirementIcon() const {
    return _progressableSettings != nullptr ? _progressableSettings->Icon() : std::string();
}

bool ExpeditionProgressableObjectRequirementViewModel::IsRequirementMet() const {
    return _progressables != nullptr && _expeditionRequirement != nullptr &&
           _progressables->GetCurrentLevel(_expeditionRequirement->RequirementKey()) >= _expeditionRequirement->Value();
}

ICameraFocusable* ExpeditionProgressableObjectRequirementViewModel::SearchTarget() const {
    auto* workshop = SceneObjectsRegistry::Get<IProgressableWorkshop>(static_cast<int>(_expeditionRequirement->RequirementKey()), true);
    return dynamic_cast<ICameraFocusable*>(workshop);
}

void ExpeditionProgressableObjectRequirementViewModel::Dispose() {
    ExpeditionSceneRequirementViewModel::Dispose();
    _progressables = nullptr;
}

}  // namespace Tundralis::Gameplay
