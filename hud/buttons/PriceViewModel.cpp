/*
 * Holds what a price button shows and the action its click runs. Both constructors end in the one
 * that takes a ready icon; after that only the text changes, through UpdatePrice.
 */
#include "hud/buttons/PriceViewModel.h"

#include <utility>

#include "framework/TextFormat.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::UI {

namespace {

// Missing settings, a missing catalogue or an unknown item each lead to an empty icon name, which
// PriceView takes as a sign to leave its image alone.
std::string PriceViewModelIcon(const SettingsModel* settingsModel, ItemId item) {
    const auto* items = settingsModel != nullptr ? settingsModel->Local().Items<ItemsSettings>() : nullptr;
    const ItemSettings* settings = items != nullptr ? items->Get(item, true) : nullptr;
    return settings != nullptr ? settings->Icon() : std::string();
}

}  // namespace

PriceViewModel::PriceViewModel(const SettingsModel* settingsModel, float price, ItemId priceItemType,
                               std::function<void()> tryBuyAction)
    : PriceViewModel(PriceViewModelIcon(settingsModel, priceItemType), price, std::move(tryBuyAction)) {}

PriceViewModel::PriceViewModel(std::string priceIcon, float price, std::function<void()> tryBuyAction)
    : _priceText(Brask::TextFormat::FormatSingle(price)),
      _priceIcon(std::move(priceIcon)),
      _tryBuyAction(std::move(tryBuyAction)) {}

// An update to 250 publishes "250", without the float formatting used for the starting price.
void PriceViewModel::UpdatePrice(int price) { _priceText.SetValue(std::to_string(price)); }

void PriceViewModel::HandleClick() {
    // Calling an empty std::function would throw, and Dispose leaves this one empty.
    if (_tryBuyAction) _tryBuyAction();
}

}  // namespace Tundralis::UI
