#pragma once

#include <vector>

#include "combat/enemies/EnemyComponent.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class DestructibleManyMeshController;
class MeshDestroyer;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {

// The enemy's snow-flattening volumes, handed to the scene's instanced snow
// while a spawn override asks for it. Field `_snowDestroyers`.
class EnemySnowInteractionBehaviour : public EnemyComponent {
public:
    ENGINE_CLASS(EnemySnowInteractionBehaviour, EnemyComponent)

    void ReadFields(Engine::FieldReader& fields) override;
    // Each destroyer registered with (or removed from) the snow, in order.
    void EnableSnowInteraction(DestructibleManyMeshController& snow);
    void DisableSnowInteraction(DestructibleManyMeshController& snow);

    void SetSnowDestroyers(std::vector<Engine::Ref<MeshDestroyer>> destroyers) { _snowDestroyers = std::move(destroyers); }

private:
    std::vector<Engine::Ref<MeshDestroyer>> _snowDestroyers;
};

}  // namespace Tundralis::Gameplay::Enemies
