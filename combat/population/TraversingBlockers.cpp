// The traversing blocker and its fake-attack variant.
#include <utility>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyEventController.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "combat/enemies/EnemyTraversingBehavior.h"
#include "combat/population/EnemiesDestinationTraversingBlocker.h"
#include "combat/population/LoopAttackOnTraversingBlocked.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "platform/async/NextFrame.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace Tundralis::Gameplay::Enemies {

void EnemiesDestinationTraversingBlocker::OnTriggerEnter(Engine::Collider& other) {
    Enemy* enemy = other.GetGameObject()->GetComponentInParent<Enemy>(true);
    auto* traversing = enemy != nullptr ? enemy->GetEnemyComponentOfType<EnemyTraversingBehavior>() : nullptr;
    // Colliders that belong to no enemy, and enemies without a traversing behaviour, pass
    // unaffected.
    if (traversing == nullptr) return;
    // The traversal is ended before the hook runs, so an override starts from an enemy that has
    // already been told to stop traversing.
    traversing->ForceTraversingEnded();
    OnTraversingEnded(*enemy);
}

void LoopAttackOnTraversingBlocked::ReadFields(Engine::FieldReader& fields) {
    EnemiesDestinationTraversingBlocker::ReadFields(fields);
    fields.Reference("_lookAtTransform", _lookAtTransform);
}

void LoopAttackOnTraversingBlocked::OnTraversingEnded(Enemy& enemy) {
    // The task runs detached, so it gets a reference it can test again after each wait and a token
    // that OnDestroy cancels.
    LoopAttack(Engine::Ref<Enemy>(&enemy), _globalTokenSource.Token()).Forget();
}

// Once the lifetime is cancelled (the blocker is going) nothing of it is touched.
Engine::Task<void> LoopAttackOnTraversingBlocked::LoopAttack(Engine::Ref<Enemy> enemyRef,
                                                             Engine::CancellationToken lifetime) {
    try {
        // Leaves the trigger callback first; the enemy is changed from the next frame on.
        co_await Engine::NextFrame(lifetime);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    // The enemy may have been destroyed or killed during the wait, so it is resolved only now.
    Enemy* enemy = enemyRef.Get();
    if (enemy == nullptr || !enemy->IsAlive()) co_return;
    enemy->Events().IgnoreEvents = true;
    if (EnemyPathfindingBehaviour* pathfinding = enemy->Pathfinding()) pathfinding->BlockMovement();
    enemy->ToggleAiComponents(false, true);
    enemy->SetBehaviourAnimationStateBlocked(true);
    // The physics step that follows the frame's update.
    try {
        co_await Engine::NextFrame(lifetime);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    // Resolved again because the second wait can lose the enemy as well.
    enemy = enemyRef.Get();
    if (enemy == nullptr) co_return;
    // One source per enemy: a new block ends the loop of the old one.
    auto existing = _enemiesTokens.find(enemy);
    // Cancelled before it is overwritten, since afterwards the map no longer holds the old source
    // and could not stop its loop.
    if (existing != _enemiesTokens.end()) existing->second.Cancel();
    Engine::CancellationTokenSource source;
    // The map keeps a copy of the source whose token goes to the animation below; cancelling the
    // stored copy has to reach that token.
    _enemiesTokens.insert_or_assign(enemy, source);
    // Listening before the loop starts: a release during it still ends it.
    if (!_released.IsActive())
        if (auto* spawn = GetModel<EntitiesSpawnSystem::EntitiesSpawnModel>())
            _released = Engine::Subscription(spawn->EntityReleased, [this](EntitiesSpawnSystem::ISpawnableEntity& entity) {
                ReleaseEnemyToken(entity);
            });
    // Turned once, before the attacks start; this method does not follow a target that moves
    // later.
    if (Engine::Transform* target = _lookAtTransform.Get()) enemy->GetTransform()->LookAt(*target);
    if (auto* animation = enemy->GetEnemyComponentOfType<EnemyAnimation>())
        animation->LoopEnemyFakeAttack(source.Token()).Forget();
}

void LoopAttackOnTraversingBlocked::ReleaseEnemyToken(EntitiesSpawnSystem::ISpawnableEntity& entity) {
    // Other kinds of entity fail the cast and enemies that were never blocked have no entry; both
    // leave at the check below.
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    auto found = enemy != nullptr ? _enemiesTokens.find(enemy) : _enemiesTokens.end();
    if (found == _enemiesTokens.end()) return;
    // Cancelled while the iterator is still valid; erasing alone would only forget the loop.
    found->second.Cancel();
    _enemiesTokens.erase(found);
}

void LoopAttackOnTraversingBlocked::OnDestroy() {
    // The lifetime token goes first, so tasks still waiting for a frame return without touching
    // this object. The running attack loops hold tokens of their own and are cancelled one by one.
    _globalTokenSource.Cancel();
    for (auto& entry : _enemiesTokens) entry.second.Cancel();
    _enemiesTokens.clear();
    _released = Engine::Subscription();
    EnemiesDestinationTraversingBlocker::OnDestroy();
}

}  // namespace Tundralis::Gameplay::Enemies
