/*
 * Implements the skip offer and the window for a running object upgrade. The window builds the
 * offer, then reads done time and duration from the objects model on each call. A skip goes
 * through the offer to the same model, so the window picks up whatever done time the model then
 * holds. Neither keeps a pointer to the object; both look it up by id.
 */
#include <memory>

#include "framework/RemoteGameConfig.h"
#include "platform/core/Clock.h"
#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/skiptime/SkipObjectUpgradeTimeViewModel.h"
#include "upgrades/skiptime/SkipObjectUpgradeTimeWindowViewModel.h"

namespace Tundralis {

// ---- the offer ----

SkipObjectUpgradeTimeViewModel::SkipObjectUpgradeTimeViewModel(SkipTimeOfferContext context, UpgradableObjectId id,
                                                               UpgradableObjectsModel& objects)
    : SkipTimeViewModelBase(std::move(context), _provider), _provider(objects, id), _id(id), _objects(objects) {
    // _milestone is read once, before Start(), so that CanSkipAllForGems() has its final answer
    // from then on. A missing object counts as no milestone.
    const UpgradableObjectData* object = objects.GetUpgradableObject(id, true);
    _milestone = object != nullptr && object->MilestoneState();
    Start();
}

std::int64_t SkipObjectUpgradeTimeViewModel::TimeToSkipForAd() const {
    return RemoteSeconds(Remote().objectUpgradingSkipTimeForAd);
}

std::int64_t SkipObjectUpgradeTimeViewModel::TimeToSkipForGems() const {
    return RemoteSeconds(Remote().objectUpgradingSkipTimeForTicket);
}

void SkipObjectUpgradeTimeViewModel::SkipTime(std::int64_t secondsToSkip, bool withAds) {
    _objects.SkipTime(_id, secondsToSkip, withAds);
}

// ---- the window ----

SkipObjectUpgradeTimeWindowViewModel::SkipObjectUpgradeTimeWindowViewModel(SkipTimeOfferContext context,
                                                                           std::function<void()> hideWindow,
                                                                           UpgradableObjectId id,
                                                                           UpgradableObjectsModel& objects)
    : SkipTimeWindowViewModelBase(context, std::move(hideWindow)), _id(id), _objects(objects) {
    SetOffer(std::make_unique<SkipObjectUpgradeTimeViewModel>(Context(), id, objects));
    // Without the object there is no timer to follow, so the window hides at once and Begin() is
    // not reached.
    if (objects.GetUpgradableObject(id, true) == nullptr) {
        Hide();
        return;
    }
    Begin();
}

std::int64_t SkipObjectUpgradeTimeWindowViewModel::DoneTime() const {
    const UpgradableObjectData* object = _objects.GetUpgradableObject(_id, true);
    return object != nullptr ? object->UpgradeDoneTime() : 0;
}

double SkipObjectUpgradeTimeWindowViewModel::TotalDuration() const {
    const UpgradableObjectData* object = _objects.GetUpgradableObject(_id, true);
    return object != nullptr ? static_cast<double>(object->UpgradingDuration()) : 0.0;
}

// A missing object gives done time 0, far below the current clock, so the window hides then as
// well. With done time 1000 it stays at 999 and hides at 1000.
bool SkipObjectUpgradeTimeWindowViewModel::ShouldHide() const { return DoneTime() - Engine::Clock::UtcNowSeconds() <= 0; }

}  // namespace Tundralis
