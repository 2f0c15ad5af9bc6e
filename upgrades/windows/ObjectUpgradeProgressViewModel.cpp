/*
 * Feeds the timer section of a running upgrade. The look is copied once in the constructor, while
 * ReadTimer looks the object up at each call and so follows its current state.
 */
#include "upgrades/windows/ObjectUpgradeProgressViewModel.h"

#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/UpgradableObjectsSettings.h"

namespace Tundralis {

ObjectUpgradeProgressViewModel::ObjectUpgradeProgressViewModel(UpgradableObjectsModel& objects, TimeModel& time,
                                                               UpgradableObjectId id, bool disableVideo)
    : TimerProgressViewModel(time), _objects(objects), _id(id), _disableVideo(disableVideo) {
    // An unknown object leaves the defaults: empty strings, no milestone and a zero offset.
    if (const UpgradableObjectData* data = _objects.GetUpgradableObject(id, true)) {
        _objectIcon = data->Icon();
        _milestoneState = data->MilestoneState();
        _milestoneName = data->MilestoneName();
        _videoClip = data->MilestoneVideClip();
        _videoFirstFrame = data->MilestoneVideoFirstFrame();
        _contentOffset = data->ContentOffset();
    }
    // Called here and not left to the base constructor, which could not reach the ReadTimer
    // override or the members it needs.
    UpdateValues();
}

bool ObjectUpgradeProgressViewModel::ReadTimer(std::int64_t& doneTime, float& duration) const {
    const UpgradableObjectData* data = _objects.GetUpgradableObject(_id, true);
    // False means that no upgrade is running; doneTime and duration are then left untouched.
    if (data == nullptr || data->State() != UpgradableObjectState::Upgrading) return false;
    doneTime = data->UpgradeDoneTime();
    duration = data->UpgradingDuration();
    return true;
}

}  // namespace Tundralis
