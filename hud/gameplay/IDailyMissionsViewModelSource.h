#pragma once

#include <memory>

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

class IDailyMissionsViewModel;

// Makes the HUD's daily missions button view model over a state's models
// (the daily missions model implements it).
class IDailyMissionsViewModelSource {
public:
    virtual ~IDailyMissionsViewModelSource() = default;
    // Null when the state lacks the clock.
    virtual std::shared_ptr<IDailyMissionsViewModel> CreateDailyMissionsViewModel(IModelsHolder& models) = 0;
};

}  // namespace Tundralis::UI
