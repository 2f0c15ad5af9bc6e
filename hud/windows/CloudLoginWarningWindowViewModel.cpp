#include "hud/windows/CloudLoginWarningWindowViewModel.h"

#include <exception>
#include <memory>
#include <string>

#include "hud/windows/ICloudAccountLinking.h"
#include "platform/core/Log.h"
#include "spine/root/Game.h"

namespace Tundralis::UI {

// The warning closes first: closing it releases every window above it, so a
// sync window asked for before would go with it.
void CloudLoginWarningWindowViewModel::HandleLoginButtonClick() {
    HandleCloseButtonClick();
    LoginAsync(&_cloudSaveRunModel).Forget();
}

void CloudLoginWarningWindowViewModel::HandleCloseButtonClick() { _cloudSaveRunModel.HideLoginWarningWindow(); }

Engine::Task<void> CloudLoginWarningWindowViewModel::LoginAsync(ICloudAccountLinking* linking) {
    linking->ShowSyncWindow();
    auto completed = std::make_shared<bool>(false);
    // Made before the await: no temporary of the awaited expression may hold a share of `completed`.
    Engine::Task<void> link = linking->LinkAccountAsync([linking, completed](AccountLinkResult result) {
        *completed = true;
        linking->HideSyncWindow();
        if (result == AccountLinkResult::Failed) return;
        Game::Pause(false);
        linking->ProceedStatusUpdate(false);
    });
    try {
        co_await std::move(link);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Account linking failed: ") + e.what());
        if (!*completed) linking->HideSyncWindow();
    }
}

}  // namespace Tundralis::UI
