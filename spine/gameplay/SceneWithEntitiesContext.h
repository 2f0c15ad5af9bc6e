#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "spine/gameplay/GameplaySceneContext.h"

namespace Tundralis::Gameplay {

// The context of a gameplay scene with enemies: waves, the enemy pool and
// the entity spawn points.
class SceneWithEntitiesContext : public GameplaySceneContext {
public:
    ENGINE_CLASS(SceneWithEntitiesContext, GameplaySceneContext)
    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Component* EnemiesPool() const { return _enemiesPool.Get(); }
    const Components& ExistingEntitiesSpawnPoints() const { return _entitiesSpawnPoints; }
    // The address of the scene's enemy waves settings asset.
    const std::string& WavesSettings() const { return _wavesSettings; }

    // Prepares every entity spawn point, in list order.
    void OnGameLoaded() override;
    // Authoring command: every active entity spawn point of the loaded scenes.
    void FindAllSpawnPoints();

private:
    std::string _wavesSettings;
    Engine::Ref<Engine::Component> _enemiesPool;
    Components _entitiesSpawnPoints;
};

}  // namespace Tundralis::Gameplay
