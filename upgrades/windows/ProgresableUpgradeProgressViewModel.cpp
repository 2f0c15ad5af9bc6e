/*
 * Turns a station upgrade's record into a progress share and a countdown text. The icon and total
 * duration are read once at construction; after that each frame tick runs UpdateValues while the
 * section is visible, which reads the record's end time again.
 */
#include "upgrades/windows/ProgresableUpgradeProgressViewModel.h"

#include <algorithm>
#include <cmath>

#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "spine/time/TimeModel.h"
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"
#include "upgrades/UpgradingProgressableSerializable.h"

namespace Tundralis {

namespace {
// Limit in seconds, for both signs, that keeps the cast from double to a 64-bit integer within
// range.
constexpr double kProgressableSpanSeconds = 9.0e11;
}  // namespace

ProgresableUpgradeProgressViewModel::ProgresableUpgradeProgressViewModel(ProgressablesModel& progressables,
                                                                         TimeModel& time, ProgressableId id)
    : _progressables(progressables), _time(time), _id(id) {
    // If the settings, the record or the target level's upgrade is missing, _totalDuration stays 0
    // and the bar shows as full whenever a record exists.
    const ProgressableSettings* settings = _progressables.Settings().Get(id);
    if (settings != nullptr) _icon = settings->Icon();
    if (const UpgradingProgressableSerializable* record = _progressables.GetUpgradingProgressable(id))
        if (const ProgressableUpgradeSettings* upgrade =
                settings != nullptr ? settings->GetUpgradeForLevel(record->TargetLevel()) : nullptr)
            _totalDuration = upgrade->_duration;
    UpdateValues();
    _frameTick = Engine::Subscription(_time.FrameTick, [this](int) {
        if (_isVisible) UpdateValues();
    });
}

void ProgresableUpgradeProgressViewModel::UpdateValues() {
    const UpgradingProgressableSerializable* record = _progressables.GetUpgradingProgressable(_id);
    // Once the record is gone the last shown values stay.
    if (record == nullptr) return;
    // With a duration of 120 and 30 seconds left, the share is 1 - 30 / 120 = 0.75.
    const float secondsLeft = _time.GetSecondsLeft(record->DoneTime());
    // A zero duration (broken settings) shows the upgrade as done rather than dividing by it.
    _progress.SetValue(_totalDuration > 0.0f ? 1.0f - secondsLeft / _totalDuration : 1.0f);
    const double whole = std::clamp(std::ceil(static_cast<double>(secondsLeft)), -kProgressableSpanSeconds, kProgressableSpanSeconds);
    const auto seconds = static_cast<std::int64_t>(whole);
    // The text is rebuilt only when the whole second changes: 59.9 and 59.2 both round up to 60.
    // The empty test lets the first text through even if the seconds equal the starting -1.
    if (seconds == _shownSeconds && !_timeLeft.Value().empty()) return;
    _shownSeconds = seconds;
    _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

}  // namespace Tundralis
