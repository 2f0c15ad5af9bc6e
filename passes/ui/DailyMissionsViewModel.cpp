#include "passes/ui/DailyMissionsViewModel.h"

#include <algorithm>
#include <cstdint>

#include "framework/TimeSpan.h"
#include "passes/DailyMissionsModel.h"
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
    if (reset <= 0) {
        _timeLeftText.SetValue(std::string());
        return;
    }
    const std::int64_t left = std::max<std::int64_t>(0, reset - Engine::Clock::UtcNowSeconds());
    _timeLeftText.SetValue(TimeModel::RoundTimeSpanToString(Brask::TimeSpan::FromSeconds(static_cast<double>(left))));
}

}  // namespace Tundralis::UI
