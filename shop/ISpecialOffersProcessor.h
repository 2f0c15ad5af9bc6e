#pragma once

#include "crafting/StoreProductName.h"
#include "hud/gameplay/SpecialOffer.h"

namespace Tundralis {

// One special offer's rules: whether it may show now and what it sells. The
// special offers model asks it; the offer window buys its product.
class ISpecialOffersProcessor {
public:
    virtual ~ISpecialOffersProcessor() = default;
    virtual SpecialOffer Offer() const = 0;
    virtual StoreProductName Product() const = 0;
    // The offer's own rule (product not bought yet, story far enough).
    virtual bool CanShow() const = 0;
};

}  // namespace Tundralis
