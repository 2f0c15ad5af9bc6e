#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/tasks/EnemyTaskVariables.h"
#include "platform/bt/BtTask.h"

namespace Tundralis {

// A walk to the player's last known position: a new search pass takes the
// target's position then; the pass fails while under way and succeeds when
// the point is reached, or `SearchTimeout` seconds after the pass started
// when it cannot be reached. Fields `SearchIndex`, `LastSearchIndex`,
// `SearchTarget`, `PathFinding`, `CurrentTime`.
class TrySearch : public Engine::BtActionTask, public EnemyTaskVariables {
public:
    ENGINE_CLASS(TrySearch, BtActionTask)
    static constexpr float SearchTimeout = 10.0f;
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    std::string_view TaskName() const override { return "TrySearch"; }
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<int> SearchIndex;
    Engine::BtParam<int> LastSearchIndex{-1};
    SharedCharacter SearchTarget;
    SharedPathFinding PathFinding;
    Engine::BtParam<float> CurrentTime;
    glm::vec3 searchDestination{0.0f};
    float SearchTimeoutEnd = 0.0f;
};

// The next wander destination from the zone, and when wandering ends.
// Fields `WanderConfig`, `Wandering`, `WanderingDestination`, `WanderEndTime`,
// `CurrentTime`, `WanderTimeOut` (`SharedEnemy` is not read).
class TryWander : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(TryWander, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedWanderConfig WanderConfig;
    Engine::BtParam<bool> Wandering;
    Engine::BtParam<glm::vec3> WanderingDestination;
    Engine::BtParam<float> WanderEndTime;
    Engine::BtParam<float> CurrentTime;
    Engine::BtParam<float> WanderTimeOut;
};

// Every `_idleCountsToInterupt`-th idle turn starts the enemy's idle
// interruption. Fields `_idleCount`, `_idleCountsToInterupt`, `_enemy`.
class TryIdleInteruption : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(TryIdleInteruption, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<int> _idleCount;
    Engine::BtParam<int> _idleCountsToInterupt{3};
    SharedEnemy _enemy;
};

}  // namespace Tundralis
