#pragma once

#include <memory>

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

class IBattlePassViewModel;
class IBattlePassesCompactViewModel;

// The HUD's one button for both passes, as the HUD window binds it.
class IBattlePassesCompactView {
public:
    virtual ~IBattlePassesCompactView() = default;
    virtual void Init(std::shared_ptr<IBattlePassesCompactViewModel> compact,
                      std::shared_ptr<IBattlePassViewModel> battlePass, std::shared_ptr<IBattlePassViewModel> scavengePass,
                      Brask::Reactive::IReactivePropertyObserver& observer) = 0;
};

}  // namespace Tundralis::UI
