#pragma once

#include <memory>

#include "hud/traders/ITraderWindowViewModel.h"

namespace Tundralis {
class IStatViewModel;
}

namespace Tundralis::UI {

// The base-level upgrades trader's window adds the current base level.
class IBaseLevelUpgradesTraderWindowViewModel : public ITraderWindowViewModel {
public:
    virtual std::shared_ptr<IStatViewModel> StatViewModel() const = 0;
};

}  // namespace Tundralis::UI
