#pragma once

#include <functional>

#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/skiptime/SkipTimeWindowViewModelBase.h"

namespace Tundralis {

class UpgradableObjectsModel;

// An upgradable object's upgrade over its duration read each frame; the offer
// is built even without the object; hides once no time is left.
class SkipObjectUpgradeTimeWindowViewModel final : public SkipTimeWindowViewModelBase {
public:
    SkipObjectUpgradeTimeWindowViewModel(SkipTimeOfferContext context, std::function<void()> hideWindow,
                                         UpgradableObjectId id, UpgradableObjectsModel& objects);

protected:
    std::int64_t DoneTime() const override;
    double TotalDuration() const override;
    bool ShouldHide() const override;

private:
    UpgradableObjectId _id;
    UpgradableObjectsModel& _objects;
};

}  // namespace Tundralis
