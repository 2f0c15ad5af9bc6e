#pragma once

namespace Tundralis {

// What the inventory asks of the global stats manager.
class IGlobalStatsManager {
public:
    virtual ~IGlobalStatsManager() = default;
    // Recomputes every global stat from the owned modifiers.
    virtual void CalculateAllStats() = 0;
};

}  // namespace Tundralis
