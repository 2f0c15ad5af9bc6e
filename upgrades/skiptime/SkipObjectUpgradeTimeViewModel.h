#pragma once

#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/ObjectUpgradeCompletionTimeProvider.h"
#include "upgrades/skiptime/SkipTimeViewModelBase.h"

namespace Tundralis {

class UpgradableObjectsModel;

// The offer over an upgradable object's upgrade: its seconds are read at each
// use, and a milestone object also offers to skip all that is left.
class SkipObjectUpgradeTimeViewModel final : public SkipTimeViewModelBase {
public:
    SkipObjectUpgradeTimeViewModel(SkipTimeOfferContext context, UpgradableObjectId id, UpgradableObjectsModel& objects);

    std::string AdPlacement() const override { return "rew_SkipObjectUpgradeTime"; }
    std::int64_t TimeToSkipForAd() const override;
    std::int64_t TimeToSkipForGems() const override;
    bool CanSkipAllForGems() const override { return _milestone; }
    void SkipTime(std::int64_t secondsToSkip, bool withAds) override;

private:
    ObjectUpgradeCompletionTimeProvider _provider;
    UpgradableObjectId _id;
    UpgradableObjectsModel& _objects;
    bool _milestone = false;
};

}  // namespace Tundralis
