#pragma once

#include <memory>
#include <vector>

#include "combat/population/DefenseObjectId.h"
#include "expeditions/goals/EnemyHordeChunkGoalHandler.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

class DefenseObject;
class ObjectDefenseModel;

namespace Enemies {
class EnemiesCombatModel;
}

// The horde variant that attacks a defended object: every enemy that gets
// through joins its destroyers and attacks it; the attempt fails when the
// object is destroyed. Clearing the area ends the defence.
class EnemyHordeChunkDestroyGoalHandler : public EnemyHordeChunkGoalHandler {
public:
    ENGINE_CLASS(EnemyHordeChunkDestroyGoalHandler, EnemyHordeChunkGoalHandler)
    EnemyHordeChunkDestroyGoalHandler();
    ~EnemyHordeChunkDestroyGoalHandler() override;

    // Designer hook: raised when the defended object is destroyed.
    Engine::Event<> _destinationObjectDestroyed;

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    void Dispose() override;
    void StartHorde(const EnemyHordeChunkGoalSettings& settings) override;
    void AnyEnemyReachedDestination(Enemies::Enemy& enemy) override;

    void ReadFields(Engine::FieldReader& fields) override;
    void SetDefenseObject(DefenseObject* object);

protected:
    void OnAreaClearedFromEnemies(Enemies::Areas::EnemyArea& area) override;
    Engine::Task<void> OnEnemyReachedNpc(Engine::Ref<Enemies::Enemy> enemy, Engine::CancellationToken token) override;
    Engine::Task<void> ResetHorde(Engine::Ref<Enemies::Enemy> enemy) override;

private:
    void OnEnemyDied(Enemies::Enemy& enemy);
    void OnDestinationObjectDestroyed(DefenseObjectId objectId);
    void CancelTokens();

    Engine::Ref<DefenseObject> _defenseObject;
    ObjectDefenseModel* _objectDefenseModel = nullptr;
    Enemies::EnemiesCombatModel* _enemiesCombatModel = nullptr;
    std::unique_ptr<Engine::CancellationTokenSource> _enemmiesAttackToken;
    std::unique_ptr<Engine::CancellationTokenSource> _defensObjectDestroyedToken;
    Engine::Subscription _destroyed;
    Engine::Subscription _enemyDied;
};

}  // namespace Tundralis::Gameplay
