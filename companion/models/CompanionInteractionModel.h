#pragma once

#include <map>

#include "companion/models/CompanionSpawnSource.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/ICompanionInteractionEvents.h"
#include "spine/models/ModelBase.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis::Gameplay::Companion {

class Companion;
class CompanionInteraction;

// Turns each spawned companion's reach scan into two model events, so world
// objects react to the dog as to the player (doors open for it). A second
// companion of an id already filed is not filed again.
class CompanionInteractionModel : public ModelBase, public Brask::IDisposable, public ICompanionInteractionEvents {
public:
    explicit CompanionInteractionModel(CompanionSpawnSource companionSpawnModel);
    ~CompanionInteractionModel() override;

    // Started carries the dog's transform.
    Engine::Event<IInteractable&, Engine::Transform&>& InteractionStarted() override { return _interactionStarted; }
    Engine::Event<IInteractable&>& InteractionEnded() override { return _interactionEnded; }

    // The companions filed, by id.
    std::size_t FiledCount() const { return _interactions.size(); }
    void Dispose() override;

private:
    struct Filed {
        Engine::Ref<CompanionInteraction> interaction;
        Engine::Subscription entered;
        Engine::Subscription exited;
    };
    void OnCompanionSpawned(Companion& companion);

    CompanionSpawnSource _companionSpawnModel;
    std::map<FriendshipableObjectId, Filed> _interactions;
    Engine::Subscription _spawned;
    Engine::Event<IInteractable&, Engine::Transform&> _interactionStarted;
    Engine::Event<IInteractable&> _interactionEnded;
};

}  // namespace Tundralis::Gameplay::Companion
