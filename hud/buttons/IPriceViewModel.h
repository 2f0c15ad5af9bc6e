#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// A price button as its view binds it: the price text, the price item's
// icon and the click.
class IPriceViewModel : public Brask::IDisposable {
public:
    virtual Brask::Reactive::IReactiveProperty<std::string>& PriceText() = 0;
    virtual const std::string& PriceIcon() const = 0;
    virtual void HandleClick() = 0;
};

}  // namespace Tundralis::UI
