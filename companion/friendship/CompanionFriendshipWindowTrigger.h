#pragma once

#include <memory>

#include "crafting/IInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Engine {
class AnimationClip;
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis::Gameplay::Companion {

// A trigger zone on the dog that opens one of its friendship windows when the
// avatar walks in; the dog keeps only the trigger of its current state on.
// Also where the avatar stands and what it plays while petting.
class CompanionFriendshipWindowTrigger : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(CompanionFriendshipWindowTrigger, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    FriendshipableObjectId Id() const { return _id; }
    Engine::Transform* CharacterEngagementPosition() const { return _characterEngagementPosition.Get(); }
    const Engine::AnimationClip* CharacterAnimationClip() const { return _characterAnimationClip.get(); }
    Brask::UICore::UIOwner* UIOwner() const { return _uiOwner.Get(); }
    bool IsInteractable() const override { return _active; }

    // Sets the trigger as the designer wants it at the start, then takes the id.
    void Init(FriendshipableObjectId friendshipableObjectId);
    void Enable() { SetTriggerState(true); }
    void Disable() { SetTriggerState(false); }
    // Shows or hides the interaction object and switches the collider with it.
    void SetTriggerState(bool enabled);

    // For triggers made by code (tests).
    void SetParts(Engine::GameObject* interactionObject, Engine::Collider* trigger, Engine::Transform* engagementPosition,
                  Brask::UICore::UIOwner* owner);
    void SetActiveAtStart(bool active) { _activeAtStart = active; }

private:
    FriendshipableObjectId _id = FriendshipableObjectId::DogCompanion;
    bool _activeAtStart = false;
    Engine::Ref<Engine::GameObject> _interactionObject;
    Engine::Ref<Engine::Collider> _triggerCollider;
    Engine::Ref<Engine::Transform> _characterEngagementPosition;
    std::shared_ptr<const Engine::AnimationClip> _characterAnimationClip;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    bool _active = false;
};

// Opens the friendship inspect window.
class CompanionFriendshipInspectTrigger : public CompanionFriendshipWindowTrigger {
public:
    ENGINE_CLASS(CompanionFriendshipInspectTrigger, CompanionFriendshipWindowTrigger)
};

// Opens the friendship upgrade window.
class CompanionFriendshipUpgradeTrigger : public CompanionFriendshipWindowTrigger {
public:
    ENGINE_CLASS(CompanionFriendshipUpgradeTrigger, CompanionFriendshipWindowTrigger)
};

}  // namespace Tundralis::Gameplay::Companion
