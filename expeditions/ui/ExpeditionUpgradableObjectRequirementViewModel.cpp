/*
 * Shows whether one upgradable object has reached its maximum level. The constructor finds the
 * object's data in the model, and the name, icon and progress text all read from it, while the
 * camera search asks the scene registry for the live object under the same id.
 */
#include "expeditions/ui/ExpeditionUpgradableObjectRequirementViewModel.h"

#include "crafting/ICameraFocusable.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectsModel.h"

namespace Tundralis::Gameplay {

ExpeditionUpgradableObjectRequirementViewModel::ExpeditionUpgradableObjectRequirementViewModel(
    IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement)
    : ExpeditionSceneRequirementViewModel(models, data, requirement) {
    if (models == nullptr || _expeditionRequirement == nullptr) return;
    if (auto* objects = UI::FindHolderModel<UpgradableObjectsModel>(*models))
        _object = objects->GetUpgradableObject(_expeditionRequirement->UpgradableId(), true);
}

std::string ExpeditionUpgradableObjectRequirementViewModel::RequirementName() const {
    return _object != nullptr ? _object->Name() : std::string();
}

std::string ExpeditionUpgradableObjectRequirementViewModel::RequirementDescription() const {
    // There is no partial progress: any level below the maximum reads "0/1", and the maximum reads
    // "1/1".
    return Brask::TextFormat::Format("{0}/1", IsRequirementMet() ? 1 : 0);
}

std::string ExpeditionUpgradableObjectRequirementViewModel::RequirementIcon() const {
    return _object != nullptr ? _object->Icon() : std::string();
}

bool ExpeditionUpgradableObjectRequirementViewModel::IsRequirementMet() const {
    return _object != nullptr && _object->IsMaxLevelReached();
}

ICameraFocusable* ExpeditionUpgradableObjectRequirementViewModel::SearchTarget() const {
    auto* object = SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(_expeditionRequirement->UpgradableId()), true);
    // Casts sideways between two interfaces, so it gives null unless the scene object implements
    // both.
    return dynamic_cast<ICameraFocusable*>(object);
}

void ExpeditionUpgradableObjectRequirementViewModel::Dispose() {
    ExpeditionSceneRequirementViewModel::Dispose();
    // From here on the name and icon are empty and the requirement reads as not met.
    _object = nullptr;
}

}  // namespace Tundralis::Gameplay
