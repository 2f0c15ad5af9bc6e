#pragma once

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

// Enemy waves and gem drops. Values are read from the remote configuration at each call.
class EnemiesRemoteSettings {
public:
    int GunSoundWaveMaxEnemiesAgroedCount() const {
        return RemoteConfigSource::Live().gunSoundWaveMaxEnemiesAgroedCount;
    }
    float TimeAfterWaveEnemyWillBeAutokilled() const {
        return RemoteConfigSource::Live().timeAfterWaveEnemyWillBeAutokilled;
    }
    int AmountOfGemsToDrop() const { return RemoteConfigSource::Live().amountOfGemsToDrop; }
    float EnemyGemsDropPropability() const { return RemoteConfigSource::Live().enemyGemsDropPropability; }
};

}  // namespace Tundralis
