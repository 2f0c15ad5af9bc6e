/*
 * Ties a horde attempt to the survival of a defended object. StartHorde opens the defence and then
 * lets the base class spawn the horde; enemies that arrive join the object's destroyers and loop a
 * fake attack, which by itself fails nothing. The attempt ends when the object's destruction runs
 * the base failure sequence and wipes the horde, or when the cleared area completes the goal and
 * finishes the defence. Two cancellation sources, renewed at each start, carry the attack loops
 * and the failure sequence.
 */
#include "expeditions/goals/EnemyHordeChunkDestroyGoalHandler.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/population/DefenseObject.h"
#include "combat/population/EnemiesCombatModel.h"
#include "combat/population/EnemyArea.h"
#include "combat/population/ObjectDefenseModel.h"
#include "platform/async/NextFrame.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis::Gameplay {

using Enemies::Enemy;

EnemyHordeChunkDestroyGoalHandler::EnemyHordeChunkDestroyGoalHandler() = default;
EnemyHordeChunkDestroyGoalHandler::~EnemyHordeChunkDestroyGoalHandler() = default;

void EnemyHordeChunkDestroyGoalHandler::SetDefenseObject(DefenseObject* object) { _defenseObject = object; }

void EnemyHordeChunkDestroyGoalHandler::ReadFields(Engine::FieldReader& fields) {
    EnemyHordeChunkGoalHandler::ReadFields(fields);
    fields.Reference("_defenseObject", _defenseObject);
}

void EnemyHordeChunkDestroyGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    EnemyHordeChunkGoalHandler::Init(models, goals);
    _objectDefenseModel = models.Get<ObjectDefenseModel>(true);
    _enemiesCombatModel = models.Get<Enemies::EnemiesCombatModel>(true);
    // The object must be set through SetDefenseObject or ReadFields before this runs; one set
    // later can be defended, but its destruction is not listened to.
    if (DefenseObject* object = _defenseObject.Get())
        _destroyed = Engine::Subscription(object->Destroyed(), [this](DefenseObjectId id) { OnDestinationObjectDestroyed(id); });
    if (_enemiesCombatModel != nullptr)
        _enemyDied = Engine::Subscription(_enemiesCombatModel->EnemyDied, [this](Enemy& enemy) { OnEnemyDied(enemy); });
}

void EnemyHordeChunkDestroyGoalHandler::Dispose() {
    EnemyHordeChunkGoalHandler::Dispose();
    _destroyed.Reset();
    _enemyDied.Reset();
    CancelTokens();
}

// Cancels before dropping the sources, because running coroutines hold only tokens. Either source
// may be null, as it is before the first start.
void EnemyHordeChunkDestroyGoalHandler::CancelTokens() {
    if (_defensObjectDestroyedToken) _defensObjectDestroyedToken->Cancel();
    if (_enemmiesAttackToken) _enemmiesAttackToken->Cancel();
    _defensObjectDestroyedToken.reset();
    _enemmiesAttackToken.reset();
}

void EnemyHordeChunkDestroyGoalHandler::StartHorde(const EnemyHordeChunkGoalSettings& settings) {
    SpawnedHordeData* record = nullptr;
    EnemyHordeChunkGoal* goal = nullptr;
    DefenseObject* object = _defenseObject.Get();
    if (!CanStartHorde(settings, record, goal) || object == nullptr || _objectDefenseModel == nullptr) return;
    // The record is still untouched here, so a refused defence leaves it out of progress and the
    // horde can be sent by a later call.
    if (!_objectDefenseModel->StartDefense(*object)) return;
    SetupHordeSpawn(*record, *goal);
    CancelTokens();
    _enemmiesAttackToken = std::make_unique<Engine::CancellationTokenSource>();
    _defensObjectDestroyedToken = std::make_unique<Engine::CancellationTokenSource>();
    object->ResetHealth();
}

void EnemyHordeChunkDestroyGoalHandler::AnyEnemyReachedDestination(Enemy& enemy) {
    if (DefenseObject* object = _defenseObject.Get()) object->TryAddDestroyer(enemy);
    _enemiesHordeReachedDestination.Raise();
    const Engine::CancellationToken token = _enemmiesAttackToken ? _enemmiesAttackToken->Token() : Engine::CancellationToken();
    OnEnemyReachedNpc(Engine::Ref<Enemy>(&enemy), token).Forget();
}

// Unlike the base version this does not go on to FailAndRestart: the enemy attacks until the
// attack token is cancelled. The reference is read again after the frame, since the enemy may be
// gone by then.
Engine::Task<void> EnemyHordeChunkDestroyGoalHandler::OnEnemyReachedNpc(Engine::Ref<Enemy> enemyRef,
                                                                        Engine::CancellationToken token) {
    if (Enemy* enemy = enemyRef.Get()) FreezeEnemy(*enemy);
    try {
        co_await Engine::NextFrame(token);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    Enemy* enemy = enemyRef.Get();
    if (enemy == nullptr) co_return;
    if (Engine::Transform* target = _npcTransform.Get()) enemy->GetTransform()->LookAt(*target);
    if (auto* animation = enemy->GetEnemyComponentOfType<Enemies::EnemyAnimation>())
        co_await animation->LoopEnemyFakeAttack(token);
}

void EnemyHordeChunkDestroyGoalHandler::OnEnemyDied(Enemy& enemy) {
    if (DefenseObject* object = _defenseObject.Get()) object->TryRemoveDestroyer(enemy);
}

void EnemyHordeChunkDestroyGoalHandler::OnDestinationObjectDestroyed(DefenseObjectId) {
    // The flag stays up until ResetHorde ends, so a second report during the failure cannot start
    // another sequence.
    if (ResetInProgress()) return;
    SetResetInProgress(true);
    if (DefenseObject* object = _defenseObject.Get()) object->ClearDestroyers();
    _destinationObjectDestroyed.Raise();
    BeginFailure();
    if (!_defensObjectDestroyedToken) _defensObjectDestroyedToken = std::make_unique<Engine::CancellationTokenSource>();
    // The empty enemy reference lets the base ResetHorde skip its test that the enemy belongs to
    // the area.
    FailAndRestart(Engine::Ref<Enemy>(), _defensObjectDestroyedToken->Token()).Forget();
}

Engine::Task<void> EnemyHordeChunkDestroyGoalHandler::ResetHorde(Engine::Ref<Enemy> enemy) {
    // Stops every attack loop; the wipe below always takes the shown goal's area.
    CancelTokens();
    // The token FailAndRestart runs on has just been cancelled too, but that sequence is past its
    // last check and the base wipe waits on the lifetime token, so the reset still finishes.
    co_await EnemyHordeChunkGoalHandler::ResetHorde(enemy);
}

void EnemyHordeChunkDestroyGoalHandler::OnAreaClearedFromEnemies(Enemies::Areas::EnemyArea& area) {
    // An area that none of the records holds must not end this defence.
    bool ours = false;
    for (const SpawnedHordeData& record : GoalsAreas())
        if (record.area.Get() == &area) ours = true;
    if (!ours) return;
    if (DefenseObject* object = _defenseObject.Get()) object->ClearDestroyers();
    EnemyHordeChunkGoalHandler::OnAreaClearedFromEnemies(area);
    // The reference is read again because completing the goal ran other code in between.
    if (DefenseObject* object = _defenseObject.Get(); object != nullptr && _objectDefenseModel != nullptr)
        _objectDefenseModel->FinishDefense(*object);
}

}  // namespace Tundralis::Gameplay
