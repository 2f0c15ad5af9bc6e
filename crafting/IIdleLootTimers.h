#pragma once

#include <vector>

#include "crafting/IdleLootGeneratorTimer.h"

namespace Tundralis {

// The idle-loot model's generator groups.
class IIdleLootTimers {
public:
    virtual ~IIdleLootTimers() = default;

    virtual std::vector<IdleLootGeneratorTimer> GeneratorGroupTimers() const = 0;
};

}  // namespace Tundralis
