#pragma once

#include "passes/DailyMissionType.h"

namespace Tundralis {

// A mission of the day: its kind, the step of its chain it stands at, and
// whether the chain's last step was claimed.
struct DailyMission {
    DailyMissionType Type = DailyMissionType::DailyLogin;
    int Step = 0;
    bool IsFinished = false;
    friend bool operator==(const DailyMission&, const DailyMission&) = default;
};

}  // namespace Tundralis
