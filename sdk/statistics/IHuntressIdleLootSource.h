#pragma once

#include "platform/core/Event.h"

namespace Tundralis {

// The huntress's scavenge model: raised when she is sent for idle loot.
class IHuntressIdleLootSource {
public:
    virtual ~IHuntressIdleLootSource() = default;

    virtual Engine::Event<>& HuntressIdleLootSent() = 0;
};

}  // namespace Tundralis
