/*
 * Runs the life of the day's record: loading or a daily reset picks the record, subscribes to its
 * Updated event and counts a login. Each change to the record then comes out as
 * DailyStatisticsChanged.
 */
#include "sdk/statistics/StatisticsModel.h"

#include <memory>

#include "spine/time/TimeModel.h"

namespace Tundralis {

StatisticsModel::StatisticsModel(TimeModel& timeModel)
    : _timeModel(timeModel),
      _resetSubscription(timeModel.DailyResetTimeHasSet, [this](DateTime) { OnDailyResetTimeHasSet(); }) {}

StatisticsModel::~StatisticsModel() { Dispose(); }

void StatisticsModel::Dispose() {
    _resetSubscription = Engine::Subscription();
    _recordSubscription = Engine::Subscription();
}

void StatisticsModel::OnDataLoaded() {
    ModelBase::OnDataLoaded();
    // A load exactly at the reset time already starts a new day. With 2 saved logins, an earlier
    // load gives 3, a later one gives 1.
    if (TimeModel::CurrentTimeUtc() >= _data.NextDailyStatisticsResetTime()) {
        Reset();
    } else {
        SubscribeRecord();
        CountLogin();
    }
    DailyStatisticsChanged.Raise(_data.DailyStatistics());
}

void StatisticsModel::OnDailyResetTimeHasSet() {
    Reset();
    DailyStatisticsChanged.Raise(_data.DailyStatistics());
}

void StatisticsModel::Reset() {
    // The subscription belongs to the old record's event, so it goes before SetDailyStatistics
    // destroys that record.
    _recordSubscription = Engine::Subscription();
    _data.SetDailyStatistics(std::make_unique<Tundralis::DailyStatistics>());
    SubscribeRecord();
    _data.SetNextDailyStatisticsResetTime(_timeModel.DailyResetTime());
    CountLogin();
}

void StatisticsModel::CountLogin() {
    Tundralis::DailyStatistics& record = _data.DailyStatistics();
    record.SetLoginsCount(record.LoginsCount() + 1);
}

void StatisticsModel::SubscribeRecord() {
    _recordSubscription = Engine::Subscription(_data.DailyStatistics().Updated, [this] { OnRecordUpdated(); });
}

void StatisticsModel::OnRecordUpdated() { DailyStatisticsChanged.Raise(_data.DailyStatistics()); }

}  // namespace Tundralis
