#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// The double-idle-loot offer of the boosters window.
class IIdleLootBoosterViewModel : public Brask::IDisposable {
public:
    virtual void OnBuyButtonClickHandler() = 0;
    // True while the booster can be bought (not owned).
    virtual Brask::Reactive::IReactiveProperty<bool>& IsActive() = 0;
    // The store's price text when the window opened.
    virtual const std::string& PriceText() const = 0;
};

}  // namespace Tundralis
