#pragma once

#include <cstdint>

namespace Tundralis {

// The device's local wall clock as whole seconds since 1970-01-01 00:00 of
// that clock (the UTC device clock shifted by the zone's offset). The dog's
// cooldowns are kept in it, so a change of time zone shifts them.
class LocalClock {
public:
    static std::int64_t NowSeconds();
    // The same with the fraction of the second.
    static double NowSecondsPrecise();
    // The local seconds of a UTC Unix time.
    static std::int64_t FromUtcSeconds(std::int64_t utcSeconds);
};

}  // namespace Tundralis
