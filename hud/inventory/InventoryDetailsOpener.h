#pragma once

#include "items/views/ItemViewSettings.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class IItem;
class IStoreBuyer;
class InventoryModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// Opens the details window of an equipment piece on top of the inventory, by
// its class: the skin window for an outfit or tool skin, the dog's details
// for a dog skin, the snowbike preview for a snowbike skin, the special
// equipment preview, else the equipment window. The view model is built now;
// none of these windows offers a purchase.
class InventoryDetailsOpener {
public:
    InventoryDetailsOpener(Brask::UICore::UIModel* uiModel, InventoryModel& inventoryModel, const ItemViewSettings& settings,
                           IStoreBuyer* store = nullptr)
        : _uiModel(uiModel), _inventoryModel(&inventoryModel), _settings(settings), _store(store) {}

    // Nothing for an item that is no equipment.
    void Open(IItem& item) const;

private:
    Brask::UICore::UIModel* _uiModel;
    InventoryModel* _inventoryModel;
    ItemViewSettings _settings;
    IStoreBuyer* _store;
};

}  // namespace Tundralis::UI
