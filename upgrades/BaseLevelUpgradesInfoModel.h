#pragma once

#include "crafting/WorkshopId.h"
#include "framework/IDisposable.h"
#include "spine/models/ModelBase.h"
#include "upgrades/IBaseLevelUpgradesInfo.h"

namespace Tundralis {

// The base-level-upgrade workshop the story last suggested (unsaved); the
// story falls back to it when the trader is not in the scene.
class BaseLevelUpgradesInfoModel final : public ModelBase, public IBaseLevelUpgradesInfo, public Brask::IDisposable {
public:
    // NailPress (0) until first set.
    WorkshopId LastSuggestedUpgradeWorkshop() const override { return _lastSuggestedUpgradeWorkshop; }
    void SetLastSuggestedUpgradeWorkshop(WorkshopId workshop) override { _lastSuggestedUpgradeWorkshop = workshop; }
    void Dispose() override { _lastSuggestedUpgradeWorkshop = WorkshopId::None; }

private:
    WorkshopId _lastSuggestedUpgradeWorkshop = WorkshopId::NailPress;
};

}  // namespace Tundralis
