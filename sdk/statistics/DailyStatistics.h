#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "sdk/statistics/IDailyStatistics.h"

namespace Tundralis {

// One day's counters. Every setter stores the value, marks the record dirty
// (it is written with the next save) and raises Updated.
class DailyStatistics final : public IDailyStatistics {
public:
    Engine::Event<> Updated;

    int LoginsCount() const override { return _loginsCount; }
    int KillsCount() const override { return _killsCount; }
    int DestroyedObjectsCount() const override { return _destroyedObjectsCount; }
    int CompletedScavengesCount() const override { return _completedScavengesCount; }
    int CraftsCount() const override { return _craftsCount; }
    int MoneyFound() const override { return _moneyFound; }
    int FiresLitCount() const override { return _firesLitCount; }
    int HuntressIdleLootSentCount() const override { return _huntressIdleLootSentCount; }

    void SetLoginsCount(int value) { Set(_loginsCount, value); }
    void SetKillsCount(int value) { Set(_killsCount, value); }
    void SetDestroyedObjectsCount(int value) { Set(_destroyedObjectsCount, value); }
    void SetCompletedScavengesCount(int value) { Set(_completedScavengesCount, value); }
    void SetCraftsCount(int value) { Set(_craftsCount, value); }
    void SetMoneyFound(int value) { Set(_moneyFound, value); }
    void SetFiresLitCount(int value) { Set(_firesLitCount, value); }
    void SetHuntressIdleLootSentCount(int value) { Set(_huntressIdleLootSentCount, value); }

    // True on creation and after every change; false once written.
    bool IsDirty() const { return _isDirty; }
    void SetIsDirty(bool dirty) { _isDirty = dirty; }

    // One JSON object of the eight counters under their member names, in order.
    std::string ToJson() const;
    // None for a text that is no such object (a member it lacks reads as 0);
    // the record read is not dirty.
    static std::optional<DailyStatistics> FromJson(const std::string& text);

    DailyStatistics() = default;
    // Copies the counters only: listeners stay with their record.
    DailyStatistics(const DailyStatistics& other);
    DailyStatistics& operator=(const DailyStatistics& other);

private:
    void Set(int& field, int value) {
        field = value;
        _isDirty = true;
        Updated.Raise();
    }

    int _loginsCount = 0;
    int _killsCount = 0;
    int _destroyedObjectsCount = 0;
    int _completedScavengesCount = 0;
    int _craftsCount = 0;
    int _moneyFound = 0;
    int _firesLitCount = 0;
    int _huntressIdleLootSentCount = 0;
    bool _isDirty = true;
};

}  // namespace Tundralis
