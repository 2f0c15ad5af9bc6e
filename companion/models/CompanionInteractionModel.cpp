/*
 * Subscribes to the trigger events of each companion's interaction component and raises them again
 * as its own, so listeners need no reference to the companion. Companions are filed by id, and the
 * entry owns the two subscriptions that feed the model's events.
 */
#include "companion/models/CompanionInteractionModel.h"

#include <utility>

#include "companion/Companion.h"
#include "companion/CompanionInteraction.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay::Companion {

CompanionInteractionModel::CompanionInteractionModel(CompanionSpawnSource companionSpawnModel)
    : _companionSpawnModel(std::move(companionSpawnModel)) {
    // A dog spawned earlier is filed directly, as the event below tells only of later spawns.
    if (Companion* dog = _companionSpawnModel.Get(FriendshipableObjectId::DogCompanion)) OnCompanionSpawned(*dog);
    if (_companionSpawnModel.companionSpawned != nullptr)
        _spawned = Engine::Subscription(*_companionSpawnModel.companionSpawned,
                                        [this](Companion& companion) { OnCompanionSpawned(companion); });
}

CompanionInteractionModel::~CompanionInteractionModel() { Dispose(); }

void CompanionInteractionModel::OnCompanionSpawned(Companion& companion) {
    CompanionInteraction* interaction = companion.Interaction();
    const FriendshipableObjectId id = companion.GetFriendshipableObjectId();
    if (interaction == nullptr || _interactions.count(id) != 0) return;
    Filed filed;
    filed.interaction = interaction;
    filed.entered = Engine::Subscription(interaction->TriggerEntered, [this](IInteractable& what, Companion& dog) {
        _interactionStarted.Raise(what, *dog.GetTransform());
    });
    filed.exited =
        Engine::Subscription(interaction->TriggerExited, [this](IInteractable& what) { _interactionEnded.Raise(what); });
    _interactions.emplace(id, std::move(filed));
}

void CompanionInteractionModel::Dispose() {
    // Dropping the entries ends their subscriptions, whose handlers hold this model's pointer, so
    // it must happen before the model goes.
    _interactions.clear();
    _spawned.Reset();
}

}  // namespace Tundralis::Gameplay::Companion
