/*
 * Fills the properties of one item cell from the item and the catalogue when constructed, then
 * rereads the amount when the inventory reports a change of this item. The item and the inventory
 * are held as plain pointers, so both must outlive the model's use of them. A click goes to the
 * owner's handler and then refreshes the new mark. Dispose ends the following of the inventory.
 */
#include "items/views/InventoryItemViewModel.h"

#include <utility>

#include "items/IItem.h"
#include "items/catalogue/EquipmentComponentSettings.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis {

InventoryItemViewModel::InventoryItemViewModel(IItem& item, InventoryModel& inventoryModel,
                                               const ItemViewSettings& settings, bool initAmount, ClickHandler onClick,
                                               bool showIsNew)
    : _inventoryModel(&inventoryModel), _item(&item), _callback(std::move(onClick)), _showIsNew(showIsNew),
      _itemId(item.Id()) {
    const ItemSettings* itemSettings = settings.items != nullptr ? settings.items->Get(_itemId) : nullptr;
    EquipmentBackgroundType backgroundType = EquipmentBackgroundType::Default;
    // dynamic_cast gives null for a null pointer as well as for other settings types, so an item
    // without settings, or one that is not equipment, keeps the Default background type.
    if (const auto* equipment = dynamic_cast<const EquipmentComponentSettings*>(itemSettings))
        backgroundType = equipment->EquipmentBackgroundType();
    if (settings.backgrounds != nullptr) {
        _backgroundSprite.SetValue(settings.backgrounds->GetBackground(_itemId, item.Category(), backgroundType));
        _textBackgroundColor.SetValue(settings.backgrounds->GradientBackgroundColor());
    }
    _isNew.SetValue(_showIsNew && item.IsNew());
    if (itemSettings != nullptr) _icon.SetValue(itemSettings->Icon());
    // Without initAmount the count stays 0 until the first ItemChanged for this id.
    if (initAmount) UpdateAmount();
    _itemChanged = Engine::Subscription(inventoryModel.ItemChanged,
                                        _alive.Guard([this](ItemId id, int delta, const std::string& source) {
                                            OnResourceChanged(id, delta, source);
                                        }));
}

InventoryItemViewModel::~InventoryItemViewModel() { _itemChanged.Reset(); }

void InventoryItemViewModel::HandleClick() {
    if (_callback) _callback(*_item);
    _isNew.SetValue(_showIsNew && _item->IsNew());
}

void InventoryItemViewModel::Dispose() {
    _alive.Kill();
    _itemChanged.Reset();
}

// The delta is ignored: if 5 become 8, the text is read as 8 from the inventory rather than added
// up here.
void InventoryItemViewModel::OnResourceChanged(ItemId id, int, const std::string&) {
    if (id == _itemId) UpdateAmount();
}

void InventoryItemViewModel::RefreshIsNew() { _isNew.SetValue(_showIsNew && _item->IsNew()); }

void InventoryItemViewModel::UpdateAmount() {
    _itemCount = _inventoryModel->GetAmount(_itemId);
    _amount.SetValue(std::to_string(_itemCount));
}

}  // namespace Tundralis
