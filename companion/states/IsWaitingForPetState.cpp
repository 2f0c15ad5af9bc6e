/*
 * Takes the companion to a loot cache's waiting spot, sits it down and opens engagement once two
 * things have happened: the sit-down animation has reported and the loot is claimed. They may come
 * in either order, so OnSitDown and OnLootClaimed each check for the other before calling
 * SetUpEngagement. From sitting down onwards, Tick also measures the distance to the character and
 * withdraws the request when it grows too large. Subscriptions tie these steps together, and
 * OnExit drops them with the cache references.
 */
#include "companion/states/IsWaitingForPetState.h"

#include "companion/models/CompanionDogVisualModel.h"

#include <glm/geometric.hpp>

#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/config/CompanionConfig.h"
#include "companion/models/CompanionDogVisualModel.h"
#include "companion/states/IsWaitingForPetStateDataContainer.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "scavenges/content/ILootCacheBehaviour.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "upgrades/StateChangeableObject.h"

namespace Tundralis::Gameplay::Companion {

std::type_index IsWaitingForPetState::DataTypeForState() const { return typeid(IsWaitingForPetStateDataContainer); }

// The raw behaviour pointer is handed out only while the cache reference is still alive; callers
// get null otherwise.
ILootCacheBehaviour* IsWaitingForPetState::LootBehaviour() const {
    return _targetLootCache ? _targetLootCacheBehavior : nullptr;
}

void IsWaitingForPetState::OnEnter() {
    _watingForPetting = false;
    _pettingDone = false;
    _dataContainer = &_companion->GetStateMachine()->GetData<IsWaitingForPetStateDataContainer>();
    StateChangableObjectEntity* cache = _dataContainer->TargetLootCache.Get();
    _targetLootCache = cache;
    _targetLootCacheBehavior = cache != nullptr ? dynamic_cast<ILootCacheBehaviour*>(cache->StateChangeableObjectBehaviour()) : nullptr;
    // Without a loot behaviour the waiting spot stays empty, which makes Tick return at once.
    if (_targetLootCacheBehavior == nullptr) return;
    _waitingForPetPosition = _targetLootCacheBehavior->DogWaitingForPettingTransform();
    Engine::Transform* spot = _waitingForPetPosition.Get();
    auto* pathfinding = _companion->PathfindingBehaviour();
    if (spot == nullptr || pathfinding == nullptr) return;
    // Saved before the override so that OnExit can restore it.
    _originalEndReachedDistance = pathfinding->EndReachedDistance();
    pathfinding->SetEndReachedDistance(WaitingSpotEndReachedDistance);
    _lootClaimed = Engine::Subscription(_targetLootCacheBehavior->LootClaimed(),
                                        [this](StateChangeableObject& claimed) { OnLootClaimed(claimed); });
    pathfinding->SetNextDestination(spot->GetPosition(), true);
}

void IsWaitingForPetState::Tick() {
    if (!_waitingForPetPosition) return;
    if (!_watingForPetting) {
        auto* pathfinding = _companion->PathfindingBehaviour();
        if (pathfinding != nullptr && pathfinding->ReachedDestination()) SitDown();
        // SitDown sets the flag, so the distance is first checked in the very tick in which the
        // companion sits down.
        if (!_watingForPetting) return;
    }
    CheckDistance();
}

void IsWaitingForPetState::SitDown() {
    auto* pathfinding = _companion->PathfindingBehaviour();
    pathfinding->SetAiBlocked(true, false);
    pathfinding->SetRotationEnabled(false);
    _watingForPetting = true;
    CompanionAnimation* animation = _companion->Animation();
    if (animation == nullptr) return;
    // Subscribed before the animation is triggered, so that a report raised during the trigger is
    // not missed.
    _sitDownForPetting = Engine::Subscription(animation->OnSitDownForPettingHappened, [this] { OnSitDown(); });
    animation->SetSitDown();
    animation->SetSitting(true);
}

void IsWaitingForPetState::CheckDistance() {
    Character* character = _companion->GetCharacter();
    if (character == nullptr) return;
    const float distance =
        glm::distance(_companion->GetTransform()->GetPosition(), character->GetTransform()->GetPosition());
    const CompanionConfig& config = _companion->Config();
    // The limit changes once petting is done. With limits of 10 before and 4 after, a character 6
    // away keeps the wait going at first but ends it after the petting; exactly 4 still counts as
    // near.
    const float limit = _pettingDone ? config.DistanceToCancelWatingAfterPetting() : config.DistanceToCancelWatingForPet();
    if (distance <= limit) return;
    _companion->DisableEngagementTrigger();
    ForceQuit();
}

void IsWaitingForPetState::OnLootClaimed(StateChangeableObject& claimed) {
    ILootCacheBehaviour* behaviour = LootBehaviour();
    // Compares addresses, so a claim reported for another object is ignored and the subscription
    // stays.
    if (behaviour == nullptr || behaviour->Changable() != &claimed) return;
    _lootClaimed.Reset();
    CompanionAnimation* animation = _companion->Animation();
    // If the companion is not sitting yet, nothing is lost: OnSitDown asks the behaviour whether
    // it is claimed.
    if (animation != nullptr && animation->GetSitting()) SetUpEngagement();
}

void IsWaitingForPetState::OnSitDown() {
    ILootCacheBehaviour* behaviour = LootBehaviour();
    if (behaviour != nullptr && behaviour->IsClaimed()) SetUpEngagement();
}

void IsWaitingForPetState::SetUpEngagement() {
    // Dropping this subscription keeps a later sit-down report from setting up the engagement a
    // second time.
    _sitDownForPetting.Reset();
    _companion->EnableEngagementTrigger();
    _engagementEnded = Engine::Subscription(_companion->OnEngagementEnded, [this](auto&) { OnEngagementEnded(); });
}

void IsWaitingForPetState::OnEngagementEnded() {
    // From here on CheckDistance uses the after-petting limit.
    _pettingDone = true;
    _engagementEnded.Reset();
    _companion->DisableEngagementTrigger();
    if (_dataContainer->CompanionDogVisualModel != nullptr)
        _dataContainer->CompanionDogVisualModel->DisableDogOffscreenTargetIndicator(true);
}

void IsWaitingForPetState::ForceQuit() { _companion->SetWaitingForPet(false, nullptr); }

void IsWaitingForPetState::OnExit() {
    auto* pathfinding = _companion->PathfindingBehaviour();
    if (pathfinding != nullptr && _waitingForPetPosition) pathfinding->SetEndReachedDistance(_originalEndReachedDistance);
    _companion->DisableEngagementTrigger();
    // The request is withdrawn on every exit, not just through ForceQuit, so it does not outlive
    // the state.
    _companion->SetWaitingForPet(false, nullptr);
    CompanionAnimation* animation = _companion->Animation();
    // The stand-up is triggered only if the companion sat down; leaving during the walk skips it.
    if (animation != nullptr && animation->GetSitting()) {
        animation->SetSitting(false);
        animation->SetStandUp();
    }
    _sitDownForPetting.Reset();
    _engagementEnded.Reset();
    _lootClaimed.Reset();
    // The subscriptions are dropped before the cache they listen to is forgotten. _pettingDone
    // keeps its value until the next OnEnter, so IsPettingDone can still be read after the exit.
    _targetLootCache = nullptr;
    _targetLootCacheBehavior = nullptr;
    _waitingForPetPosition = nullptr;
    _watingForPetting = false;
}

}  // namespace Tundralis::Gameplay::Companion
