/*
 * Drives the offer from the idle-loot model: the purchased flag sets the starting state, a click
 * asks for the purchase, and the answer comes back through the attempt event, not from the click
 * itself.
 */
#include "crafting/idleloot/IdleLootBoosterViewModel.h"

#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IdleLootModel.h"

namespace Tundralis {

IdleLootBoosterViewModel::IdleLootBoosterViewModel(IdleLootModel& idleLoot, const IStoreBuyer* store)
    : _idleLoot(idleLoot) {
    if (store != nullptr) _priceText = store->GetPrice(StoreProductName::DoubleIdleLoot);
    const bool owned = idleLoot.IsMultiplierPurchased();
    _isActive.SetValue(!owned);
    // An owned multiplier needs no subscription, as nothing can change any more.
    if (owned) return;
    _purchase = Engine::Subscription(idleLoot.MultiplierPurchaseAttempted, [this](bool success) {
        // A failed attempt keeps the subscription, so a later retry is still heard.
        if (!success) return;
        _isActive.SetValue(false);
        _purchase.Reset();
    });
}

void IdleLootBoosterViewModel::OnBuyButtonClickHandler() { _idleLoot.TryPurchaseMultiplier(); }

}  // namespace Tundralis
