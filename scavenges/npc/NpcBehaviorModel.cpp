/*
 * Connects the player's interaction events to the NPCs of the scene. After loading, each
 * registered NPC is initialised with the models; from then on, start and end events are passed to
 * the NpcInteraction concerned, which forwards them to its behaviours.
 */
#include "scavenges/npc/NpcBehaviorModel.h"

#include <exception>

#include "framework/BraskLogger.h"
#include "player/character/CharacterInteractionModel.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/NpcInteraction.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

NpcBehaviorModel::NpcBehaviorModel(IModelsHolder& models) : _models(models) {
    // Without the interaction model nothing is subscribed, yet InitNpcs still runs after loading.
    if (auto* interaction = models.Get<CharacterInteractionModel>(true)) {
        _started = Engine::Subscription(interaction->InteractionStarted,
                                        [this](IInteractable& interactable) { OnInteractionStarted(interactable); });
        _ended = Engine::Subscription(interaction->InteractionEnded,
                                      [this](IInteractable& interactable) { OnInteractionEnded(interactable); });
    }
}

NpcBehaviorModel::~NpcBehaviorModel() { Dispose(); }

void NpcBehaviorModel::Dispose() {
    // Assigning an empty subscription drops the old one. The handlers capture this, so they must
    // be gone before the model is; a second call from the destructor changes nothing.
    _started = Engine::Subscription();
    _ended = Engine::Subscription();
}

void NpcBehaviorModel::OnEverythingLoaded() { InitNpcs(); }

void NpcBehaviorModel::InitNpcs() {
    for (BaseNPC* npc : SceneObjectsRegistry::GetAllGuidOwners<BaseNPC>()) {
        try {
            npc->Init(_models);
        } catch (const std::exception& error) {
            // An authoring error of one NPC leaves the scene's other NPCs working.
            Brask::BraskLogger::LogError(error.what());
        }
    }
}

void NpcBehaviorModel::OnInteractionStarted(IInteractable& interactable) {
    // The events cover every kind of interactable, so anything that is not an NpcInteraction is
    // skipped.
    auto* interaction = dynamic_cast<NpcInteraction*>(&interactable);
    if (interaction != nullptr && interaction->IsInteractable()) interaction->StartInteracting();
}

void NpcBehaviorModel::OnInteractionEnded(IInteractable& interactable) {
    auto* interaction = dynamic_cast<NpcInteraction*>(&interactable);
    // A point that has lost its interactability gets no end from here;
    // NpcInteraction::SetInteractability can end its behaviours at that moment instead.
    if (interaction != nullptr && interaction->IsInteractable()) interaction->EndInteracting();
}

}  // namespace Tundralis::Gameplay
