#pragma once

#include <memory>

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

class IBattlePassViewModel;

// Makes the HUD's scavenge pass button view model over a state's models (the
// scavenge pass model implements it).
class IScavengePassViewModelSource {
public:
    virtual ~IScavengePassViewModelSource() = default;
    // Null when the state lacks the clock.
    virtual std::shared_ptr<IBattlePassViewModel> CreateScavengePassViewModel(IModelsHolder& models) = 0;
};

}  // namespace Tundralis::UI
