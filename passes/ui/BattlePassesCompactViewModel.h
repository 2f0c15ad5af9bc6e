#pragma once

#include <memory>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/gameplay/IBattlePassesCompactViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis::UI {

class IBattlePassViewModel;

// The HUD's one button for both passes: folded at first; its mark follows
// the two pass buttons' marks.
class BattlePassesCompactViewModel final : public IBattlePassesCompactViewModel {
public:
    // Either may be null (its mark then counts as none).
    BattlePassesCompactViewModel(std::shared_ptr<IBattlePassViewModel> battlePass,
                                 std::shared_ptr<IBattlePassViewModel> scavengePass);
    ~BattlePassesCompactViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>& IsExpanded() override { return _isExpanded; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() override { return _isClaimAvailable; }
    void HandleButtonClick() override;
    void Dispose() override;

private:
    void Refresh();

    std::shared_ptr<IBattlePassViewModel> _battlePass;
    std::shared_ptr<IBattlePassViewModel> _scavengePass;
    Brask::Reactive::ReactiveProperty<bool> _isExpanded;
    Brask::Reactive::ReactiveProperty<bool> _isClaimAvailable;
    Engine::Subscription _battlePassSubscription;
    Engine::Subscription _scavengePassSubscription;
};

}  // namespace Tundralis::UI
