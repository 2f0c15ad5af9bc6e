#pragma once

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
    ComingSoonGoWindowViewModel(ICommunityPageOpener* pellumoModel, const GameAdsRemoteSettings* gameAds);

    bool IsGameAdsVisible() const override { return _isGameAdsVisible; }
    // Logged when the page cannot be opened.
    void HandleSupportButtonClick() override;

private:
    bool _isGameAdsVisible = false;
    ICommunityPageOpener* _pellumoModel;
};

}  // namespace Tundralis::UI
