#pragma once

#include <functional>
#include <memory>
#include <string>

#include "crafting/StoreProductName.h"
#include "shop/offers/ISpecialOfferWindowViewModel.h"

namespace Tundralis {

class IStoreBuyer;
class ISpecialOffersProcessor;

// The pop-up of one offer. It keeps the offer and its product, not the
// processor: the window may outlive the gameplay state that opened it.
class SpecialOfferWindowViewModel final : public ISpecialOfferWindowViewModel {
public:
    // hideWindow takes the pop-up down (a close, a purchase that went through).
    SpecialOfferWindowViewModel(const ISpecialOffersProcessor& processor, IStoreBuyer* store,
                                std::function<void()> hideWindow);
    ~SpecialOfferWindowViewModel() override;

    SpecialOffer Offer() const override { return _offer; }
    const std::string& TitleText() const override { return _title; }
    // The store's price as the window opened; "" without a store.
    const std::string& PriceText() const override { return _price; }
    // Buys the product; the pop-up closes once the purchase went through.
    // Nothing while a purchase is under way.
    void HandleBuyButtonClick() override;
    void HandleCloseButtonClick() override;
    void Dispose() override;

private:
    SpecialOffer _offer;
    StoreProductName _product;
    IStoreBuyer* _store;
    std::function<void()> _hideWindow;
    std::string _title;
    std::string _price;
    bool _buying = false;
    // The store answers after the pop-up may be gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tundralis
