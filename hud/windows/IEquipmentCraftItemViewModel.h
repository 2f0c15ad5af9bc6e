#pragma once

#include <memory>
#include <string>

#include "hud/windows/ICraftItemViewModel.h"

namespace Tundralis {
class IEquipmentItemShowcaseViewModel;
}

namespace Tundralis::UI {

// An equipment product cell: the item's showcase at a level and the combat
// stat it gains (its short label and icon).
class IEquipmentCraftItemViewModel : public ICraftItemViewModel {
public:
    virtual const IEquipmentItemShowcaseViewModel& EquipmentItemShowcaseViewModel() const = 0;
    virtual int CombatStatGain() const = 0;
    virtual const std::string& CombatStatUnit() const = 0;
    virtual const std::string& CombatStatIcon() const = 0;
};

}  // namespace Tundralis::UI
