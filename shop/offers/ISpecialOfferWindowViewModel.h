#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "hud/gameplay/SpecialOffer.h"

namespace Tundralis {

// The special offer's pop-up: what it sells at what price, buying and closing.
class ISpecialOfferWindowViewModel : public Brask::IDisposable {
public:
    virtual SpecialOffer Offer() const = 0;
    virtual const std::string& TitleText() const = 0;
    virtual const std::string& PriceText() const = 0;
    virtual void HandleBuyButtonClick() = 0;
    virtual void HandleCloseButtonClick() = 0;
};

}  // namespace Tundralis
