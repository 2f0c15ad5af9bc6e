/*
 * Turns the character's interaction and movement events into ladder behaviour while the model is
 * enabled. When an interaction starts on a ladder point, combat is barred, the point is given this
 * model and its hold begins; when it ends, combat is allowed again and the point is told. The
 * movement events only feed a flag.
 */
#include "player/world/LadderModel.h"

#include "player/ILadderCompanion.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/world/LadderPoint.h"

namespace Tundralis::Gameplay {

LadderModel::LadderModel(Collaborators collaborators) : _collaborators(std::move(collaborators)) {
    // Both handlers use the interaction model without a null check. They are private and run only
    // from these subscriptions, so with a null model they never run.
    if (_collaborators.interaction != nullptr) {
        _started = Engine::Subscription(_collaborators.interaction->InteractionStarted,
                                        [this](IInteractable& i) { OnInteractionStarted(i); });
        _ended = Engine::Subscription(_collaborators.interaction->InteractionEnded,
                                      [this](IInteractable& i) { OnInteractionEnded(i); });
    }
    if (_collaborators.movementStarted != nullptr)
        _movementStarted = Engine::Subscription(*_collaborators.movementStarted, [this] { _isPlayerMoving = true; });
    if (_collaborators.movementEnded != nullptr)
        _movementEnded = Engine::Subscription(*_collaborators.movementEnded, [this] { _isPlayerMoving = false; });
}

LadderModel::~LadderModel() = default;

void LadderModel::Dispose() {
    _started.Reset();
    _ended.Reset();
    _movementStarted.Reset();
    _movementEnded.Reset();
}

void LadderModel::OnInteractionStarted(IInteractable& interactable) {
    auto* point = dynamic_cast<LadderPoint*>(&interactable);
    if (!_enabled || point == nullptr) return;
    _collaborators.interaction->SetCombatFlag(CharacterCombatFlags::NoOneCanAttack);
    // The point must know its model before the start call, which looks up the camera through it.
    point->Initialize(*this, _collaborators.coldZonesModel);
    ILadderCompanion* dog = _collaborators.companion;
    // Captures the companion pointer rather than this, so the callback doesn't need the model, but
    // the companion must still exist when it runs.
    point->InteractionStarted(_collaborators.interaction->GetCharacter(), [dog] {
        if (dog != nullptr) dog->RevalidateScavenge();
    });
}

void LadderModel::OnInteractionEnded(IInteractable& interactable) {
    auto* point = dynamic_cast<LadderPoint*>(&interactable);
    if (!_enabled || point == nullptr) return;
    _collaborators.interaction->SetCombatFlag(CharacterCombatFlags::BothCanAttack);
    point->InteractionEnded(_collaborators.interaction->GetCharacter());
}

}  // namespace Tundralis::Gameplay
