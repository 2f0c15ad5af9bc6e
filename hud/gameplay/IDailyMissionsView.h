#pragma once

#include <memory>

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

class IDailyMissionsViewModel;

// The HUD's daily missions button view, as the HUD window binds it.
class IDailyMissionsView {
public:
    virtual ~IDailyMissionsView() = default;
    virtual void Init(std::shared_ptr<IDailyMissionsViewModel> viewModel,
                      Brask::Reactive::IReactivePropertyObserver& observer) = 0;
};

}  // namespace Tundralis::UI
