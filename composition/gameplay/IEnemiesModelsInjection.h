#pragma once

namespace Tundralis {

class IModelsHolder;

// What the gameplay state asks of combat once its models are loaded: every
// live enemy gets its models (EntitiesSpawnModel implements it).
class IEnemiesModelsInjection {
public:
    virtual ~IEnemiesModelsInjection() = default;
    virtual void InjectModelsIntoLiveEnemies(IModelsHolder& models) = 0;
};

}  // namespace Tundralis
