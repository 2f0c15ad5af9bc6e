#pragma once

#include "hud/windows/ToolUpgradeWorldWindow.h"

namespace Tundralis::UI {

// The shovel workbench's own window type.
class ShovelUpgradeWorldWindow : public ToolUpgradeWorldWindow {
public:
    ENGINE_CLASS(ShovelUpgradeWorldWindow, ToolUpgradeWorldWindow)
};

}  // namespace Tundralis::UI
