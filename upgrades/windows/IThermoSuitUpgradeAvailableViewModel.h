#pragma once

#include <string>

#include "hud/windows/IToolUpgradeAvailableViewModel.h"

namespace Tundralis {

// The thermo-suit station's offer: the tool offer's level, icon and rows, and
// the craft button's label ("Fix" before the suit is owned, "Upgrade" after).
class IThermoSuitUpgradeAvailableViewModel : public UI::IToolUpgradeAvailableViewModel {
public:
    virtual const std::string& ButtonLabel() const = 0;
};

}  // namespace Tundralis
