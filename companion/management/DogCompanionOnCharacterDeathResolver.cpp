/*
 * Works in two steps: a death arms a subscription to the character's Spawned event, and that event
 * then sets the force-unstuck flag in the dog's state data. The dog is looked up only at the
 * second step, so one that spawned in between is served too.
 */
#include "companion/management/DogCompanionOnCharacterDeathResolver.h"

#include "companion/Companion.h"
#include "companion/spawn/CompanionStateData.h"
#include "companion/states/ForceUnstuckStateDataContainer.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay::Companion {

DogCompanionOnCharacterDeathResolver::DogCompanionOnCharacterDeathResolver(IModelsHolder& models,
                                                                           Gameplay::Character* character)
    : CompanionManageBaseResolver(models, FriendshipableObjectId::DogCompanion), _character(character) {
    WatchCompanion();
}

void DogCompanionOnCharacterDeathResolver::ResolveCompanionStateOnCharacterDeath() {
    Gameplay::Character* character = _character.Get();
    if (character == nullptr) return;
    // Assigning replaces an earlier wait, so two deaths before a respawn still leave a single
    // subscription.
    _respawned = Engine::Subscription(character->Spawned, [this] { AfterSpawn(); });
}

void DogCompanionOnCharacterDeathResolver::AfterSpawn() {
    // Ends the wait, so that a later spawn without a new death makes no request.
    _respawned = Engine::Subscription();
    Companion* dog = GetCompanion();
    // A dog without the unstuck state stays where it is.
    if (auto* unstuck = dog != nullptr ? FindStateData<ForceUnstuckStateDataContainer>(*dog) : nullptr)
        unstuck->IsForceUnstuckRequested = true;
}

}  // namespace Tundralis::Gameplay::Companion
