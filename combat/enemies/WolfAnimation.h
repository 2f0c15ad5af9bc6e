#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/LeggedEnemyAnimation.h"
#include "combat/enemies/StateAnimations.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay::Enemies {

class EnemyPathfindingBehaviour;

// A wolf's attacks: a stationary bite within the melee range or a lunge from
// the ranged range. An `_advancedFight` wolf picks the clip at each attack
// trigger and, lunging, is carried towards where the target stood when the
// attack started (its path following held and its speed raised meanwhile);
// any other wolf always plays the lunge clip and never moves during it.
// Fields `_enemyRangedAttackAnimations`, `_enemyStationaryAttackAnimations`.
class WolfAnimation : public LeggedEnemyAnimation {
public:
    ENGINE_CLASS(WolfAnimation, LeggedEnemyAnimation)
    static constexpr float DistanceFactor = 0.25f;

    WolfAnimation();
    ~WolfAnimation() override;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(InitValues& values) override;
    void Dispose() override;
    void OnDestroy() override;

    // The lunge clip's landing event.
    void Landed() { _isMidAir = false; }
    static void DeclareClipEventReceivers();

    bool IsLunging() const { return _lunging; }
    bool IsAttacking() const { return _isAttacking; }
    bool IsMidAir() const { return _isMidAir; }
    const Clip& RangedAttackAnimation() const { return _rangedAttackAnimation; }
    const Clip& StationaryAttackAnimation() const { return _stationaryAttackAnimation; }
    void SetRangedAttackAnimations(StateAnimations animations) { _enemyRangedAttackAnimations = std::move(animations); }

private:
    void OnAttackTriggered(Enemy& enemy);
    void OnAttackStarted(Enemy& enemy, int index);
    void OnAttackEnded(Enemy& enemy);
    void CancelLunge();
    Engine::Task<void> ForceMoveWolfTowardsPlayer(Engine::Ref<Engine::Transform> target);

    StateAnimations _enemyRangedAttackAnimations;
    StateAnimations _enemyStationaryAttackAnimations;
    Clip _rangedAttackAnimation;
    Clip _stationaryAttackAnimation;
    EnemyPathfindingBehaviour* _enemyPathfinding = nullptr;
    // The running lunge; dropping it ends the move and restores the mover.
    Engine::Task<void> _lunge;
    bool _lunging = false;
    bool _isAttacking = false;
    bool _isMidAir = false;
    Engine::Subscription _attackTriggered;
    Engine::Subscription _attackStarted;
    Engine::Subscription _attackEnded;
};

}  // namespace Tundralis::Gameplay::Enemies
