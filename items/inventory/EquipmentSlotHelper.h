#pragma once

#include <vector>

#include "items/inventory/EquipmentSlot.h"

namespace Tundralis {

// Which slots dress the character and which re-skin its tools.
class EquipmentSlotHelper {
public:
    static bool CheckIsOutfitSlot(EquipmentSlot equipmentSlot);
    static bool CheckIsToolSkinSlot(EquipmentSlot equipmentSlot);
    // In ascending slot order: Outfit, Backpack.
    static const std::vector<EquipmentSlot>& GetOutfitSlots();
    // In ascending slot order: AxeSkin, ShovelSkin.
    static const std::vector<EquipmentSlot>& GetToolSkinSlots();
};

}  // namespace Tundralis
