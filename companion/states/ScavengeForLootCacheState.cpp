/*
 * Carries one send of the dog to a loot cache through barking, running and handing over to
 * digging, with the phase kept in _isBarking and _entered. SetTargetLootCache has to run before
 * OnEnter, because an entry without a target only logs a warning. OnEnter saves and changes the
 * mover's settings, the end of the bark sets the destination, and Tick waits for the arrival.
 * OnExit undoes the mover changes and clears the target, the flags and the subscriptions, so the
 * object can be entered again with a new target.
 */
#include "companion/states/ScavengeForLootCacheState.h"

#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/config/CompanionConfig.h"
#include "companion/states/ScavengeForLootCacheStateDataContainer.h"
#include "framework/animation/CustomAnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "scavenges/content/ILootCacheBehaviour.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "upgrades/StateChangeableObject.h"

namespace Tundralis::Gameplay::Companion {

// Null is tolerated here only; the methods that run the state use the companion without a check.
ScavengeForLootCacheState::ScavengeForLootCacheState(Companion* companion)
    : _companion(companion), _pathFindingBehaviour(companion != nullptr ? companion->PathfindingBehaviour() : nullptr) {}

// Must name the same type that Container() fetches, so change both together.
std::type_index ScavengeForLootCacheState::DataTypeForState() const {
    return std::type_index(typeid(ScavengeForLootCacheStateDataContainer));
}

ScavengeForLootCacheStateDataContainer& ScavengeForLootCacheState::Container() const {
    return _companion->GetStateMachine()->GetData<ScavengeForLootCacheStateDataContainer>();
}

// The cache is held twice: the state works from its own reference, while the container's copy is
// what OnReachedLootCache raises. Null clears both.
void ScavengeForLootCacheState::SetTargetLootCache(StateChangableObjectEntity* lootCache) {
    _targetLootCache = Engine::Ref<StateChangableObjectEntity>(lootCache);
    Container().SetCurrentTargetLootCache(lootCache, lootCache != nullptr ? lootCache->GetTransform() : nullptr);
}

void ScavengeForLootCacheState::OnEnter() {
    StateChangableObjectEntity* target = _targetLootCache.Get();
    // Leaving here keeps _entered false and _speedChanged empty, so Tick does nothing and OnExit
    // leaves the mover's speed and distance alone.
    if (target == nullptr) {
        Engine::Log::Warning(NoTargetMessage);
        return;
    }
    _entered = true;
    ScavengeForLootCacheStateDataContainer& container = Container();
    // The new speed is copied when the event fires, so a writer must set MaxSpeedOnStateExit
    // before calling InvokeSpeedChanged. OnExit also takes this subscription as the sign that
    // entry went through.
    _speedChanged = Engine::Subscription(container.SpeedChanged, [this, &container] {
        _maxSpeedToApplyOnExit = container.MaxSpeedOnStateExit;
    });
    if (_pathFindingBehaviour != nullptr) {
        // Both old values are read before they are overwritten; the other way round, OnExit would
        // restore the digging distance and the search speed. The saved speed is only the default,
        // since SpeedChanged may replace it during the run.
        _originalEndReachedDistance = _pathFindingBehaviour->EndReachedDistance();
        _pathFindingBehaviour->SetEndReachedDistance(DiggingEndReachedDistance);
        _maxSpeedToApplyOnExit = _pathFindingBehaviour->MaxSpeed();
        _pathFindingBehaviour->SetMaxSpeed(_companion->Config().SearchingForLootMaxSpeed());
    }
    // The cast gives null when the target has no behaviour or one that is not a loot cache; the
    // digging position then stays empty and OnBarkingStopped falls back to the cache's own
    // transform.
    auto* loot = dynamic_cast<ILootCacheBehaviour*>(target->StateChangeableObjectBehaviour());
    _diggingPosition = Engine::Ref<Engine::Transform>(loot != nullptr ? loot->DogDiggingTransform() : nullptr);
    if (CompanionAnimation* animation = _companion->Animation()) {
        _barkingFinished = Engine::Subscription(animation->BarkingFinished, [this] { OnBarkingStopped(); });
        animation->SetIsSearchingForLoot(true);
    }
    // Holds Tick back until this send has its destination, so that an arrival left over from an
    // earlier walk is not taken for this one.
    _isBarking = true;
}

void ScavengeForLootCacheState::OnBarkingStopped() {
    // Drops the subscription first, so a later bark in the same run cannot send the dog off again.
    _barkingFinished = Engine::Subscription();
    // A cache without a digging spot is dug where it stands.
    Engine::Transform* spot = _diggingPosition.Get();
    if (spot == nullptr)
        if (StateChangableObjectEntity* target = _targetLootCache.Get()) spot = target->GetTransform();
    if (_pathFindingBehaviour != nullptr && spot != nullptr) _pathFindingBehaviour->SetNextDestination(spot->GetPosition(), true);
    _isBarking = false;
}

void ScavengeForLootCacheState::Tick() {
    // Arrival counts only after a valid entry and once the bark is over. Without a mover the state
    // never gets past this line.
    if (!_entered || _isBarking || _pathFindingBehaviour == nullptr || !_pathFindingBehaviour->ReachedDestination()) return;
    // A withdrawn send (force quit) digs nothing.
    StateChangableObjectEntity* target = _targetLootCache.Get();
    if (target == nullptr) return;
    Engine::Log::Info(ReachedMessage);
    ScavengeForLootCacheStateDataContainer& container = Container();
    // Cleared before the event is raised, so listeners already see the request as finished.
    container.IsScavenging = false;
    container.OnReachedLootCache();
    // Only a real digging spot dictates a facing; at a cache without one the dog keeps the
    // direction it arrived in.
    if (Engine::Transform* spot = _diggingPosition.Get()) _pathFindingBehaviour->RotateInstantly(spot->GetRotation());
    // Reached once: the tree moves on to digging on its next evaluation.
    _entered = false;
    _companion->StartDigging(target);
}

// Only withdraws the send; the mover's settings are put back in OnExit, which makes the same call
// again.
void ScavengeForLootCacheState::ForceQuit() { _companion->CancelGoToScavenge(); }

void ScavengeForLootCacheState::OnExit() {
    if (CompanionAnimation* animation = _companion->Animation()) {
        Brask::CustomAnimationPlayer* player = animation->CustomAnimationPlayer();
        // The state can end in the middle of a custom clip. Stopping the clip and unblocking the
        // mover go together, so the dog is not left standing blocked.
        if (player != nullptr && player->IsClipPlaying()) {
            player->Stop();
            if (_pathFindingBehaviour != nullptr) _pathFindingBehaviour->SetAiBlocked(false, false);
        }
    }
    // Only a state that changed the mover on entry restores it.
    if (_pathFindingBehaviour != nullptr && _speedChanged.IsActive()) {
        _pathFindingBehaviour->SetMaxSpeed(_maxSpeedToApplyOnExit);
        _pathFindingBehaviour->SetEndReachedDistance(_originalEndReachedDistance);
    }
    _targetLootCache.Reset();
    _companion->CancelGoToScavenge();
    if (CompanionAnimation* animation = _companion->Animation()) animation->SetIsSearchingForLoot(false);
    _isBarking = false;
    _entered = false;
    // Without this, a bark ending after the exit would still set a destination.
    _barkingFinished = Engine::Subscription();
    _speedChanged = Engine::Subscription();
}

}  // namespace Tundralis::Gameplay::Companion
