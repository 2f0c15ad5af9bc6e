/*
 * Reads the base window's fields first, then binds the offer panel and skip button into members
 * inherited from the base classes.
 */
#include "upgrades/windows/ThermoSuitUpgradeWorldWindow.h"

#include "hud/windows/ToolUpgradeAvailableView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void ThermoSuitUpgradeWorldWindow::ReadFields(Engine::FieldReader& fields) {
    CraftWorldWindowBase::ReadFields(fields);
    // The name read here differs from the member it fills.
    fields.Reference("_upgradeAvailableView", _toolUpgradeAvailableView);
    fields.Reference("_skipTimeButton", _skipTimeButton);
}

}  // namespace Tundralis
