#pragma once

#include "platform/core/Event.h"

namespace Tundralis {

// Sniper mode entered (true) and left (false); SniperModeModel implements it
// beside ISniperModeState.
class ISniperModeEvents {
public:
    virtual ~ISniperModeEvents() = default;
    virtual Engine::Event<bool>& ActiveStateChanged() = 0;
};

}  // namespace Tundralis
