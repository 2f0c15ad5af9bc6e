/*
 * Builds the list of equipment products once and runs their purchases. The constructor joins
 * store, item settings and recipe data into rows; after that Refresh updates just the owned flags,
 * so row indexes stay stable. A buy click goes to the store, whose answer grants the bonus items,
 * starts the flights and raises the change event. The shared alive flag tells a late answer
 * whether the view model may still be touched.
 */
#include "shop/equipment/SpecialEquipmentsWindowViewModel.h"

#include <utility>

#include "crafting/CraftSettings.h"
#include "crafting/ItemCraftSettings.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/views/IResourcesFlightDestination.h"
#include "items/IInventory.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "shop/StoreModel.h"
#include "shop/StoreProductsHelper.h"

namespace Tundralis {

SpecialEquipmentsWindowViewModel::SpecialEquipmentsWindowViewModel(Collaborators collaborators)
    : _c(std::move(collaborators)) {
    // The cast gives null for a missing destination as well as for one that is no component; in
    // both cases the flag stays false and the plain pointer is used as it is.
    if (auto* component = dynamic_cast<Engine::Component*>(_c.destination)) {
        _destinationIsComponent = true;
        _destinationComponent = component;
    }
    // The products the store grants as equipment, in the store's order.
    for (const StoreProductInfo& info : StoreProductsHelper::All()) {
        const ItemId item = StoreModel::WeaponOf(info.product.Name);
        if (item == ItemId::Undefined) continue;
        SpecialEquipmentsRow row;
        row.product = info.product.Name;
        row.item = item;
        if (const ItemSettings* settings = _c.items != nullptr ? _c.items->Get(item, true) : nullptr) {
            row.name = settings->NameSingular();
            row.icon = settings->Icon();
        }
        if (_c.store != nullptr) row.price = _c.store->GetPrice(row.product);
        if (const SpecialEquipmentCraftSettings* recipe =
                _c.recipes != nullptr ? _c.recipes->GetSpecialEquipmentItem(row.product) : nullptr)
            for (const ItemTypeAmountPair& bonus : recipe->BonusItems())
                if (bonus.Id() != ItemId::Undefined && bonus.Amount() > 0) row.bonusItems.push_back(bonus);
        _rows.push_back(std::move(row));
    }
    Refresh();
}

SpecialEquipmentsWindowViewModel::~SpecialEquipmentsWindowViewModel() { Dispose(); }

UI::IResourcesFlightDestination* SpecialEquipmentsWindowViewModel::Destination() const {
    // An empty Ref alone could mean "never a component" or "component gone"; the flag tells the
    // two apart.
    if (_destinationIsComponent && _destinationComponent.Get() == nullptr) return nullptr;
    return _c.destination;
}

void SpecialEquipmentsWindowViewModel::Refresh() {
    for (SpecialEquipmentsRow& row : _rows)
        row.owned = _c.purchases != nullptr && _c.purchases->WasNonConsumablePurchased(row.product);
}

void SpecialEquipmentsWindowViewModel::HandleBuyButtonClick(std::size_t index, glm::vec3 iconPosition) {
    // One purchase runs at a time for the whole window: while it is pending, clicks on other rows
    // are ignored too.
    if (!*_alive || _buying || index >= _rows.size() || _c.store == nullptr) return;
    // The owned flags date from the last refresh, so they are read again before the check below.
    Refresh();
    // Owned equipment is never charged again.
    if (_rows[index].owned) return;
    // Set before the call, because a store that answers at once clears it inside the callback;
    // setting it afterwards would leave the window blocked.
    _buying = true;
    // The callback needs its own copy of the row and the inventory pointer, since it may run when
    // this object is gone.
    const SpecialEquipmentsRow row = _rows[index];
    std::weak_ptr<bool> alive = _alive;
    IInventory* inventory = _c.inventory;
    _c.store->BuyProduct(row.product, [this, alive, row, inventory, iconPosition](bool success) {
        // The store granted the equipment; its bonus items belong to the purchase, window or not.
        if (success && inventory != nullptr)
            for (const ItemTypeAmountPair& bonus : row.bonusItems) inventory->Add(bonus.Id(), bonus.Amount(), BonusSource);
        // Nothing above this check may use a member. The lock fails once the view model is
        // destroyed, and the flag is false once it is disposed but still held.
        const auto live = alive.lock();
        if (live == nullptr || !*live) return;
        _buying = false;
        if (success) {
            if (UI::IResourcesFlightDestination* destination = Destination(); destination != nullptr && _c.flyToDestination)
                _c.flyToDestination(row.item, 1, iconPosition, *destination);
            if (_c.flyToItemsPanel)
                for (const ItemTypeAmountPair& bonus : row.bonusItems)
                    _c.flyToItemsPanel(bonus.Id(), bonus.Amount(), iconPosition, MaxBonusIcons);
        }
        // Runs after a failed purchase too, so listeners redraw with current ownership in both
        // cases.
        Refresh();
        _rowsChanged.Raise();
    });
}

void SpecialEquipmentsWindowViewModel::HandleCloseButtonClick() {
    if (_c.hideWindow) _c.hideWindow();
}

void SpecialEquipmentsWindowViewModel::Dispose() { *_alive = false; }

}  // namespace Tundralis
