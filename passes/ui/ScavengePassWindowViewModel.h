#pragma once

#include "passes/ui/PassWindowViewModelBase.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class ScavengePassModel;
}

namespace Tundralis::UI {

// The scavenge pass window's model over the scavenge pass.
class ScavengePassWindowViewModel final : public PassWindowViewModelBase {
public:
    static constexpr const char* Name = "Scavenge Pass";

    // store: sells the paid tiers; null, nothing for sale.
    ScavengePassWindowViewModel(ScavengePassModel& scavengePass, Brask::UICore::UIModel* uiModel, TimeModel* timeModel,
                                InventoryModel* inventoryModel, IStoreBuyer* store = nullptr);
    ~ScavengePassWindowViewModel() override;

    void Close() override;

private:
    Brask::UICore::UIModel* _uiModel;
};

}  // namespace Tundralis::UI
