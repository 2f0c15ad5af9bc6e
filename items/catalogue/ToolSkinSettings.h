#pragma once

#include "items/catalogue/EquipmentSettings.h"

namespace Tundralis {

// A skin of a gathering tool.
class ToolSkinSettings : public EquipmentSettings {};

}  // namespace Tundralis
