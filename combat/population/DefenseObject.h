#pragma once

#include <vector>

#include "combat/population/IDefenseObject.h"
#include "platform/async/Routine.h"
#include "platform/async/WaitForSeconds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class Health;

namespace Enemies {
class Enemy;
}

// A building a horde attacks: once a second while enemies stand at it, it
// loses the base damage, a fifth more for every attacker beyond the first.
class DefenseObject : public Engine::Component, public IDefenseObject {
public:
    ENGINE_CLASS(DefenseObject, Component)
    static constexpr float DamageTakeIntervalTime = 1.0f;
    static constexpr float AdditionalDestroyersDamageMultiplier = 0.2f;
    // The wait between two damage steps, made once for the class.
    static inline const Engine::WaitForSeconds DamageTakeInterval{DamageTakeIntervalTime};

    DefenseObject();
    ~DefenseObject() override;

    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Event<DefenseObjectId, float>& HealthChanged() override { return _healthChanged; }
    Engine::Event<DefenseObjectId>& Destroyed() override { return _destroyed; }
    DefenseObjectId Id() const override { return _id; }
    IHealth* Health() const override;

    // Each enemy counts once.
    void TryAddDestroyer(Enemies::Enemy& enemy);
    void TryRemoveDestroyer(Enemies::Enemy& enemy);
    void ClearDestroyers() { _destroyers.clear(); }
    size_t DestroyersCount() const { return _destroyers.size(); }
    // Full health again, without the health's own change event; reports a ratio of 1.
    void ResetHealth();
    // The damage of one step with the attackers now listed.
    float GetDamageAmount() const;

    // The scene hooks: each damage step and the destruction.
    Engine::Event<> DamageTakenEvent;
    Engine::Event<> DestroyedEvent;

    void Setup(DefenseObjectId id, Gameplay::Health* health, float damageTakenBaseValue);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine KeepTakingDamage();
    void TakeDamage();

    Engine::Event<DefenseObjectId, float> _healthChanged;
    Engine::Event<DefenseObjectId> _destroyed;
    DefenseObjectId _id = DefenseObjectId::HuntressTower;
    Engine::Ref<Gameplay::Health> _health;
    float _damageTakenBaseValue = 0.0f;
    std::vector<Engine::Ref<Enemies::Enemy>> _destroyers;
    Engine::RoutineHandle _keepTakingDamageRoutine;
};

}  // namespace Tundralis::Gameplay
