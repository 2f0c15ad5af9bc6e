#pragma once

#include "hud/windows/ToolUpgradeWorldWindow.h"

namespace Tundralis::UI {

// The axe workbench's own window type.
class GatheringToolUpgradeWorldWindow : public ToolUpgradeWorldWindow {
public:
    ENGINE_CLASS(GatheringToolUpgradeWorldWindow, ToolUpgradeWorldWindow)
};

}  // namespace Tundralis::UI
