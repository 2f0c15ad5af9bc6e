/*
 * Finds the crafter that owns a workshop and, by its kind, either turns the camera to it or opens
 * its window.
 */
#include "crafting/views/CraftingWorkshopGuide.h"

#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/MultiCrafter.h"

namespace Tundralis {

void CraftingWorkshopGuide::ShowWorkshop(WorkshopId workshop) const {
    MultiCrafter* crafter = _crafts.GetMultiCrafter(_crafts.GetCrafterId(workshop));
    // A workshop without a crafter ends here, before the crafter's kind is read.
    if (crafter == nullptr) return;
    switch (crafter->CrafterType()) {
        case CrafterType::Converter:
        case CrafterType::Thermosuit:
            // These two kinds open no window; without a camera the click has no effect.
            if (_camera != nullptr) _camera->FocusObject({crafter}, false, false);
            return;
        case CrafterType::Trader:
            if (_windows != nullptr) _windows->ShowTraderWindow(*crafter);
            return;
        case CrafterType::BigCrafter:
            if (_windows != nullptr) _windows->ShowBigCrafterWindow(*crafter);
            return;
        case CrafterType::WeaponTrader:
            if (_windows != nullptr) _windows->ShowWeaponTraderWindow(*crafter);
            return;
        // There is no default case: a kind not listed falls out of the switch and does nothing, so
        // a new kind needs its own case.
        case CrafterType::BaseLevelUpgradesTrader:
            if (_windows != nullptr) _windows->ShowBaseLevelUpgradesTraderWindow(*crafter);
            return;
    }
}

}  // namespace Tundralis
