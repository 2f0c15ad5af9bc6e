/*
 * Sells one pack through the store and hands out its items when the store reports success. The
 * answer is handled in two stages: the grant and the purchase record use values copied before the
 * call, so they need no living offer, while the flights and the owner's callback run only if the
 * offer still exists and was not disposed.
 */
#include "hud/offers/ResourcesPackViewModel.h"

#include <utility>

#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "hud/IUpgradableResourcePacks.h"
#include "items/IInventory.h"

namespace Tundralis::UI {

ResourcesPackViewModel::ResourcesPackViewModel(Tundralis::UpgradableObjectId id, ResourcesPack pack,
                                               Collaborators collaborators)
    : _id(id), _pack(std::move(pack)), _c(std::move(collaborators)) {
    // Read once; without a store or a known product the price text stays empty.
    if (_c.store != nullptr && _pack.Product() != StoreProductName::None) _price = _c.store->GetPrice(_pack.Product());
}

ResourcesPackViewModel::~ResourcesPackViewModel() { Dispose(); }

void ResourcesPackViewModel::HandleBuyButtonClick(glm::vec3 buttonPosition) {
    if (!*_alive || _buying || _c.store == nullptr || _pack.Product() == StoreProductName::None) return;
    // Set before the store is called, so an answer given inside BuyProduct finds the flag set and
    // can clear it.
    _buying = true;
    std::weak_ptr<bool> alive = _alive;
    // The owner may drop this offer while the store answers (it rebuilds it on the purchase).
    std::weak_ptr<ResourcesPackViewModel> self = weak_from_this();
    const std::vector<ItemTypeAmountPair> items = _pack.Items();
    const Tundralis::UpgradableObjectId id = _id;
    // Taken as plain pointers, since _c may be gone when the answer comes; the inventory and the
    // packs must outlive a pending purchase.
    IInventory* inventory = _c.inventory;
    IUpgradableResourcePacks* packs = _c.packs;
    _c.store->BuyProduct(_pack.Product(), [alive, self, items, id, inventory, packs, buttonPosition](bool success) {
        // The pack belongs to the purchase, offer or not.
        if (success) {
            if (inventory != nullptr)
                for (const ItemTypeAmountPair& item : items) inventory->Add(item.Id(), item.Amount(), Source);
            if (packs != nullptr) packs->RecordUpgradableResourcePackPurchase(id);
        }
        const auto live = alive.lock();
        const std::shared_ptr<ResourcesPackViewModel> offer = self.lock();
        if (live == nullptr || !*live || offer == nullptr) return;
        // Cleared on failure too, so the player can try again.
        offer->_buying = false;
        if (!success) return;
        if (offer->_c.flights != nullptr)
            for (const ItemTypeAmountPair& item : items)
                offer->_c.flights->StartFlightToItemsPanel(item.Id(), item.Amount(), buttonPosition, MaxFlyingIcons);
        // Comes last because the owner may drop the offer here; the local shared pointer keeps it
        // alive until the callback ends.
        if (offer->_c.purchased) offer->_c.purchased(id);
    });
}

void ResourcesPackViewModel::Dispose() { *_alive = false; }

}  // namespace Tundralis::UI
