#pragma once

#include <functional>

#include "framework/SerializableGuid.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"
#include "upgrades/skiptime/SkipTimeWindowViewModelBase.h"

namespace Tundralis {

namespace Gameplay::Expeditions {
class IExpeditionActivity;
}
class IUpgradeAnalytics;

// A state-changeable object's timer over its duration read each frame: the
// offer and the panel (without Gems) are built even without the object; hides
// once no time is left.
class SkipStatefullObjectUpgradeTimeWindowViewModel final : public SkipTimeWindowViewModelBase {
public:
    SkipStatefullObjectUpgradeTimeWindowViewModel(SkipTimeOfferContext context, std::function<void()> hideWindow,
                                                  const SerializableGuid& objectGuid, UpgradableObjectId id,
                                                  const Gameplay::Expeditions::IExpeditionActivity* expeditions,
                                                  IUpgradeAnalytics* analytics);

protected:
    std::int64_t DoneTime() const override;
    double TotalDuration() const override;
    bool ShouldHide() const override;
    bool PanelExcludesGems() const override { return true; }

private:
    StatfullObjectCompletionTimeProvider _provider;
};

}  // namespace Tundralis
