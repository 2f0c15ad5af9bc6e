#pragma once

#include <memory>

#include "hud/windows/IComingSoonGoWindowViewModel.h"

namespace Tundralis {
class GameAdsRemoteSettings;
class ICommunityPageOpener;
}  // namespace Tundralis

namespace Tundralis::UI {

// The sign's support button opens the community page; the cross-promotion
// block shows when the remote coming-soon switch is on (off without remote settings).
class ComingSoonGoWindowViewModel final : public IComingSoonGoWindowViewModel {
public:
    ComingSoonGoWindowViewModel(ICommunityPageOpener* pellumoModel, const GameAdsRemoteSettings* gameAds,
                                std::shared_ptr<IGameAdButtonViewModel> gameAdButton = nullptr);

    std::shared_ptr<IGameAdButtonViewModel> GameAdButtonViewModel() const override { return _gameAdButton; }

    bool IsGameAdsVisible() const override { return _isGameAdsVisible; }
    // Logged when the page cannot be opened.
    void HandleSupportButtonClick() override;

private:
    bool _isGameAdsVisible = false;
    std::shared_ptr<IGameAdButtonViewModel> _gameAdButton;
    ICommunityPageOpener* _pellumoModel;
};

}  // namespace Tundralis::UI
