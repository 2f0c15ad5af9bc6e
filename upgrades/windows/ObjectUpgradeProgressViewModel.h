/*
 * Declares the section shown while an upgradable object upgrades. The base class drives the timer
 * and asks for its end and length through ReadTimer; the getters return values stored at
 * construction, so a later change in the object's settings does not show in an existing section.
 */
#pragma once

#include <cstdint>
#include <string>

#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/windows/TimerProgressViewModel.h"

namespace Tundralis {

class TimeModel;
class UpgradableObjectsModel;

// The running-upgrade section of an upgradable object's window, while the
// object upgrades; the milestone look and video come from the object's
// settings.
class ObjectUpgradeProgressViewModel final : public TimerProgressViewModel {
public:
    ObjectUpgradeProgressViewModel(UpgradableObjectsModel& objects, TimeModel& time, UpgradableObjectId id, bool disableVideo);

    const std::string& ObjectIcon() const override { return _objectIcon; }
    glm::vec2 ContentOffset() const override { return _contentOffset; }
    bool MilestoneState() const override { return _milestoneState; }
    const std::string& MilestoneName() const override { return _milestoneName; }
    // Handed through from the constructor as given; the video names are filled in whether or not
    // it is set.
    bool DisableVideo() const override { return _disableVideo; }
    const std::string& VideoClip() const override { return _videoClip; }
    const std::string& VideoFirstFrame() const override { return _videoFirstFrame; }

protected:
    bool ReadTimer(std::int64_t& doneTime, float& duration) const override;

private:
    // Held by reference and read at each ReadTimer call, so the model must outlive this section.
    UpgradableObjectsModel& _objects;
    UpgradableObjectId _id;
    bool _disableVideo;
    // This and the fields below keep their defaults when the object is not found.
    bool _milestoneState = false;
    glm::vec2 _contentOffset{0.0f};
    std::string _objectIcon;
    std::string _milestoneName;
    std::string _videoClip;
    std::string _videoFirstFrame;
};

}  // namespace Tundralis
