#include "expeditions/ui/ExpeditionUpgradableObjectRequirementViewModel.h"

#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "upgrades/IUpgradableObject.h"
#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "world/camera/ICameraFocusable.h"

namespace Tundralis::Gameplay {

ExpeditionUpgradableObjectRequirementViewModel::ExpeditionUpgradableObjectRequirementViewModel(
    IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement)
    : ExpeditionRequirementViewModelBase(data, requirement) {
    if (models == nullptr || _expeditionRequirement == nullptr) return;
    if (auto* objects = UI::FindHolderModel<UpgradableObjectsModel>(*models))
        _object = objects->GetUpgradableObject(_expeditionRequirement->UpgradableId(), true);
    _itemSource = UI::FindHolderModel<ItemSourceModel>(*models);
}

std::string ExpeditionUpgradableObjectRequirementViewModel::RequirementName() const {
    return _object != nullptr ? _object->Name() : std::string();
}

std::string ExpeditionUpgradableObjectRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("{0}/1", IsRequirementMet() ? 1 : 0);
}

std::string ExpeditionUpgradableObjectRequirementViewModel::RequirementIcon() const {
    return _object != nullptr ? _object->Icon() : std::string();
}

bool ExpeditionUpgradableObjectRequirementViewModel::IsRequirementMet() const {
    return _object != nullptr && _object->IsMaxLevelReached();
}

void ExpeditionUpgradableObjectRequirementViewModel::HandleSearchButtonClick() {
    if (_itemSource == nullptr || _expeditionRequirement == nullptr || !GeneralRemoteSettings().GoToObjectOnFix()) return;
    auto* object = SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(_expeditionRequirement->UpgradableId()), true);
    _itemSource->FocusCameraOnObject(dynamic_cast<ICameraFocusable*>(object), nullptr);
}

void ExpeditionUpgradableObjectRequirementViewModel::Dispose() {
    _object = nullptr;
    _itemSource = nullptr;
}

}  // namespace Tundralis::Gameplay
