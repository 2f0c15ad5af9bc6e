#pragma once

#include "combat/enemies/EnemyComponent.h"
#include "combat/enemies/IEnemySpawnBehaviours.h"
#include "combat/enemies/StateAnimations.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Tundralis::Gameplay {
class DestructibleObject;
}

namespace Tundralis::Gameplay::Enemies {

class DestructibleForEnemy;

// An enemy seated at a nearby destructible: each time it returns to its
// origin it sits (seated idle, stand-up shout, turned to face the seat's look
// point, movement held) while the seat stands, else it stands. Fields
// `_searchRange`, `_enemyStandingIdleAnimations`, `_enemyStandAgroAnimations`,
// `_stationaryIdleSitting`, `_stationaryAgroToStand`.
class EnemySittingBehaviour : public EnemyComponent, public IEnemySittingSetup {
public:
    ENGINE_CLASS(EnemySittingBehaviour, EnemyComponent)
    static constexpr float TurnDuration = 0.5f;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(InitValues& values) override;
    void Dispose() override;
    void OnDestroy() override;

    // The destructible seat nearest the enemy within `_searchRange` on the
    // "Destructible" layer, then the animations for it.
    void PrepareDestructibleForEnemy() override;
    void TrySetSitingAnimsOnReturned(Enemy& enemy);
    void SetSittingAnimations(Enemy& enemy);
    void SetStandingAnimations(Enemy& enemy);
    void InteruptSitting();

    DestructibleForEnemy* DestructibleForSitting() const { return _destructibleForSitting.Get(); }
    bool CanSitOnDestructible() const { return _canSitOnDestructible; }
    bool IsTurningToSeat() const { return _rotationToLookAtTween.IsPlaying(); }

    // Test and content seams.
    void SetSearchRange(float range) { _searchRange = range; }
    void SetAnimations(StateAnimations standingIdle, StateAnimations standAgro, StateAnimations sittingIdle,
                       StateAnimations agroToStand);

private:
    void CheckDestructible();
    void DestructibleForSitting_Destroyed();
    void ForgetSeat();

    float _searchRange = 0.0f;
    Engine::Ref<DestructibleForEnemy> _destructibleForSitting;
    StateAnimations _enemyStandingIdleAnimations;
    StateAnimations _enemyStandAgroAnimations;
    StateAnimations _stationaryIdleSitting;
    StateAnimations _stationaryAgroToStand;
    bool _canSitOnDestructible = false;
    Engine::Tween _rotationToLookAtTween;
    Engine::Subscription _shoutCompleted;
    Engine::Subscription _returned;
    Engine::Subscription _targetGained;
    Engine::Subscription _seatDestroyed;
};

}  // namespace Tundralis::Gameplay::Enemies
