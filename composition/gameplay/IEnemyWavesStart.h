#pragma once

namespace Tundralis {

// What the base-building episodes ask of the enemy waves when their gameplay
// starts (EnemiesWavesModel implements it).
class IEnemyWavesStart {
public:
    virtual ~IEnemyWavesStart() = default;
    virtual void OnGameLoaded() = 0;
};

}  // namespace Tundralis
