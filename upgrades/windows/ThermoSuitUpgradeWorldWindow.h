#pragma once

#include "hud/windows/ToolUpgradeWorldWindow.h"

namespace Tundralis {

// The thermo-suit station's window: the tool workbench's station window
// (offer panel, skip button) over the suit's offer panel, a type of its own so
// that the station's window is told apart from the workbenches'.
class ThermoSuitUpgradeWorldWindow : public UI::ToolUpgradeWorldWindow {
public:
    ENGINE_CLASS(ThermoSuitUpgradeWorldWindow, ToolUpgradeWorldWindow)
    // `_upgradeAvailableView` (a ThermoSuitUpgradeAvailableView) and `_skipTimeButton` besides the station's fields.
    void ReadFields(Engine::FieldReader& fields) override;
};

}  // namespace Tundralis
