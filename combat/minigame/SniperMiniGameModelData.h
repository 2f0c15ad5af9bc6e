#pragma once

#include "spine/models/ModelDataBase.h"
#include "spine/time/DateTime.h"

namespace Tundralis::Gameplay {

// The mini-game's daily counters: when they next reset, whether today's free
// challenge was started and how many advert retries were used.
class SniperMiniGameModelData final : public ModelDataBase {
public:
    SniperMiniGameModelData();

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::SniperMiniGameModel; }

    DateTime NextResetTime() const { return _nextResetTime; }
    void SetNextResetTime(DateTime time) { _nextResetTime = time; }
    bool DailyUsed() const { return _dailyUsed; }
    void SetDailyUsed(bool used) { _dailyUsed = used; }
    int RetryUsed() const { return _retryUsed; }
    void SetRetryUsed(int used) { _retryUsed = used; }

    bool IsDirty() const { return _isDirty; }
    void MarkDirty() { _isDirty = true; }

protected:
    // Only a changed data writes its keys (the kept values stay in the save).
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    DateTime _nextResetTime;
    bool _dailyUsed = false;
    int _retryUsed = 0;
    bool _isDirty = true;
};

}  // namespace Tundralis::Gameplay
