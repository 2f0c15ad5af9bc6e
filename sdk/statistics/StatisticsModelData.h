#pragma once

#include <memory>

#include "sdk/statistics/DailyStatistics.h"
#include "spine/models/ModelDataBase.h"
#include "spine/time/DateTime.h"

namespace Tundralis {

// The current day's record and the moment of the next daily reset. The
// record is written only when it changed since the last write.
class StatisticsModelData final : public ModelDataBase {
public:
    StatisticsModelData();

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::StatisticsModel; }

    Tundralis::DailyStatistics& DailyStatistics() { return *_dailyStatistics; }
    const Tundralis::DailyStatistics& DailyStatistics() const { return *_dailyStatistics; }
    void SetDailyStatistics(std::unique_ptr<Tundralis::DailyStatistics> record);

    DateTime NextDailyStatisticsResetTime() const { return _nextDailyStatisticsResetTime; }
    void SetNextDailyStatisticsResetTime(DateTime time) { _nextDailyStatisticsResetTime = time; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    std::unique_ptr<Tundralis::DailyStatistics> _dailyStatistics;
    DateTime _nextDailyStatisticsResetTime;
};

}  // namespace Tundralis
