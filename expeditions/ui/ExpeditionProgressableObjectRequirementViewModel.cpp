#include "expeditions/ui/ExpeditionProgressableObjectRequirementViewModel.h"

#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "upgrades/IProgressableWorkshop.h"
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"
#include "world/camera/ICameraFocusable.h"

namespace Tundralis::Gameplay {

ExpeditionProgressableObjectRequirementViewModel::ExpeditionProgressableObjectRequirementViewModel(
    IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement)
    : ExpeditionRequirementViewModelBase(data, requirement) {
    if (models == nullptr || _expeditionRequirement == nullptr) return;
    _progressables = UI::FindHolderModel<ProgressablesModel>(*models);
    if (_progressables != nullptr) _progressableSettings = _progressables->Settings().Get(_expeditionRequirement->RequirementKey());
    _itemSource = UI::FindHolderModel<ItemSourceModel>(*models);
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

void ExpeditionProgressableObjectRequirementViewModel::HandleSearchButtonClick() {
    if (_itemSource == nullptr || _expeditionRequirement == nullptr || !GeneralRemoteSettings().GoToObjectOnFix()) return;
    auto* workshop = SceneObjectsRegistry::Get<IProgressableWorkshop>(static_cast<int>(_expeditionRequirement->RequirementKey()), true);
    _itemSource->FocusCameraOnObject(dynamic_cast<ICameraFocusable*>(workshop), nullptr);
}

void ExpeditionProgressableObjectRequirementViewModel::Dispose() {
    _progressables = nullptr;
    _itemSource = nullptr;
}

}  // namespace Tundralis::Gameplay
