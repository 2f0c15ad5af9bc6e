#pragma once

#include <cstdint>

namespace Brask {

// A remote record of the idle-loot conversion: the longest generation time,
// in seconds, that a conversion counts.
class IdleLootConversionStats {
public:
    IdleLootConversionStats() = default;
    explicit IdleLootConversionStats(std::int64_t maxGenerateTime) : maxGenerateTime(maxGenerateTime) {}

    std::int64_t MaxGenerateTime() const { return maxGenerateTime; }

private:
    std::int64_t maxGenerateTime = 0;
};

}  // namespace Brask
