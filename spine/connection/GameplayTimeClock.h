#pragma once

#include "spine/connection/GameplayTime.h"
#include "spine/connection/IGameplayClock.h"

namespace Tundralis {

// The process's gameplay clock behind the clock interface, for models made
// before the session that advances it (the tutorial, row 10).
class GameplayTimeClock final : public IGameplayClock {
public:
    float Time() const override { return GameplayTime::Now(); }

    // Stateless, so one for the process.
    static const GameplayTimeClock& Instance() {
        static const GameplayTimeClock clock;
        return clock;
    }
};

}  // namespace Tundralis
