/*
 * Reacts to the start and end events of the interaction model, for interactables that also
 * implement IPathBlockageGun. A start either shows the badge or removes the blockage, and an end
 * takes a shown badge down. Both handlers depend on the two subscriptions made in the constructor;
 * without an interaction model none is made and the model stays idle.
 */
#include "player/world/PathBlockagesModel.h"

#include "crafting/IInteractable.h"
#include "player/IGunRequiredBadge.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/world/IPathBlockageGun.h"

namespace Tundralis::Gameplay {

PathBlockagesModel::PathBlockagesModel(Collaborators collaborators) : _collaborators(std::move(collaborators)) {
    if (_collaborators.interaction == nullptr) return;
    _started = Engine::Subscription(_collaborators.interaction->InteractionStarted,
                                    [this](IInteractable& i) { OnInteractionStarted(i); });
    _ended = Engine::Subscription(_collaborators.interaction->InteractionEnded,
                                  [this](IInteractable& i) { OnInteractionEnded(i); });
}

PathBlockagesModel::~PathBlockagesModel() = default;

void PathBlockagesModel::Dispose() {
    // The handlers capture `this`, so they must not stay subscribed once this object is gone.
    _started.Reset();
    _ended.Reset();
}

void PathBlockagesModel::OnInteractionStarted(IInteractable& interactable) {
    auto* blockage = dynamic_cast<IPathBlockageGun*>(&interactable);
    if (blockage == nullptr) return;
    // Without a callback the index counts as -1. For a blockage with task number 3, index 2 shows
    // the badge and index 3 removes the blockage.
    const int latest = _collaborators.latestReachedTaskIndex ? _collaborators.latestReachedTaskIndex() : -1;
    if (latest < blockage->TaskNumberToDisable()) {
        if (_collaborators.badge != nullptr && blockage->WorldSpaceUIOwner() != nullptr)
            _collaborators.badge->ShowGunRequired(*blockage->WorldSpaceUIOwner());
        return;
    }
    blockage->Remove();
}

void PathBlockagesModel::OnInteractionEnded(IInteractable& interactable) {
    auto* blockage = dynamic_cast<IPathBlockageGun*>(&interactable);
    if (blockage == nullptr || _collaborators.badge == nullptr) return;
    UI::IWorldSpaceUIOwner* owner = blockage->WorldSpaceUIOwner();
    // Asked first because an end can also follow a start that showed no badge, such as one that
    // removed the blockage.
    if (owner != nullptr && _collaborators.badge->HasGunRequired(*owner)) _collaborators.badge->HideGunRequired(*owner);
}

}  // namespace Tundralis::Gameplay
