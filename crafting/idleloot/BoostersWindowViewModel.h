#pragma once

#include <functional>
#include <memory>

#include "crafting/idleloot/IBoostersWindowViewModel.h"

namespace Tundralis {

class IStoreBuyer;
class IdleLootModel;

// The boosters screen over the idle loot and the store; one offer, the double idle loot.
class BoostersWindowViewModel final : public IBoostersWindowViewModel {
public:
    // hideWindow hides the boosters window (the back tap).
    BoostersWindowViewModel(IdleLootModel& idleLoot, const IStoreBuyer* store, std::function<void()> hideWindow);

    void HandleBackButtonClick() override;
    const std::shared_ptr<IIdleLootBoosterViewModel>& IdleLootBoosterViewModel() const override { return _idleLootBooster; }
    // Also the booster's (its view disposes it too when released; a second call does nothing).
    void Dispose() override;

private:
    std::function<void()> _hideWindow;
    std::shared_ptr<IIdleLootBoosterViewModel> _idleLootBooster;
};

}  // namespace Tundralis
