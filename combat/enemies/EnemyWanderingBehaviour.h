#pragma once

#include "combat/enemies/EnemyComponent.h"
#include "combat/enemies/IEnemySpawnBehaviours.h"
#include "combat/spawn/EnemyWanderZone.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Enemies {

// The enemy's wander zone, handed to its tree (the tree's "c_WanderConfig"
// holds this component; the wander task asks its zone for destinations).
// Field `_wanderConfig` (an EnemyWanderZone).
class EnemyWanderingBehaviour : public EnemyComponent, public IEnemyWanderingSetup {
public:
    ENGINE_CLASS(EnemyWanderingBehaviour, EnemyComponent)

    Engine::Event<> OriginChanged;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(InitValues& values) override;
    void Dispose() override;

    void SetUpWanderConfig() override;
    void SetWanderConfigInBehaviorTree();
    void OverrideWanderConfigOrigin(const glm::vec3& point);
    void OverrideWandering(bool canWander);

    EnemyWanderZone& WanderConfig() { return _wanderConfig; }
    const EnemyWanderZone& WanderConfig() const { return _wanderConfig; }

private:
    EnemyWanderZone _wanderConfig;
    bool _initialised = false;
};

}  // namespace Tundralis::Gameplay::Enemies
