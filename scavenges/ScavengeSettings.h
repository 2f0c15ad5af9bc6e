#pragma once

#include <vector>

#include "hud/ScavengeType.h"
#include "scavenges/ScavengeLevelSettings.h"
#include "tasks/core/TaskHintType.h"

namespace Tundralis {

// One scavenge type: its levels in story order (a later level wins once its
// unlock task is done) and the task hint that points at it.
struct ScavengeSettings {
    ScavengeType _scavengeType = ScavengeType::None;
    Gameplay::Tasks::TaskHintType _hintType{};
    std::vector<ScavengeLevelSettings> _levelSettings;

    ScavengeType GetScavengeType() const { return _scavengeType; }
    Gameplay::Tasks::TaskHintType HintType() const { return _hintType; }
    const std::vector<ScavengeLevelSettings>& LevelSettings() const { return _levelSettings; }
};

}  // namespace Tundralis
