/*
 * Looks up the object a task wants upgraded and hands it to the base class as the counter of
 * applied items.
 */
#include "tasks/view_models/UpgradeObjectTaskViewModel.h"

#include "sdk/notifications/IUpgradableObjectData.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::UI::Tasks {

UpgradeObjectTaskViewModel::UpgradeObjectTaskViewModel(Gameplay::Tasks::UpgradeObjectTask& task, IModelsHolder& models)
    : UpgradableObjectTypeTaskViewModel(task, models) {
    // Has to come before the update: while the provider is null, UpdateProgress returns without
    // touching the bar.
    BaseSetup(task, models);
    TryUpdateProgress();
}

void UpgradeObjectTaskViewModel::BaseSetup(Gameplay::Tasks::UpgradeObjectTask&, IModelsHolder& models) {
    _upgradableObjectsModel = Gameplay::Tasks::ModelsHolderExtensions::Find<IUpgradableObjectsModel>(&models);
    // The task has logged a missing object already.
    if (_upgradableObjectsModel != nullptr)
        _upgradableObject = _upgradableObjectsModel->GetUpgradableObject(_taskSettings.ObjectId(), true);
    // Gives null both for a missing object and for one that does not count applied items.
    _upgradableRequirementsDataProvider = dynamic_cast<IUpgradableRequirementsDataProvider*>(_upgradableObject);
}

bool UpgradeObjectTaskViewModel::ShouldShowProgressBar() const {
    // With target 5, an object at 4 gives 1 and shows the bar; at 3 it gives 2 and hides it.
    return _upgradableObject != nullptr && _taskSettings.Level() - _upgradableObject->Level() < 2;
}

}  // namespace Tundralis::UI::Tasks
