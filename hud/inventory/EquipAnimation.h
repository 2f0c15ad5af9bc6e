#pragma once

#include <string>

#include "items/inventory/EquipmentSlot.h"

namespace Tundralis::UI {

// The clip the preview survivor plays when something is put on in a slot.
struct EquipAnimation {
    EquipmentSlot _slot = EquipmentSlot::Unset;
    std::string _clip;  // clip document path
};

}  // namespace Tundralis::UI
