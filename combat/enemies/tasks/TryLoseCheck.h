#pragma once

#include "combat/enemies/tasks/EnemyTaskVariables.h"
#include "platform/bt/BtTask.h"

namespace Tundralis {

// Whether the enemy may let its target go (success) or keeps it (failure).
// Fields `_settings`, `_target`, `_self`, `_ignoreYAxis`.
class TryLoseCheck : public Engine::BtActionTask, public EnemyTaskVariables {
public:
    ENGINE_CLASS(TryLoseCheck, BtActionTask)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    void OnAwake(Engine::BtContext& context) override;
    bool TargetDistance(Engine::BtContext& context, float& squared) const;

    SharedEnemySettings _settings;
    SharedCharacter _target;
    SharedEnemy _self;
    Engine::BtParam<bool> _ignoreYAxis;
    Engine::Ref<Engine::Transform> _meTransform;
};

// Lets go when not aggressive, the target is unreachable (marked), out of the
// effective aggro range, or unseen where sight is required; otherwise it
// keeps the target and re-arms the cooldown. Adds `_agroCooldownValue`,
// `_isCurrentlyUnreachable`.
class TryLoseAggro : public TryLoseCheck {
    TUNDRALIS_ENEMY_TASK(TryLoseAggro, TryLoseCheck)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<float> _agroCooldownValue;
    Engine::BtParam<bool> _isCurrentlyUnreachable;
};

// Keeps the focus exactly while the target stays in the band beyond the
// aggro range and within the focus range (inclusive).
class TryLoseFocus : public TryLoseCheck {
public:
    ENGINE_CLASS(TryLoseFocus, TryLoseCheck)

protected:
    std::string_view TaskName() const override { return "TryLoseFocus"; }
    Engine::BtStatus OnTick(Engine::BtContext& context) override;
};

// Success once the aggro is lost: at once when unreachable, else when the
// tree clock passes the cooldown it starts. Fields `_settings`,
// `_agroCooldownValue`, `_isCurrentlyUnreachable`, `_currentTime`.
class LoseAggroCooldown : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(LoseAggroCooldown, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedEnemySettings _settings;
    Engine::BtParam<float> _agroCooldownValue;
    Engine::BtParam<bool> _isCurrentlyUnreachable;
    Engine::BtParam<float> _currentTime;
};

}  // namespace Tundralis
