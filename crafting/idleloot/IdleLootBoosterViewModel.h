#pragma once

#include <string>

#include "crafting/idleloot/IIdleLootBoosterViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

class IStoreBuyer;
class IdleLootModel;

// Buyable until a purchase goes through; a failed or cancelled one leaves it buyable.
class IdleLootBoosterViewModel final : public IIdleLootBoosterViewModel {
public:
    // Without a store the price is empty (the buy still asks the idle loot, which reports the failure).
    IdleLootBoosterViewModel(IdleLootModel& idleLoot, const IStoreBuyer* store);

    void OnBuyButtonClickHandler() override;
    Brask::Reactive::IReactiveProperty<bool>& IsActive() override { return _isActive; }
    const std::string& PriceText() const override { return _priceText; }
    void Dispose() override { _purchase.Reset(); }

private:
    IdleLootModel& _idleLoot;
    std::string _priceText;
    Brask::Reactive::ReactiveProperty<bool> _isActive;
    Engine::Subscription _purchase;
};

}  // namespace Tundralis
