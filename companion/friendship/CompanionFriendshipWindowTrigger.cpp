/*
 * Keeps the interaction object, the collider and the interactable flag of a trigger zone in one
 * common state. ReadFields or SetParts supplies the references, Init then applies the starting
 * state and takes the id, and later switches go through SetTriggerState.
 */
#include "companion/friendship/CompanionFriendshipWindowTrigger.h"

#include "platform/animation/AnimationClip.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/world/LadderClipFields.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay::Companion {

void CompanionFriendshipWindowTrigger::ReadFields(Engine::FieldReader& fields) {
    _activeAtStart = fields.Bool("_activeAtStart", _activeAtStart);
    fields.Reference("_interactionObject", _interactionObject);
    fields.Reference("_triggerCollider", _triggerCollider);
    fields.Reference("CharacterEngagementPosition", _characterEngagementPosition);
    _characterAnimationClip = ReadClipField(fields, "CharacterAnimationClip");
    fields.Reference("UIOwner", _uiOwner);
}

void CompanionFriendshipWindowTrigger::Init(FriendshipableObjectId friendshipableObjectId) {
    // The start flag must be set by now, from ReadFields or SetActiveAtStart, because it is read
    // here and a later change to it switches nothing.
    SetTriggerState(_activeAtStart);
    _id = friendshipableObjectId;
}

void CompanionFriendshipWindowTrigger::SetTriggerState(bool enabled) {
    // The flag is stored even when a reference is empty, so IsInteractable still follows the
    // requested state.
    _active = enabled;
    if (Engine::GameObject* shown = _interactionObject.Get()) shown->SetActive(enabled);
    if (Engine::Collider* trigger = _triggerCollider.Get()) trigger->SetEnabled(enabled);
}

void CompanionFriendshipWindowTrigger::SetParts(Engine::GameObject* interactionObject, Engine::Collider* trigger,
                                                Engine::Transform* engagementPosition, Brask::UICore::UIOwner* owner) {
    _interactionObject = interactionObject;
    _triggerCollider = trigger;
    _characterEngagementPosition = engagementPosition;
    _uiOwner = owner;
}

}  // namespace Tundralis::Gameplay::Companion
