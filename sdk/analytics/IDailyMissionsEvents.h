#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Tundralis {

// What the daily missions tell the rest of the game (the daily missions model implements it).
class IDailyMissionsEvents {
public:
    virtual ~IDailyMissionsEvents() = default;

    // A mission's reward was claimed: mission name, mission type, mission points.
    virtual Engine::Event<const std::string&, const std::string&, int>& MissionClaimed() = 0;
};

}  // namespace Tundralis
