#pragma once

namespace Tundralis::Gameplay {
class DestructibleManyMeshController;
}

namespace Tundralis::Gameplay::Enemies {

// An enemy flattening a scene's instanced snow as it walks
// (EnemySnowInteractionBehaviour implements it).
class IEnemySnowInteraction {
public:
    virtual ~IEnemySnowInteraction() = default;
    virtual void EnableSnowInteraction(DestructibleManyMeshController& snow) = 0;
    virtual void DisableSnowInteraction(DestructibleManyMeshController& snow) = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
