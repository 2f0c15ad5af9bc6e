/*
 * Decides once, at construction, whether the promotion block shows, and sends the support click to
 * the community page opener. The flag is a stored copy, so a later change of the remote settings
 * does not reach an existing view model.
 */
#include "hud/windows/ComingSoonGoWindowViewModel.h"

#include <utility>

#include "platform/core/Log.h"
#include "sdk/ads/IGameAdButtonViewModel.h"
#include "sdk/ICommunityPageOpener.h"
#include "spine/settings/remote/GameAdsRemoteSettings.h"

namespace Tundralis::UI {

// gameAds is read here and not kept, while pellumoModel is kept as a plain pointer and must
// outlive this object.
ComingSoonGoWindowViewModel::ComingSoonGoWindowViewModel(ICommunityPageOpener* pellumoModel,
                                                         const GameAdsRemoteSettings* gameAds,
                                                         std::shared_ptr<IGameAdButtonViewModel> gameAdButton)
    : _isGameAdsVisible(gameAds != nullptr && gameAds->IsGameAdsInComingSoonEnabled()),
      _gameAdButton(std::move(gameAdButton)),
      _pellumoModel(pellumoModel) {}

void ComingSoonGoWindowViewModel::HandleSupportButtonClick() {
    if (_pellumoModel != nullptr) _pellumoModel->ShowDiscordPage();
    else Engine::Log::Warning("[ComingSoonGoWindowViewModel] The community page cannot be opened: it is not built yet");
}

}  // namespace Tundralis::UI
