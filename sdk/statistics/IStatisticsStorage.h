#pragma once

namespace Tundralis {

class DailyStatistics;

// The writable current record, for the model that counts. The record is
// replaced at every daily reset: read it again for every update.
class IStatisticsStorage {
public:
    virtual ~IStatisticsStorage() = default;
    virtual Tundralis::DailyStatistics& DailyStatistics() = 0;
};

}  // namespace Tundralis
