#pragma once

#include <memory>

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

class IBattlePassViewModel;

// A pass's HUD button view, as the HUD window binds it.
class IBattlePassView {
public:
    virtual ~IBattlePassView() = default;
    virtual void Init(std::shared_ptr<IBattlePassViewModel> viewModel,
                      Brask::Reactive::IReactivePropertyObserver& observer) = 0;
};

}  // namespace Tundralis::UI
