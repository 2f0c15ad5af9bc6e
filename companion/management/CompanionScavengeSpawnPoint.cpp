/*
 * Keeps the spawn point listed in the scene registry from Awake to OnDestroy, where the dog's
 * resting resolver finds it by type.
 */
#include "companion/management/CompanionScavengeSpawnPoint.h"

#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay::Companion {

void CompanionScavengeSpawnPoint::Awake() { SceneObjectsRegistry::IncludeIdLessObject<CompanionScavengeSpawnPoint>(this); }

void CompanionScavengeSpawnPoint::OnDestroy() {
    SceneObjectsRegistry::ExcludeIdLessObject<CompanionScavengeSpawnPoint>(this);
}

}  // namespace Tundralis::Gameplay::Companion
