#pragma once

namespace Tundralis {

// What the player did since the last daily reset, read-only.
class IDailyStatistics {
public:
    virtual ~IDailyStatistics() = default;

    virtual int LoginsCount() const = 0;
    virtual int KillsCount() const = 0;
    virtual int DestroyedObjectsCount() const = 0;
    virtual int CompletedScavengesCount() const = 0;
    virtual int CraftsCount() const = 0;
    virtual int MoneyFound() const = 0;
    virtual int FiresLitCount() const = 0;
    virtual int HuntressIdleLootSentCount() const = 0;
};

}  // namespace Tundralis
