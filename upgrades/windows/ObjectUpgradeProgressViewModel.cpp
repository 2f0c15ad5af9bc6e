#include "upgrades/windows/ObjectUpgradeProgressViewModel.h"

#include <algorithm>
#include <cmath>

#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "spine/time/TimeModel.h"
#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/UpgradableObjectsSettings.h"

namespace Tundralis {

namespace {
constexpr double kSpanSeconds = 9.0e11;
}  // namespace

ObjectUpgradeProgressViewModel::ObjectUpgradeProgressViewModel(UpgradableObjectsModel& objects, TimeModel& time,
                                                               UpgradableObjectId id, bool disableVideo)
    : _objects(objects), _time(time), _id(id), _disableVideo(disableVideo) {
    if (const UpgradableObjectData* data = _objects.GetUpgradableObject(id, true)) {
        _objectIcon = data->Icon();
        _milestoneState = data->MilestoneState();
        const UpgradableObjectSettings& settings = data->Settings();
        _milestoneName = settings._milestoneName;
        _videoClip = settings._milestoneVideClip;
        _videoFirstFrame = settings._milestoneVideoFirstFrame;
        _contentOffset = settings._contentOffset;
    }
    UpdateValues();
    _frameTick = Engine::Subscription(_time.FrameTick, [this](int) {
        if (_isVisible) UpdateValues();
    });
}

void ObjectUpgradeProgressViewModel::UpdateValues() {
    const UpgradableObjectData* data = _objects.GetUpgradableObject(_id, true);
    if (data == nullptr || data->State() != UpgradableObjectState::Upgrading) return;
    const float secondsLeft = _time.GetSecondsLeft(data->UpgradeDoneTime());
    const float duration = data->UpgradingDuration();
    // A zero duration (a broken save) shows the upgrade as done rather than dividing by it.
    _progress.SetValue(duration > 0.0f ? 1.0f - secondsLeft / duration : 1.0f);
    const double whole = std::clamp(std::ceil(static_cast<double>(secondsLeft)), -kSpanSeconds, kSpanSeconds);
    const auto seconds = static_cast<std::int64_t>(whole);
    if (seconds == _shownSeconds && !_timeLeft.Value().empty()) return;
    _shownSeconds = seconds;
    _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

}  // namespace Tundralis
