/*
 * Shows and checks a line that asks for a base object to be fully upgraded. The constructor looks
 * up the object's data by the requirement's id and keeps the pointer, and completion asks that
 * data directly, so upgrades made later are seen without another lookup. There is no level in the
 * requirement to compare with and hence no text.
 */
#include "tasks/expedition_tasks/ExpeditionUpgradableObjectTaskRequirement.h"

#include "sdk/notifications/IUpgradableObjectData.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "sdk/notifications/IUpgradableObjectsSettings.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::Gameplay::Tasks {

ExpeditionUpgradableObjectTaskRequirement::ExpeditionUpgradableObjectTaskRequirement(
    IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement, const RequirementOwner&)
    : ExpeditionItemTaskRequirement(models, requirement) {
    const auto* object = ObjectRequirement();
    auto* objects = ModelsHolderExtensions::Find<IUpgradableObjectsModel>(models);
    // An unknown id is logged by the model.
    if (object == nullptr) return;
    if (objects != nullptr) _upgradableObjectData = objects->GetUpgradableObject(object->UpgradableId(), false);
    const auto* settings = ModelsHolderExtensions::Find<SettingsModel>(models);
    const auto* display = settings != nullptr ? settings->Local().UpgradableObjects<IUpgradableObjectsSettings>() : nullptr;
    // The icon is set only when both the object's data and the display settings were found;
    // otherwise it stays as the base class left it.
    if (_upgradableObjectData != nullptr && display != nullptr) _icon = display->Icon(object->UpgradableId());
}

const Expeditions::IExpeditionUpgradableObjectRequirement* ExpeditionUpgradableObjectTaskRequirement::ObjectRequirement()
    const {
    return RequirementAs<Expeditions::IExpeditionUpgradableObjectRequirement>();
}

std::string ExpeditionUpgradableObjectTaskRequirement::Description() const { return {}; }

bool ExpeditionUpgradableObjectTaskRequirement::CheckCompletion() const {
    // Without data, whether from a requirement of another kind, a missing model or an object not
    // found, the line stays unmet.
    return _upgradableObjectData != nullptr && _upgradableObjectData->IsMaxLevelReached();
}

void ExpeditionUpgradableObjectTaskRequirement::Dispose() {
    ExpeditionItemTaskRequirement::Dispose();
    // Only the pointer is dropped, as the line does not own the data; completion is false
    // afterwards.
    _upgradableObjectData = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
