/*
 * Reads the enemy setup of a scene and works on its list of spawn points, which comes from the
 * stored fields or is rebuilt by a search.
 */
#include "spine/gameplay/SceneWithEntitiesContext.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"
#include "spine/gameplay/IEntitySpawnPoint.h"

namespace Tundralis::Gameplay {

void SceneWithEntitiesContext::ReadFields(Engine::FieldReader& fields) {
    GameplaySceneContext::ReadFields(fields);
    _wavesSettings = fields.String("_wavesSettings");
    fields.Reference("_enemiesPool", _enemiesPool);
    fields.References("_entitiesSpawnPoints", _entitiesSpawnPoints);
}

void SceneWithEntitiesContext::OnGameLoaded() {
    GameplaySceneContext::OnGameLoaded();
    // The cast gives null for an empty reference or a component that is no spawn point, and such
    // entries are skipped.
    for (const Engine::Ref<Engine::Component>& point : _entitiesSpawnPoints)
        if (auto* spawnPoint = dynamic_cast<IEntitySpawnPoint*>(point.Get())) spawnPoint->InitSpawnPoint();
}

void SceneWithEntitiesContext::FindAllSpawnPoints() {
    // Cleared before the runtime check, so without a current runtime the list ends up empty.
    _entitiesSpawnPoints.clear();
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime == nullptr) return;
    for (IEntitySpawnPoint* point : runtime->FindObjectsOfType<IEntitySpawnPoint>(false))
        if (auto* component = dynamic_cast<Engine::Component*>(point)) _entitiesSpawnPoints.emplace_back(component);
}

}  // namespace Tundralis::Gameplay
