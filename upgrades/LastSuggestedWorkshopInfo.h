#pragma once

#include "crafting/WorkshopId.h"
#include "framework/IDisposable.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

// A trader's info model: the upgrade workshop a story task last suggested
// there (unsaved); the task falls back to it when the trader is not in the
// scene. `Info` is the trader's narrow interface.
template <typename Info>
class LastSuggestedWorkshopInfo : public ModelBase, public Info, public Brask::IDisposable {
public:
    // NailPress (0) until first set.
    WorkshopId LastSuggestedUpgradeWorkshop() const override { return _lastSuggestedUpgradeWorkshop; }
    void SetLastSuggestedUpgradeWorkshop(WorkshopId workshop) override { _lastSuggestedUpgradeWorkshop = workshop; }
    void Dispose() override { _lastSuggestedUpgradeWorkshop = WorkshopId::None; }

private:
    WorkshopId _lastSuggestedUpgradeWorkshop = WorkshopId::NailPress;
};

}  // namespace Tundralis
