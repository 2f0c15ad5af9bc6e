#pragma once

#include "hud/gameplay/SpecialOffer.h"
#include "platform/core/Event.h"

namespace Tundralis {

// What the HUD uses of the special offers (SpecialOffersModel implements it).
class ISpecialOffers {
public:
    virtual ~ISpecialOffers() = default;
    // Whether the offer's button or pop-up may show now; with onlyFirstTime an offer shown before may not.
    virtual bool CanShowInUI(SpecialOffer offer, bool onlyFirstTime) const = 0;
    // Opens the offer's window when it can show; answers whether it could.
    virtual bool TryShowSpecialOfferUI(SpecialOffer offer) = 0;
    // Each time an offer's window is shown.
    virtual Engine::Event<SpecialOffer>& OfferShown() = 0;
};

}  // namespace Tundralis
