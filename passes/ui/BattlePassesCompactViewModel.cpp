/*
 * Merges the claim marks of two pass buttons into one and holds the folded state of the shared
 * button. Both subscriptions lead to Refresh, which recomputes the mark from the two current
 * values, so it does not matter which pass changed.
 */
#include "passes/ui/BattlePassesCompactViewModel.h"

#include <utility>

#include "hud/gameplay/IBattlePassViewModel.h"

namespace Tundralis::UI {

BattlePassesCompactViewModel::BattlePassesCompactViewModel(std::shared_ptr<IBattlePassViewModel> battlePass,
                                                           std::shared_ptr<IBattlePassViewModel> scavengePass)
    : _battlePass(std::move(battlePass)), _scavengePass(std::move(scavengePass)) {
    if (_battlePass != nullptr)
        _battlePassSubscription = Engine::Subscription(_battlePass->IsClaimAvailable().Changed, [this] { Refresh(); });
    if (_scavengePass != nullptr)
        _scavengePassSubscription = Engine::Subscription(_scavengePass->IsClaimAvailable().Changed, [this] { Refresh(); });
    // The subscriptions report later changes only, so the starting mark is computed here.
    Refresh();
}

BattlePassesCompactViewModel::~BattlePassesCompactViewModel() { Dispose(); }

void BattlePassesCompactViewModel::Dispose() {
    // The callbacks capture this, so they must be dropped before the object goes; the destructor
    // relies on this too.
    _battlePassSubscription = Engine::Subscription();
    _scavengePassSubscription = Engine::Subscription();
}

void BattlePassesCompactViewModel::HandleButtonClick() { _isExpanded.SetValue(!_isExpanded.Value()); }

void BattlePassesCompactViewModel::Refresh() {
    _isClaimAvailable.SetValue((_battlePass != nullptr && _battlePass->IsClaimAvailable().Value()) ||
                               (_scavengePass != nullptr && _scavengePass->IsClaimAvailable().Value()));
}

}  // namespace Tundralis::UI
