#pragma once

#include <functional>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/buttons/IPriceViewModel.h"
#include "items/ItemId.h"

namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::UI {

// A price with its item's icon: the text starts as the price's default
// float text (a whole price without decimals) and turns to a whole number on
// each update; a click runs the buy action when there is one.
class PriceViewModel final : public IPriceViewModel {
public:
    // The icon of the price item's settings (none when the item has no settings).
    PriceViewModel(const SettingsModel* settingsModel, float price, ItemId priceItemType,
                   std::function<void()> tryBuyAction);
    // The icon already resolved by the caller.
    PriceViewModel(std::string priceIcon, float price, std::function<void()> tryBuyAction);

    Brask::Reactive::IReactiveProperty<std::string>& PriceText() override { return _priceText; }
    const std::string& PriceIcon() const override { return _priceIcon; }
    void UpdatePrice(int price);
    void HandleClick() override;
    // Drops the buy action: a click after disposal does nothing.
    void Dispose() override { _tryBuyAction = nullptr; }

private:
    Brask::Reactive::ReactiveProperty<std::string> _priceText;
    std::string _priceIcon;
    std::function<void()> _tryBuyAction;
};

}  // namespace Tundralis::UI
