#pragma once

#include <functional>
#include <utility>

#include "hud/IItemsForAd.h"

namespace Tundralis {
class IModelsHolder;
class ShopRemoteSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

class ItemsForAdSettings;
class ItemsForGemsSettings;

// The shop's single-item offers read from the remote shop section of the
// holder's settings model at each call (the section follows the remote
// configuration). Without settings or a remote section nothing is offered.
class ShopItemOffers : public IItemsForAd {
public:
    using ShopSection = std::function<const ShopRemoteSettings*()>;

    explicit ShopItemOffers(IModelsHolder& models);
    // Over a given section (null: nothing offered).
    explicit ShopItemOffers(ShopSection shop) : _shop(std::move(shop)) {}

    int GetAmount(ItemId item) const override;
    bool CheckIfGivenForGemsOrAds(ItemId item) const override;

    // The two tables of a shop section (parsed once per section).
    static const ItemsForAdSettings& ItemsGivenForAd(const ShopRemoteSettings& shop);
    static const ItemsForGemsSettings& ItemsGivenForGems(const ShopRemoteSettings& shop);

private:
    const ShopRemoteSettings* Shop() const { return _shop ? _shop() : nullptr; }

    ShopSection _shop;
};

}  // namespace Tundralis::UI
