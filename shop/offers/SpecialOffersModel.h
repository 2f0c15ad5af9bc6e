#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hud/gameplay/ISpecialOffers.h"
#include "platform/core/Event.h"
#include "shop/ISpecialOffersProcessor.h"
#include "shop/offers/SpecialOffersModelData.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

// The gameplay state's special offers (the no-ads and the tool-damage offer):
// whether each may show, and opening its window once it may. The offers
// shown once are saved, so an offer meant for the first time only stays
// away afterwards.
class SpecialOffersModel final : public ModelBase, public ISpecialOffers {
public:
    // Opens the offer's window; answers whether the window is shown or queued.
    using ShowWindow = std::function<bool(ISpecialOffersProcessor& processor, SpecialOffer offer)>;

    SpecialOffersModel(std::vector<std::unique_ptr<ISpecialOffersProcessor>> processors, ShowWindow showWindow);

    // False for an offer without processor.
    bool CanShowInUI(SpecialOffer offer, bool onlyFirstTime) const override;
    // Records the offer shown and raises OfferShown only when its window opened.
    bool TryShowSpecialOfferUI(SpecialOffer offer) override;
    Engine::Event<SpecialOffer>& OfferShown() override { return _offerShown; }

    ISpecialOffersProcessor* Processor(SpecialOffer offer) const;
    ModelDataBase& SaveableData() override { return _data; }

private:
    std::vector<std::unique_ptr<ISpecialOffersProcessor>> _processors;
    ShowWindow _showWindow;
    SpecialOffersModelData _data;
    Engine::Event<SpecialOffer> _offerShown;
};

}  // namespace Tundralis
