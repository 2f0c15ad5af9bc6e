/*
 * Declares the battle pass variant of the shared pass button model, which differs from its base
 * only in construction.
 */
#pragma once

#include "passes/ui/PassViewModelBase.h"

namespace Tundralis {
class BattlePassModel;
}

namespace Tundralis::UI {

// The HUD's battle pass button.
class BattlePassViewModel final : public PassViewModelBase {
public:
    static constexpr const char* Name = "Battle Pass";

    BattlePassViewModel(BattlePassModel& pass, TimeModel* timeModel, InventoryModel* inventoryModel);
};

}  // namespace Tundralis::UI
