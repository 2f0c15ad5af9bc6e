/*
 * Declares the contract between a skip-time offer and its view: visibility flags and texts come as
 * reactive properties, the two gem offers bring price view models, and the advert has a click
 * handler.
 */
#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {
class PriceViewModel;
}

namespace Tundralis {

// What the skip view binds: the offer's buttons, texts and prices.
class ISkipTimeViewModel : public Brask::IDisposable {
public:
    ~ISkipTimeViewModel() override = default;

    // Handed out by reference, so the implementation must keep each property alive while a view
    // observes it.
    virtual Brask::Reactive::IReactiveProperty<bool>& IsVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& SkipForAdText() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& SkipForGemsText() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsAdLoadingVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsSkipForGemsVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsSkipForAdVisible() = 0;
    virtual UI::PriceViewModel& SkipForGemsPriceViewModel() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsSkipAllForGemsVisible() = 0;
    virtual UI::PriceViewModel& SkipAllForGemsPriceViewModel() = 0;
    virtual void HandleWatchAdButtonClick() = 0;
};

}  // namespace Tundralis
