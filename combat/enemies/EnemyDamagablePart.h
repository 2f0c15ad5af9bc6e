#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "scavenges/defence/IDamageablePart.h"

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// One hit zone on an enemy's skeleton: its enemy (`enemyRef`), its body
// (`rb`, which a killing hit pushes) and its damage multiplier, looked up by
// the zone's class in the enemy's settings. The kinds below differ only in
// their extra reactions to a precise hit.
class EnemyDamagablePart : public Engine::Component, public IDamageablePart {
public:
    ENGINE_CLASS(EnemyDamagablePart, Component)

    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Transform* Transform() const override { return GetTransform(); }
    Engine::Rigidbody* Rigidbody() const override { return _rb.Get(); }
    ICombatTarget* Owner() const override;
    // 1 when the settings name no multiplier for this kind (or there are none).
    float GetDamageForPart(float baseDamage) const override;

    Enemy* GetEnemy() const { return _enemyRef.Get(); }
    void SetEnemy(Enemy* enemy);
    void SetRigidbody(Engine::Rigidbody* body);

private:
    Engine::Ref<Enemy> _enemyRef;
    Engine::Ref<Engine::Rigidbody> _rb;
};

// The head: a precise hit shows "Headshot" and plays the common head-shot sound.
class EnemyHeadDamagable : public EnemyDamagablePart {
public:
    ENGINE_CLASS(EnemyHeadDamagable, EnemyDamagablePart)
    void ResolveAdditionalEvents(IModelsHolder& models, const glm::vec3& hitPosition) override;
};

class EnemyTorsoDamagable : public EnemyDamagablePart {
public:
    ENGINE_CLASS(EnemyTorsoDamagable, EnemyDamagablePart)
    void ResolveAdditionalEvents(IModelsHolder&, const glm::vec3&) override {}
};

class EnemyArmDamagable : public EnemyDamagablePart {
public:
    ENGINE_CLASS(EnemyArmDamagable, EnemyDamagablePart)
    void ResolveAdditionalEvents(IModelsHolder&, const glm::vec3&) override {}
};

class EnemyLegDamagable : public EnemyDamagablePart {
public:
    ENGINE_CLASS(EnemyLegDamagable, EnemyDamagablePart)
    void ResolveAdditionalEvents(IModelsHolder&, const glm::vec3&) override {}
};

// A zone covering the whole body.
class EnemyWholeDamagable : public EnemyDamagablePart {
public:
    ENGINE_CLASS(EnemyWholeDamagable, EnemyDamagablePart)
    void ResolveAdditionalEvents(IModelsHolder&, const glm::vec3&) override {}
};

}  // namespace Tundralis::Gameplay::Enemies
