/*
 * Holds the record and the next reset time between loads and saves. The record pointer is never
 * null after construction, which lets the accessors dereference it unchecked.
 */
#include "sdk/statistics/StatisticsModelData.h"

#include <utility>

#include "spine/time/DateTimeExtensions.h"

namespace Tundralis {

StatisticsModelData::StatisticsModelData()
    : _dailyStatistics(std::make_unique<Tundralis::DailyStatistics>()),
      _nextDailyStatisticsResetTime(DateTimeExtensions::FromUnixTimeStamp(0)) {}

void StatisticsModelData::SetDailyStatistics(std::unique_ptr<Tundralis::DailyStatistics> record) {
    // A null argument becomes a fresh record, keeping the pointer valid.
    _dailyStatistics = record ? std::move(record) : std::make_unique<Tundralis::DailyStatistics>();
}

void StatisticsModelData::ProvideUpdates() {
    if (_dailyStatistics->IsDirty()) {
        AddUpdate(Brask::SimpleDataKey::DailyStatistics, _dailyStatistics->ToJson());
        // Cleared once the text is handed over; the next setter call marks the record again. The
        // reset time below has no such flag and goes out on every call.
        _dailyStatistics->SetIsDirty(false);
    }
    AddUpdate(Brask::SimpleDataKey::NextDailyStatisticsResetTime,
              DateTimeExtensions::ToUnixTimeStamp(_nextDailyStatisticsResetTime));
}

void StatisticsModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A first run has neither value; the reset time 0 makes the first load reset.
    const std::string text = data.GetString(Brask::SimpleDataKey::DailyStatistics, "", false);
    std::optional<Tundralis::DailyStatistics> read;
    if (!text.empty()) read = Tundralis::DailyStatistics::FromJson(text);
    // Unreadable text gives a new record with zero counters, which starts dirty and so is written
    // at the next save.
    _dailyStatistics =
        read ? std::make_unique<Tundralis::DailyStatistics>(*read) : std::make_unique<Tundralis::DailyStatistics>();
    _nextDailyStatisticsResetTime = DateTimeExtensions::FromUnixTimeStamp(
        data.GetLong(Brask::SimpleDataKey::NextDailyStatisticsResetTime, 0, false));
}

}  // namespace Tundralis
