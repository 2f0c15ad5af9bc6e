#pragma once

#include <memory>

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

class IBattlePassViewModel;
class IBattlePassesCompactViewModel;

// Makes the HUD's battle pass button view model over a state's models, and
// the one button for both passes (the battle pass model implements it).
class IBattlePassViewModelSource {
public:
    virtual ~IBattlePassViewModelSource() = default;
    // Null when the state lacks the clock.
    virtual std::shared_ptr<IBattlePassViewModel> CreateBattlePassViewModel(IModelsHolder& models) = 0;
    virtual std::shared_ptr<IBattlePassesCompactViewModel> CreateBattlePassesCompactViewModel(
        std::shared_ptr<IBattlePassViewModel> battlePass, std::shared_ptr<IBattlePassViewModel> scavengePass) = 0;
};

}  // namespace Tundralis::UI
