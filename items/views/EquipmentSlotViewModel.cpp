/*
 * Publishes the cell of whatever is worn in one slot, or a fixed override picture. The constructor
 * picks one of the two modes; only the worn mode listens to the equipment manager. On each equip
 * event the slot looks up its piece again and builds a new cell if it differs.
 */
#include "items/views/EquipmentSlotViewModel.h"

#include <utility>

#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/views/EquipmentItemViewModel.h"

namespace Tundralis {

EquipmentSlotViewModel::EquipmentSlotViewModel(EquipmentSlot slot, InventoryModel& inventoryModel,
                                               const ItemViewSettings& settings,
                                               const EquipmentVisualOverridesGroupSettings* overridesGroup,
                                               DetailsOpener openDetails)
    : _inventoryModel(&inventoryModel), _manager(dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager())),
      _settings(settings), _openDetails(std::move(openDetails)), _slot(slot) {
    if (settings.backgrounds != nullptr)
        if (const InventorySlotIconData* icon = settings.backgrounds->GetSlotIcon(slot)) _icon = icon->_icon;
    // A group that has no entry for this slot counts as no override, and the slot follows the worn
    // piece.
    if (overridesGroup != nullptr && overridesGroup->Get(slot) != nullptr) {
        _overrideEquipmentViewModel = std::make_unique<Tundralis::OverrideEquipmentViewModel>(*overridesGroup, slot);
        return;
    }
    if (_manager == nullptr) return;
    UpdateEquipped(_manager->GetEquipped<IEquipment>(slot));
    _equippedChanged = Engine::Subscription(
        _manager->EquippedItemsChanged,
        _alive.Guard([this](IEquipment&, ResourceMovementType, const std::string&) { OnEquippedItemsChanged(); }));
}

EquipmentSlotViewModel::~EquipmentSlotViewModel() = default;

void EquipmentSlotViewModel::Dispose() {
    _alive.Kill();
    _equippedChanged.Reset();
}

void EquipmentSlotViewModel::UpdateEquipped(IEquipment* equipped) {
    _item = equipped;
    if (equipped == nullptr) {
        _equipmentViewModel.SetValue(nullptr);
        return;
    }
    // The equipped mark is switched off, since a piece shown here is worn by definition, while the
    // new mark is on.
    _equipmentViewModel.SetValue(std::make_shared<EquipmentItemViewModel>(
        *equipped, *_inventoryModel, _settings, false, [this](IItem& item) { HandleEquipmentClick(item); }, true));
}

void EquipmentSlotViewModel::OnEquippedItemsChanged() {
    IEquipment* equipped = _manager->GetEquipped<IEquipment>(_slot);
    // The event covers all slots, so equipping a rifle also wakes the backpack slot. Comparing
    // with _item keeps the existing cell when this slot's piece is the same.
    if (equipped != _item) UpdateEquipped(equipped);
}

void EquipmentSlotViewModel::HandleEquipmentClick(IItem& item) {
    auto* equipment = dynamic_cast<IEquipment*>(&item);
    if (equipment == nullptr) return;
    // The piece is marked seen before the details open, and even when no opener was given.
    if (item.IsNew()) _inventoryModel->SetSeen(item);
    if (_openDetails) _openDetails(*equipment);
}

}  // namespace Tundralis
