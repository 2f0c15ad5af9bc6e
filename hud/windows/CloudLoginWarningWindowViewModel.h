#pragma once

#include "hud/windows/ICloudLoginWarningWindowViewModel.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {
class ICloudAccountLinking;
}

namespace Tundralis::UI {

// The login button links the account behind a sync window and, unless the
// linking failed, resumes and reloads the game; the request outlives this
// view model (the warning closes at once). A linking call that fails still
// hides the sync window, so the player is not left behind it.
class CloudLoginWarningWindowViewModel final : public ICloudLoginWarningWindowViewModel {
public:
    // The cloud save's windows open and close through the run model, which owns them.
    CloudLoginWarningWindowViewModel(Brask::UICore::UIModel* /*uiModel*/, ICloudAccountLinking& cloudSaveRunModel)
        : _cloudSaveRunModel(cloudSaveRunModel) {}

    void HandleLoginButtonClick() override;
    void HandleCloseButtonClick() override;

private:
    static Engine::Task<void> LoginAsync(ICloudAccountLinking* linking);

    ICloudAccountLinking& _cloudSaveRunModel;
};

}  // namespace Tundralis::UI
