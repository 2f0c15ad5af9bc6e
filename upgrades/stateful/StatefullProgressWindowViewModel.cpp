#include "upgrades/stateful/StatefullProgressWindowViewModel.h"

#include <algorithm>
#include <cmath>

#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "spine/time/TimeModel.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectData.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"

namespace Tundralis {

namespace {
// Past this a time span no longer holds the seconds.
constexpr double StatefullProgressSpanSeconds = 9.0e11;
}  // namespace

StatefullProgressWindowViewModel::StatefullProgressWindowViewModel(const std::string& objectGuid, TimeModel& time)
    : _object(StatfullObjectCompletionTimeProvider::Find(objectGuid)), _time(time) {
    if (const StatefullObjectData* data = _object ? _object->ObjectData() : nullptr) _objectIcon = data->Settings().Icon();
    // Filled at once so the section never shows an empty time before its first frame.
    UpdateValues();
    _frameTick = Engine::Subscription(_time.FrameTick, [this](int) {
        if (_isVisible) UpdateValues();
    });
}

void StatefullProgressWindowViewModel::UpdateValues() {
    StateChangeableObject* object = _object.Get();
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    if (data == nullptr || object->CurrentStateIndex() != 1) return;
    const float secondsLeft = _time.GetSecondsLeft(data->UpgradeDoneTime());
    const float duration = data->UpgradingDuration();
    // A zero length (broken settings) shows the timer as done rather than dividing by it.
    _progress.SetValue(duration > 0.0f ? 1.0f - secondsLeft / duration : 1.0f);
    const double whole = std::clamp(std::ceil(static_cast<double>(secondsLeft)), -StatefullProgressSpanSeconds,
                                    StatefullProgressSpanSeconds);
    const auto seconds = static_cast<std::int64_t>(whole);
    if (seconds == _shownSeconds && !_timeLeft.Value().empty()) return;
    _shownSeconds = seconds;
    _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

}  // namespace Tundralis
