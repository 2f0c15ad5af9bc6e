/*
 * Passes the start of a player interaction on to the trigger concerned, while the data member,
 * built first, holds the save side; an active expedition turns saving off.
 */
#include "world/scene/SingleEnterTriggerModel.h"

#include "player/character/CharacterInteractionModel.h"
#include "world/scene/SingleEnterTrigger.h"

namespace Tundralis::Gameplay {

SingleEnterTriggerModel::SingleEnterTriggerModel(Scene scene, bool expeditionActive,
                                                 CharacterInteractionModel* interaction)
    : _data(scene, !expeditionActive) {
    if (interaction == nullptr) return;
    _started = Engine::Subscription(interaction->InteractionStarted,
                                    [this](IInteractable& interactable) { OnInteractionStarted(interactable); });
    _ended = Engine::Subscription(interaction->InteractionEnded, [](IInteractable&) {});
}

SingleEnterTriggerModel::~SingleEnterTriggerModel() { Dispose(); }

void SingleEnterTriggerModel::OnInteractionStarted(IInteractable& interactable) {
    // Other interactables arrive through the same event; the cast yields null for them and they
    // are ignored.
    auto* trigger = dynamic_cast<SingleEnterTrigger*>(&interactable);
    if (trigger != nullptr) trigger->OnEntered();
}

void SingleEnterTriggerModel::Dispose() {
    // The started handler captures this, so it must not outlive the model.
    _started.Reset();
    _ended.Reset();
}

}  // namespace Tundralis::Gameplay
