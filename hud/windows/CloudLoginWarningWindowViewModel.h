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
    CloudLoginWarningWindowViewModel(Brask::UICore::UIModel* uiModel, ICloudAccountLinking& cloudSaveRunModel)
        : _uiModel(uiModel), _cloudSaveRunModel(cloudSaveRunModel) {}

    void HandleLoginButtonClick() override;
    void HandleCloseButtonClick() override;

private:
    static Engine::Task<void> LoginAsync(Engine::Ref<Brask::UICore::UIModel> uiModel, ICloudAccountLinking* linking);
    static void HideSyncWindow(const Engine::Ref<Brask::UICore::UIModel>& uiModel);

    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    ICloudAccountLinking& _cloudSaveRunModel;
};

}  // namespace Tundralis::UI
