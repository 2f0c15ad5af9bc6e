#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/offers/IResourcesPackViewModel.h"
#include "hud/offers/ResourcesPack.h"

namespace Tundralis {
class IInventory;
class IItemsPanelFlights;
class IStoreBuyer;
class IUpgradableResourcePacks;
}  // namespace Tundralis

namespace Tundralis::UI {

// Sells one pack for one upgradable object. A purchase that went through adds
// the pack's items ("ResourcesPack") and counts the pack with the store even
// when the answer comes after the offer went (the store's count is what keeps
// the pack from being offered again); while the offer stands it also flies the
// items to the bar and tells its owner. Made through std::make_shared.
class ResourcesPackViewModel final : public IResourcesPackViewModel,
                                     public std::enable_shared_from_this<ResourcesPackViewModel> {
public:
    static constexpr const char* Source = "ResourcesPack";
    static constexpr int MaxFlyingIcons = 10;

    struct Collaborators {
        IStoreBuyer* store = nullptr;
        IUpgradableResourcePacks* packs = nullptr;
        IInventory* inventory = nullptr;
        IItemsPanelFlights* flights = nullptr;
        // After a purchase was counted, with the object.
        std::function<void(Tundralis::UpgradableObjectId)> purchased;
    };

    ResourcesPackViewModel(Tundralis::UpgradableObjectId id, ResourcesPack pack, Collaborators collaborators);
    ~ResourcesPackViewModel() override;

    Tundralis::UpgradableObjectId UpgradableObjectId() const override { return _id; }
    const std::vector<ItemTypeAmountPair>& Items() const override { return _pack.Items(); }
    const std::string& PriceText() const override { return _price; }
    bool IsBuying() const override { return _buying; }
    // Nothing while a purchase is under way, after disposal, or for a pack the store does not sell.
    void HandleBuyButtonClick(glm::vec3 buttonPosition) override;
    void Dispose() override;

private:
    Tundralis::UpgradableObjectId _id;
    ResourcesPack _pack;
    Collaborators _c;
    std::string _price;
    bool _buying = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tundralis::UI
