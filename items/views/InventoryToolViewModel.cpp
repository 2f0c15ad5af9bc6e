/*
 * Chooses the icon of one gathering tool button: the skin worn in the tool's slot, or the held
 * tool's own icon when none is worn. The icon is worked out at construction and again when the
 * equipment manager reports a change of a skin made for this tool. A tap looks up the worn skin
 * afresh and hands it to the opener.
 */
#include "items/views/InventoryToolViewModel.h"

#include <utility>

#include "items/IItem.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/ToolSkinSettings.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/ToolSkin.h"

namespace Tundralis {

InventoryToolViewModel::InventoryToolViewModel(GatheringToolType type, const IItem* heldTool, int toolLevel,
                                               InventoryModel& inventoryModel, const ItemViewSettings& settings,
                                               SkinOpener openSkin)
    : _manager(dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager())), _settings(settings), _type(type),
      _toolLevelText(std::to_string(toolLevel)), _openSkin(std::move(openSkin)) {
    if (heldTool != nullptr) _heldToolIcon = heldTool->Icon();
    UpdateIcon();
    // Without an EquipmentManager no skin can be found, so the held tool's icon stays for good.
    if (_manager == nullptr) return;
    _equippedChanged = Engine::Subscription(
        _manager->EquippedItemsChanged, _alive.Guard([this](IEquipment& equipment, ResourceMovementType, const std::string&) {
            if (IsSkinOfThisTool(equipment)) UpdateIcon();
        }));
}

InventoryToolViewModel::~InventoryToolViewModel() = default;

void InventoryToolViewModel::Dispose() {
    _alive.Kill();
    _equippedChanged.Reset();
}

EquipmentSlot InventoryToolViewModel::GetSlot(GatheringToolType type) {
    switch (type) {
    case GatheringToolType::Main: return EquipmentSlot::AxeSkin;
    case GatheringToolType::Shovel: return EquipmentSlot::ShovelSkin;
    default: return EquipmentSlot::Unset;
    }
}

// Goes by the skin's catalogue tool type, not by whether it is worn, so an event for a skin just
// taken off passes too and UpdateIcon can fall back to the tool's own icon. In a Main model a skin
// whose ToolType is Shovel is ignored.
bool InventoryToolViewModel::IsSkinOfThisTool(const IEquipment& equipment) const {
    if (dynamic_cast<const ToolSkin*>(&equipment) == nullptr || _settings.items == nullptr) return false;
    const auto* skin = dynamic_cast<const ToolSkinSettings*>(_settings.items->Get(equipment.Id(), true));
    return skin != nullptr && skin->ToolType() == _type;
}

void InventoryToolViewModel::UpdateIcon() {
    const ToolSkin* worn = _manager != nullptr ? _manager->GetEquipped<ToolSkin>(GetSlot(_type)) : nullptr;
    _toolIcon.SetValue(worn != nullptr ? worn->Icon() : _heldToolIcon);
}

void InventoryToolViewModel::HandleButtonClick() {
    ToolSkin* worn = _manager != nullptr ? _manager->GetEquipped<ToolSkin>(GetSlot(_type)) : nullptr;
    if (worn != nullptr && _openSkin) _openSkin(*worn);
}

}  // namespace Tundralis
