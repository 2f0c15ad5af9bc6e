#pragma once

#include <functional>
#include <string>

#include "shop/ISpecialOffersProcessor.h"

namespace Tundralis {

class IGameplaySessionTasks;
class IStorePurchases;

// An offer of one non-consumable product: it may show while the product is
// not bought and the story has reached the offer's task (or has no latest
// reached task yet).
class SpecialOfferProcessor final : public ISpecialOffersProcessor {
public:
    struct Collaborators {
        const IStorePurchases* store = nullptr;
        const IGameplaySessionTasks* session = nullptr;
        // The absolute number of the task of that GUID (the settings model's); none: the offer waits.
        std::function<int(const std::string& taskGuid)> absoluteTaskNumber;
    };

    // `taskToShow`: the absolute task number from which the offer shows (read at each ask).
    SpecialOfferProcessor(SpecialOffer offer, StoreProductName product, std::function<int()> taskToShow,
                          Collaborators collaborators);

    SpecialOffer Offer() const override { return _offer; }
    StoreProductName Product() const override { return _product; }
    // Never without a store: the offer could not be bought.
    bool CanShow() const override;

private:
    SpecialOffer _offer;
    StoreProductName _product;
    std::function<int()> _taskToShow;
    Collaborators _c;
};

}  // namespace Tundralis
