/*
 * Holds the texts of one offer's pop-up and runs its purchase. Title and price are taken once in
 * the constructor. A buy click starts one purchase at a time, and the store's answer closes the
 * pop-up or frees the button for another try.
 */
#include "shop/offers/SpecialOfferWindowViewModel.h"

#include <utility>

#include "crafting/idleloot/IStoreBuyer.h"
#include "shop/ISpecialOffersProcessor.h"

namespace Tundralis {

namespace {

const char* SpecialOfferWindowTitle(SpecialOffer offer) {
    switch (offer) {
        case SpecialOffer::NoAds: return "NO ADS";
        case SpecialOffer::ToolDamageBoost: return "TOOL DAMAGE BOOST";
    }
    return "";
}

}  // namespace

SpecialOfferWindowViewModel::SpecialOfferWindowViewModel(const ISpecialOffersProcessor& processor, IStoreBuyer* store,
                                                         std::function<void()> hideWindow)
    : _offer(processor.Offer()),
      _product(processor.Product()),
      _store(store),
      _hideWindow(std::move(hideWindow)),
      _title(SpecialOfferWindowTitle(_offer)),
      _price(store != nullptr ? store->GetPrice(_product) : std::string()) {}

SpecialOfferWindowViewModel::~SpecialOfferWindowViewModel() { Dispose(); }

void SpecialOfferWindowViewModel::HandleBuyButtonClick() {
    if (_store == nullptr || _buying) return;
    // Set before the call, so an answer given within BuyProduct can still clear it.
    _buying = true;
    std::weak_ptr<bool> alive = _alive;
    _store->BuyProduct(_product, [this, alive](bool success) {
        const auto live = alive.lock();
        // Checked before any member is touched, because the captured this may be gone by now.
        if (live == nullptr || !*live) return;
        _buying = false;
        // Comes last, as hiding the window may release this view model.
        if (success && _hideWindow) _hideWindow();
    });
}

void SpecialOfferWindowViewModel::HandleCloseButtonClick() {
    if (_hideWindow) _hideWindow();
}

void SpecialOfferWindowViewModel::Dispose() { *_alive = false; }

}  // namespace Tundralis
