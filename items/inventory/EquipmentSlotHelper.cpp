/*
 * Answers which group a slot belongs to by searching two fixed lists, which the getters also
 * return by reference.
 */
#include "items/inventory/EquipmentSlotHelper.h"

#include <algorithm>

namespace Tundralis {

namespace {
// The check and the getter share each list, so adding a slot here updates both. Keep the ascending
// order that the getters promise.
const std::vector<EquipmentSlot> OutfitSlots{EquipmentSlot::Outfit, EquipmentSlot::Backpack};
const std::vector<EquipmentSlot> ToolSkinSlots{EquipmentSlot::AxeSkin, EquipmentSlot::ShovelSkin};
}  // namespace

bool EquipmentSlotHelper::CheckIsOutfitSlot(EquipmentSlot slot) {
    return std::find(OutfitSlots.begin(), OutfitSlots.end(), slot) != OutfitSlots.end();
}
bool EquipmentSlotHelper::CheckIsToolSkinSlot(EquipmentSlot slot) {
    return std::find(ToolSkinSlots.begin(), ToolSkinSlots.end(), slot) != ToolSkinSlots.end();
}
const std::vector<EquipmentSlot>& EquipmentSlotHelper::GetOutfitSlots() { return OutfitSlots; }
const std::vector<EquipmentSlot>& EquipmentSlotHelper::GetToolSkinSlots() { return ToolSkinSlots; }

}  // namespace Tundralis
