/*
 * Finds the processor of an offer, asks it whether the offer may show, and opens the window
 * through the callback given at construction. Offers shown are recorded in the saved data, which
 * CanShowInUI consults for first-time offers.
 */
#include "shop/offers/SpecialOffersModel.h"

#include <utility>

namespace Tundralis {

SpecialOffersModel::SpecialOffersModel(std::vector<std::unique_ptr<ISpecialOffersProcessor>> processors,
                                       ShowWindow showWindow)
    : _processors(std::move(processors)), _showWindow(std::move(showWindow)) {}

ISpecialOffersProcessor* SpecialOffersModel::Processor(SpecialOffer offer) const {
    // The first match wins if two processors carry the same offer.
    for (const auto& processor : _processors)
        if (processor != nullptr && processor->Offer() == offer) return processor.get();
    return nullptr;
}

bool SpecialOffersModel::CanShowInUI(SpecialOffer offer, bool onlyFirstTime) const {
    const ISpecialOffersProcessor* processor = Processor(offer);
    if (processor == nullptr) return false;
    if (onlyFirstTime && _data.WasShown(offer)) return false;
    return processor->CanShow();
}

bool SpecialOffersModel::TryShowSpecialOfferUI(SpecialOffer offer) {
    ISpecialOffersProcessor* processor = Processor(offer);
    if (processor == nullptr || !processor->CanShow() || !_showWindow) return false;
    if (!_showWindow(*processor, offer)) return false;
    // MarkShown is true only for a new entry, so showing an offer again writes no save but still
    // raises the event.
    if (_data.MarkShown(offer)) _data.SaveNow();
    _offerShown.Raise(offer);
    return true;
}

}  // namespace Tundralis
