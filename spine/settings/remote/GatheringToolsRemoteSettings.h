#pragma once

#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// The gathering tools' remote values. Values are read from the remote configuration at each call. Its JSON keys
// are parsed once, when the section is built.
class GatheringToolsRemoteSettings {
public:
    GatheringToolsRemoteSettings();
    float GlobalDamageMultiplier() const { return RemoteConfigSource::Live().gatheringToolDamageMultiplier; }
    float BaseGatheringCritMultiplier() const { return RemoteConfigSource::Live().baseGatheringCritMultiplier; }
    int GatheringPerkExtraDrop() const { return RemoteConfigSource::Live().gatheringPerkExtraDrop; }
    int InitialFlamethrowerFuel() const { return RemoteConfigSource::Live().initialFlamethrowerFuel; }
    float GlobalDeathBlowForce() const { return RemoteConfigSource::Live().globalDeathBlowForce; }
    // "gatheringToolUpgradeTimes"
    const RemoteJsonDocument& GatheringToolUpgradeTimes() const { return _gatheringToolUpgradeTimes; }

private:
    RemoteJsonDocument _gatheringToolUpgradeTimes;
};

}  // namespace Tundralis
