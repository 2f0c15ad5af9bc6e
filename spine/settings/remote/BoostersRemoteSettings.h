#pragma once

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

// The tool booster. Values are read from the remote configuration at each call.
class BoostersRemoteSettings {
public:
    float ToolBoosterMultiplier() const { return RemoteConfigSource::Live().toolBoosterMultiplier; }
    int ToolBoosterDuration() const { return RemoteConfigSource::Live().toolBoosterDuration; }
    float ToolBoosterFreeCount() const { return static_cast<float>(RemoteConfigSource::Live().toolBoosterFreeCount); }
    int ToolBoosterCooldown() const { return RemoteConfigSource::Live().toolBoosterCooldown; }
    int TaskToShowToolBoosterOffer() const { return RemoteConfigSource::Live().taskToShowToolBoosterOffer; }
};

}  // namespace Tundralis
