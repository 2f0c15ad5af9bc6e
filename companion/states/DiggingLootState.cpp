/*
 * Runs a dig as one coroutine that OnEnter starts and a cancellation source can stop. The cache
 * has to be set before entry, because the coroutine reads it once at its start and ends at once
 * without one. It waits and advances the cache state by state, opens the loot, then tells the
 * companion to wait for a pet and to end the dig. ForceQuit and OnExit don't touch the coroutine
 * themselves but ask the companion to cancel, and only while the shared container says a dig is
 * on.
 */
#include "companion/states/DiggingLootState.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "companion/Companion.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/config/CompanionConfig.h"
#include "companion/states/DiggingLootStateDataContainer.h"
#include "platform/async/Delay.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "scavenges/content/ILootCacheBehaviour.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "upgrades/StateChangeableObject.h"

namespace Tundralis::Gameplay::Companion {

DiggingLootState::DiggingLootState(Companion* companion) : _companion(companion) {}

DiggingLootState::~DiggingLootState() { Dispose(); }

std::type_index DiggingLootState::DataTypeForState() const { return std::type_index(typeid(DiggingLootStateDataContainer)); }

// A dig already under way keeps the cache it started with; a new one counts from the next entry.
void DiggingLootState::SetTargetLootCache(StateChangableObjectEntity* lootCache) {
    _targetLootCache = Engine::Ref<StateChangableObjectEntity>(lootCache);
}

void DiggingLootState::OnEnter() {
    _dataContainer = &_companion->GetStateMachine()->GetData<DiggingLootStateDataContainer>();
    if (CompanionPathfindingBehaviour* pathfinding = _companion->PathfindingBehaviour()) pathfinding->SetAiBlocked(true, false);
    // Only one dig per dog: a new entry replaces the running one.
    DisposeDiggingToken();
    _cts.emplace();
    _digging = DiggingProcess(_cts->Token());
    _digging.Start();
}

void DiggingLootState::CancelDiggingWhenRequested() {
    // The container is null until the first OnEnter, so a call before that does nothing.
    if (_dataContainer != nullptr && _dataContainer->IsDigging) _companion->CancelDigging();
}

void DiggingLootState::ForceQuit() { CancelDiggingWhenRequested(); }

void DiggingLootState::OnExit() { CancelDiggingWhenRequested(); }

void DiggingLootState::DisposeDiggingToken() {
    if (!_cts) return;
    // Cancelled before it is dropped, because the coroutine holds a token of this source and
    // learns of the stop through it.
    _cts->Cancel();
    _cts.reset();
}

void DiggingLootState::Dispose() {
    DisposeDiggingToken();
    // The frame goes with the state: nothing of it runs after the dog is gone.
    _digging = Engine::Task<void>();
}

Engine::Task<void> DiggingLootState::DiggingProcess(Engine::CancellationToken token) {
    StateChangableObjectEntity* start = _targetLootCache.Get();
    if (start == nullptr) {
        Engine::Log::Info(EndedMessage);
        co_return;
    }
    bool failed = false;
    std::string failure;
    try {
        const int states = start->StatesAmount();
        // With 6 seconds and 3 states each wait lasts 2 seconds; a cache without states gets 0
        // instead of a division by zero.
        const float step = states > 0 ? _companion->Config().DiggingTimeInSec() / static_cast<float>(states) : 0.0f;
        Engine::Ref<StateChangableObjectEntity> target(start);
        if (target->CurrentStateIndex() == 0) {
            co_await Engine::Delay(step, token);
            // The cache can disappear during the wait, so the reference is tested before each use
            // that follows one.
            if (!target) throw std::runtime_error("the loot cache is gone");
            target->ForceNextState();
            RotateLootTowardsCompanion(*target);
        }
        // The index is read afresh, so a cache left at state 1 by a cancelled dig resumes here
        // with a single wait.
        if (target->CurrentStateIndex() == 1) {
            co_await Engine::Delay(step, token);
            if (!target) throw std::runtime_error("the loot cache is gone");
            target->ForceNextState();
        }
        if (auto* loot = dynamic_cast<ILootCacheBehaviour*>(target->StateChangeableObjectBehaviour())) {
            Character* character = _companion->GetCharacter();
            // The collider is taken off the entered triggers before the loot opens and the test
            // runs after it, so a character already standing there can enter anew.
            if (character != nullptr) character->GetCollisionSolver().RemoveFromEnteredTriggers(loot->InteractionCollider());
            loot->OnDiggedUp();
            if (_dataContainer != nullptr) _dataContainer->OnDiggedUp(target.Get());
            if (character != nullptr) character->TestTriggerEnterManual();
        } else {
            Engine::Log::Info(NoLootBehaviourMessage);
        }
        // Reached with or without a loot behaviour, so the dog goes on to wait for its pet either
        // way.
        _companion->SetWaitingForPet(true, target.Get());
        _companion->CancelDigging();
    } catch (const std::exception& error) {
        failed = true;
        failure = error.what();
    }
    // A cancelled wait ends here too; the cache keeps the state it reached.
    if (failed) {
        Engine::Log::Info(std::string(CancelledMessage) + failure);
        // Dropping the source makes IsDiggingRunning answer false.
        _cts.reset();
    }
    Engine::Log::Info(EndedMessage);
}

void DiggingLootState::RotateLootTowardsCompanion(StateChangableObjectEntity& cache) const {
    const float yaw = _companion->GetTransform()->GetEulerAngles().y;
    const glm::vec3 own = cache.GetTransform()->GetEulerAngles();
    // Half a turn from the dog's yaw, brought into 0 to 360: 270 gives 450 and then 90, while -200
    // gives -20 and then 340.
    float turned = std::fmod(yaw + 180.0f, 360.0f);
    if (turned < 0.0f) turned += 360.0f;
    const glm::quat rotation = Engine::Math::Euler(glm::vec3(own.x, turned, own.z));
    // Starts at 1, leaving the object of the undug state 0 as it was.
    for (int index = 1; index < cache.StatesAmount(); ++index) cache.RotateStateObject(index, rotation);
}

}  // namespace Tundralis::Gameplay::Companion
