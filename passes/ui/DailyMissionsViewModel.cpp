/*
 * Feeds the HUD's daily missions button from two sources: a change of the missions refreshes the
 * mark and the time, a tick of the clock only the time. Dispose cuts both sources and makes taps
 * do nothing, while the last values stay readable.
 */
#include "passes/ui/DailyMissionsViewModel.h"

#include <algorithm>
#include <cstdint>

#include "framework/TimeSpan.h"
#include "passes/DailyMissionsModel.h"
#include "passes/ui/PassWatch.h"
#include "platform/core/Clock.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

DailyMissionsViewModel::DailyMissionsViewModel(DailyMissionsModel& missions, TimeModel* timeModel)
    : _missions(missions) {
    _missionsSubscription = Engine::Subscription(_missions.MissionsChanged, [this] { Refresh(); });
    if (timeModel != nullptr)
        _tickSubscription = Engine::Subscription(timeModel->SecondsTick, [this](int) { RefreshTimeLeft(); });
    Refresh();
}

DailyMissionsViewModel::~DailyMissionsViewModel() { Dispose(); }

void DailyMissionsViewModel::Dispose() {
    // The destructor calls this again after an explicit Dispose; the flag turns the repeat into a
    // no-op.
    if (_disposed) return;
    _disposed = true;
    _missionsSubscription = Engine::Subscription();
    _tickSubscription = Engine::Subscription();
}

void DailyMissionsViewModel::HandleButtonClick() {
    if (!_disposed) _missions.ShowWindow();
}

void DailyMissionsViewModel::Refresh() {
    _isClaimAvailable.SetValue(_missions.HasClaimable());
    RefreshTimeLeft();
}

void DailyMissionsViewModel::RefreshTimeLeft() {
    const std::int64_t reset = _missions.NextResetTime();
    // A reset at 1000 seen at 940 passes 60 seconds and true; a reset time of 0 passes false,
    // marking that there is none to count to.
    _timeLeftText.SetValue(PassWatch::TimeLeftText(reset - Engine::Clock::UtcNowSeconds(), reset > 0));
}

}  // namespace Tundralis::UI
