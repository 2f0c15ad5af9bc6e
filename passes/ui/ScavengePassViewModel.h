/*
 * Narrows the shared pass button model to the scavenge pass, adding just a display name and a
 * constructor taking that pass type.
 */
#pragma once

#include "passes/ui/PassViewModelBase.h"

namespace Tundralis {
class ScavengePassModel;
}

namespace Tundralis::UI {

// The HUD's scavenge pass button.
class ScavengePassViewModel final : public PassViewModelBase {
public:
    static constexpr const char* Name = "Scavenge Pass";

    ScavengePassViewModel(ScavengePassModel& pass, TimeModel* timeModel, InventoryModel* inventoryModel);
};

}  // namespace Tundralis::UI
