#include "combat/minigame/SniperMiniGameModelData.h"

#include <algorithm>
#include <cstdint>

#include "spine/time/DateTimeExtensions.h"

namespace Tundralis::Gameplay {

namespace {
constexpr std::int64_t LatestResetTime = 253402300799;  // 9999-12-31 23:59:59 UTC
}

SniperMiniGameModelData::SniperMiniGameModelData() : _nextResetTime(DateTimeExtensions::FromUnixTimeStamp(0)) {}

void SniperMiniGameModelData::ProvideUpdates() {
    if (!_isDirty) return;
    AddUpdate(Brask::SimpleDataKey::SniperMiniGameResetTime, DateTimeExtensions::ToUnixTimeStamp(_nextResetTime));
    AddUpdate(Brask::SimpleDataKey::SniperMiniGameDailyUsed, _dailyUsed ? 1 : 0);
    AddUpdate(Brask::SimpleDataKey::SniperMiniGameRetryUsed, _retryUsed);
    _isDirty = false;
}

void SniperMiniGameModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A stamp before the epoch or past the year 9999 is a broken save: the
    // epoch makes the counters reset at once instead of overflowing the clock.
    std::int64_t resetTime = data.GetLong(Brask::SimpleDataKey::SniperMiniGameResetTime, 0, false);
    if (resetTime < 0 || resetTime > LatestResetTime) resetTime = 0;
    _nextResetTime = DateTimeExtensions::FromUnixTimeStamp(resetTime);
    _dailyUsed = data.GetInt(Brask::SimpleDataKey::SniperMiniGameDailyUsed, 0, false) == 1;
    _retryUsed = std::max(0, data.GetInt(Brask::SimpleDataKey::SniperMiniGameRetryUsed, 0, false));
}

}  // namespace Tundralis::Gameplay
