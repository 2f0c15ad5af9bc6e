#pragma once

#include <string>

#include "framework/SerializableGuid.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"
#include "upgrades/skiptime/SkipTimeViewModelBase.h"

namespace Tundralis {

namespace Gameplay::Expeditions {
class IExpeditionActivity;
}
class IUpgradeAnalytics;

// The offer over a timed state-changeable object. It moves the object's done
// time itself; its placement is fixed at creation (an expedition's chest or
// blocker placement while one runs) and its seconds are read at each use.
// Its loading indicator waits for the first availability report.
class SkipStatefullObjectUpgradeTimeViewModel final : public SkipTimeViewModelBase {
public:
    SkipStatefullObjectUpgradeTimeViewModel(SkipTimeOfferContext context, const SerializableGuid& objectGuid,
                                            UpgradableObjectId id,
                                            const Gameplay::Expeditions::IExpeditionActivity* expeditions,
                                            IUpgradeAnalytics* analytics);

    std::string AdPlacement() const override { return _placement; }
    std::int64_t TimeToSkipForAd() const override;
    std::int64_t TimeToSkipForGems() const override;
    void SkipTime(std::int64_t secondsToSkip, bool withAds) override;

private:
    StatfullObjectCompletionTimeProvider _provider;
    UpgradableObjectId _id;
    IUpgradeAnalytics* _analytics;
    std::string _placement;
};

}  // namespace Tundralis
