#pragma once

#include "tasks/kinds/UpgradeObjectTask.h"
#include "tasks/kinds/UpgradeObjectTaskSettings.h"
#include "tasks/view_models/UpgradableObjectTypeTaskViewModel.h"

namespace Tundralis {
class IUpgradableObjectData;
class IUpgradableObjectsModel;
}  // namespace Tundralis

namespace Tundralis::UI::Tasks {

// An upgradable object's items: one level below the target the bar counts the
// items it holds in full; further below it is hidden.
class UpgradeObjectTaskViewModel final
    : public UpgradableObjectTypeTaskViewModel<Gameplay::Tasks::UpgradeObjectTask,
                                               Gameplay::Tasks::UpgradeObjectTaskSettings> {
public:
    UpgradeObjectTaskViewModel(Gameplay::Tasks::UpgradeObjectTask& task, IModelsHolder& models);

protected:
    bool ShouldShowProgressBar() const override;
    void BaseSetup(Gameplay::Tasks::UpgradeObjectTask& task, IModelsHolder& models) override;

private:
    IUpgradableObjectsModel* _upgradableObjectsModel = nullptr;
    IUpgradableObjectData* _upgradableObject = nullptr;
};

}  // namespace Tundralis::UI::Tasks
