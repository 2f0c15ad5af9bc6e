#pragma once

#include <unordered_map>

#include "combat/population/EnemiesDestinationTraversingBlocker.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::EntitiesSpawnSystem {
class ISpawnableEntity;
}

namespace Tundralis::Gameplay::Enemies {

// A blocked horde enemy stops where it is, its AI off, faces `_lookAtTransform`
// and plays fake attacks (one whenever none is playing) until it goes back to
// its pool. One loop per enemy: a second block of the same enemy cancels the first loop.
class LoopAttackOnTraversingBlocked : public EnemiesDestinationTraversingBlocker {
public:
    ENGINE_CLASS(LoopAttackOnTraversingBlocked, EnemiesDestinationTraversingBlocker)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetLookAt(Engine::Transform* target) { _lookAtTransform = target; }
    bool IsLooping(const Enemy& enemy) const { return _enemiesTokens.contains(&enemy); }

protected:
    void OnTraversingEnded(Enemy& enemy) override;
    void OnDestroy() override;

private:
    Engine::Task<void> LoopAttack(Engine::Ref<Enemy> enemy, Engine::CancellationToken lifetime);
    void ReleaseEnemyToken(EntitiesSpawnSystem::ISpawnableEntity& entity);

    Engine::Ref<Engine::Transform> _lookAtTransform;
    std::unordered_map<const Enemy*, Engine::CancellationTokenSource> _enemiesTokens;
    Engine::CancellationTokenSource _globalTokenSource;
    Engine::Subscription _released;
};

}  // namespace Tundralis::Gameplay::Enemies
