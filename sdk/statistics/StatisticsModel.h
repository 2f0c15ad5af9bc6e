#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "sdk/statistics/IStatisticsStorage.h"
#include "sdk/statistics/StatisticsModelData.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class TimeModel;

// Owns the current day's statistics: counts a login at every start, starts a
// new record at the daily reset (on load when the reset passed while the
// game was closed, and while playing when the time model says so) and
// forwards every change as DailyStatisticsChanged.
class StatisticsModel final : public ModelBase, public IStatisticsStorage, public Brask::IDisposable {
public:
    explicit StatisticsModel(TimeModel& timeModel);
    ~StatisticsModel() override;

    // With the current record: after every change, after loading and after a reset.
    Engine::Event<const IDailyStatistics&> DailyStatisticsChanged;

    // The current record, read-only (the daily missions read it).
    const IDailyStatistics& DailyStatistics() const { return _data.DailyStatistics(); }
    // IStatisticsStorage: the writable record.
    Tundralis::DailyStatistics& DailyStatistics() override { return _data.DailyStatistics(); }

    ModelDataBase& SaveableData() override { return _data; }
    void Dispose() override;

protected:
    void OnDataLoaded() override;

private:
    void OnDailyResetTimeHasSet();
    void Reset();
    void CountLogin();
    void SubscribeRecord();
    void OnRecordUpdated();

    TimeModel& _timeModel;
    StatisticsModelData _data;
    Engine::Subscription _resetSubscription;
    Engine::Subscription _recordSubscription;
};

}  // namespace Tundralis
