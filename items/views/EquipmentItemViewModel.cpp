/*
 * Keeps the level text and the equipped mark of one equipment piece in step with the equipment
 * manager. The constructor writes both values and then subscribes; the manager's events concern
 * any piece, so each handler compares identifiers before it writes. Refresh writes the same values
 * again on demand, and Dispose ends the following. The piece is held by plain pointer and has to
 * outlive the view model.
 */
#include "items/views/EquipmentItemViewModel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/TextFormat.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis {

namespace {

constexpr std::array<EquipmentType, 4> CanShowLevelLabelType{EquipmentType::Pistol, EquipmentType::Shotgun,
                                                             EquipmentType::Rifle, EquipmentType::Sniper};
constexpr const char* EquippedSource = "EquipmentEquipped";
constexpr const char* UnequippedSource = "EquipmentUnequipped";

}  // namespace

EquipmentItemViewModel::EquipmentItemViewModel(IEquipment& item, InventoryModel& inventoryModel,
                                               const ItemViewSettings& settings, bool shouldShowEquipped,
                                               ClickHandler onClick, bool showNew)
    : InventoryItemViewModel(item, inventoryModel, settings, false, std::move(onClick), showNew), _equipment(&item),
      _shouldShowEquipped(shouldShowEquipped) {
    WriteLevel();
    auto* manager = dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager());
    _manager = manager;
    _showEquipped.SetValue(shouldShowEquipped && manager != nullptr && manager->IsEquipped(item));
    // The NPC's portrait is not part of the weapon's settings here: the cell shows none.
    _isNpcEquipment = item.IsNpcEquipment();
    // With no manager the cell stays valid but static: the mark is already false and neither event
    // is followed.
    if (manager == nullptr) return;
    _modified = Engine::Subscription(manager->EquipmentModified,
                                     _alive.Guard([this](IEquipment& equipment, ResourceMovementType, const std::string&) {
                                         OnEquipmentModified(equipment);
                                     }));
    if (shouldShowEquipped)
        _equippedChanged = Engine::Subscription(
            manager->EquippedItemsChanged,
            _alive.Guard([this](IEquipment& equipment, ResourceMovementType, const std::string& source) {
                OnEquippedItemsChanged(equipment, source);
            }));
}

EquipmentItemViewModel::~EquipmentItemViewModel() = default;

bool EquipmentItemViewModel::IsLevelVisible() const {
    const EquipmentType type = _equipment->EquipmentType();
    // An NPC pistol shows no level, the player's pistol does, and a kind outside the array never
    // does.
    return !_isNpcEquipment &&
           std::find(CanShowLevelLabelType.begin(), CanShowLevelLabelType.end(), type) != CanShowLevelLabelType.end();
}

void EquipmentItemViewModel::Dispose() {
    _modified.Reset();
    _equippedChanged.Reset();
    InventoryItemViewModel::Dispose();
}

ItemId EquipmentItemViewModel::EquipmentId() const { return _equipment->Id(); }

void EquipmentItemViewModel::Refresh() {
    RefreshIsNew();
    WriteLevel();
    _showEquipped.SetValue(_shouldShowEquipped && _manager != nullptr && _manager->IsEquipped(*_equipment));
}

void EquipmentItemViewModel::WriteLevel() {
    // Level 7 becomes "lv 7".
    _level.SetValue(Brask::TextFormat::Format(LevelFormat, _equipment->Level()));
}

void EquipmentItemViewModel::OnEquipmentModified(IEquipment& equipment) {
    // Pieces are matched by Guid, so an upgrade of another piece with the same item id does not
    // rewrite this label.
    if (equipment.Guid() == _equipment->Guid()) WriteLevel();
}

// Equipping this piece sets the mark and unequipping it clears it. A different piece matters only
// when it is equipped into the same slot. Any other source text leaves the mark as it is.
void EquipmentItemViewModel::OnEquippedItemsChanged(IEquipment& equipment, const std::string& source) {
    if (!_shouldShowEquipped) return;
    if (equipment.Guid() == _equipment->Guid()) {
        if (source == EquippedSource) _showEquipped.SetValue(true);
        else if (source == UnequippedSource) _showEquipped.SetValue(false);
        // The return is needed: this piece shares its own slot, so its equip event would otherwise
        // reach the last test and clear the mark just set.
        return;
    }
    // Another piece took this one's slot.
    if (equipment.Slot() == _equipment->Slot() && source == EquippedSource) _showEquipped.SetValue(false);
}

}  // namespace Tundralis
