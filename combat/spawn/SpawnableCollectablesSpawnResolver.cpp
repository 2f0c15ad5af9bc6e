/*
 * Puts a pooled collectable on its spawn point, and always reports success because no step here
 * can refuse the object.
 */
#include "combat/spawn/SpawnableCollectablesSpawnResolver.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/spawn/EntitySpawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Tundralis::EntitiesSpawnSystem {

bool SpawnableCollectablesSpawnResolver::OnSpawn(Gameplay::SpawnableCollectable& collectable, EntitySpawnPoint& point) {
    Engine::Transform* node = collectable.GetTransform();
    node->SetParent(point.GetTransform(), false);
    node->SetLocalPosition(glm::vec3(0.0f));
    node->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    collectable.GetGameObject()->SetActive(true);
    // The key is set before OnEntitySpawned, so the collectable already knows its point when it is
    // told.
    collectable.SetPointId(point.SpawnPointKey());
    collectable.OnEntitySpawned();
    return true;
}

}  // namespace Tundralis::EntitiesSpawnSystem
