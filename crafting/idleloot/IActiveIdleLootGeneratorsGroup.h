#pragma once

#include <cstdint>

namespace Tundralis {

// A running loot cycle: an idle-loot group or a loot delivery.
class IActiveIdleLootGeneratorsGroup {
public:
    virtual ~IActiveIdleLootGeneratorsGroup() = default;

    // Unix seconds at which the cycle ends.
    virtual std::int64_t DoneTime() const = 0;
    virtual bool IsDone() const = 0;
};

}  // namespace Tundralis
