#include "hud/windows/CloudLoginWarningWindowViewModel.h"

#include <exception>
#include <memory>
#include <string>

#include "hud/windows/CloudLoginWarningWindow.h"
#include "hud/windows/CloudSaveSyncWindow.h"
#include "backend/cloudsave/ICloudAccountLinking.h"
#include "platform/core/Log.h"
#include "spine/root/Game.h"

namespace Tundralis::UI {

using Brask::UICore::UIModel;

// The warning closes first: closing it releases every window above it, so a
// sync window asked for before would go with it.
void CloudLoginWarningWindowViewModel::HandleLoginButtonClick() {
    HandleCloseButtonClick();
    LoginAsync(_uiModel, &_cloudSaveRunModel).Forget();
}

void CloudLoginWarningWindowViewModel::HandleCloseButtonClick() {
    if (UIModel* ui = _uiModel.Get())
        ui->HideWindow<CloudLoginWarningWindow>(Brask::UICore::HideInHierarchyStrategy::ActivateAllPreviousCut);
}

void CloudLoginWarningWindowViewModel::HideSyncWindow(const Engine::Ref<UIModel>& uiModel) {
    if (UIModel* ui = uiModel.Get()) ui->HideWindow<CloudSaveSyncWindow>();
}

Engine::Task<void> CloudLoginWarningWindowViewModel::LoginAsync(Engine::Ref<UIModel> uiModel,
                                                                ICloudAccountLinking* linking) {
    if (UIModel* ui = uiModel.Get()) ui->ShowWindow<CloudSaveSyncWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop);
    auto completed = std::make_shared<bool>(false);
    // Made before the await: no temporary of the awaited expression may hold a share of `completed`.
    Engine::Task<void> link = linking->LinkAccountAsync([uiModel, linking, completed](AccountLinkResult result) {
        *completed = true;
        HideSyncWindow(uiModel);
        if (result == AccountLinkResult::Failed) return;
        Game::Pause(false);
        linking->ProceedStatusUpdate(false);
    });
    try {
        co_await std::move(link);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Account linking failed: ") + e.what());
        if (!*completed) HideSyncWindow(uiModel);
    }
}

}  // namespace Tundralis::UI
