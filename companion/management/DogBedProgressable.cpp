/*
 * Holds the dog bed's scene references and the switch for its maxed-out interaction. The
 * interaction is turned off in Awake, and the dog's resting resolver turns it on through
 * ToggleColliderForInteraction once the bed's level is at its maximum. The rest points and the
 * owner are only stored here, for others to read.
 */
#include "companion/management/DogBedProgressable.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay::Companion {

void DogBedProgressable::ReadFields(Engine::FieldReader& fields) {
    Progressable::ReadFields(fields);
    fields.Reference("_bedRestPoint", _bedRestPoint);
    fields.Reference("_defaultRestPoint", _defaultRestPoint);
    fields.Reference("_colliderForDogBedMaxedOutInteraction", _colliderForDogBedMaxedOutInteraction);
    fields.Reference("_interactionState", _interactionState);
    fields.Reference("_owner", _owner);
}

void DogBedProgressable::SetPoints(Engine::Transform* bedRestPoint, Engine::Transform* defaultRestPoint) {
    _bedRestPoint = bedRestPoint;
    _defaultRestPoint = defaultRestPoint;
}

void DogBedProgressable::SetOwner(Brask::UICore::UIOwner* owner) { _owner = owner; }

void DogBedProgressable::SetInteraction(Engine::Collider* collider, Engine::GameObject* interactionState) {
    _colliderForDogBedMaxedOutInteraction = collider;
    _interactionState = interactionState;
}

void DogBedProgressable::Awake() {
    Progressable::Awake();
    // Overrides whatever active state the look and the collider had in the scene, so they start in
    // step with the flag.
    ToggleColliderForInteraction(false);
}

void DogBedProgressable::ToggleColliderForInteraction(bool enabled) {
    // Set even when the look or the collider is missing, so IsInteractable follows the latest
    // call.
    _interactable = enabled;
    if (Engine::GameObject* state = _interactionState.Get()) state->SetActive(enabled);
    if (Engine::Collider* collider = _colliderForDogBedMaxedOutInteraction.Get()) collider->SetEnabled(enabled);
}

}  // namespace Tundralis::Gameplay::Companion
