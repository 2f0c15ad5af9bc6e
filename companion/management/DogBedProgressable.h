#pragma once

#include "crafting/IInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "upgrades/Progressable.h"

namespace Engine {
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis::Gameplay::Companion {

// The dog bed's level object (progressable DogBedLevel): where the dog rests
// before and after the bed is built, and, once its level is maxed out, a
// trigger that opens the dog's abilities prompt. Fields (beside the
// progressable's): `_bedRestPoint`, `_defaultRestPoint`,
// `_colliderForDogBedMaxedOutInteraction`, `_interactionState`, `_owner`.
class DogBedProgressable : public Progressable, public IInteractable {
public:
    ENGINE_CLASS(DogBedProgressable, Progressable)

    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Transform* BedRestPoint() const { return _bedRestPoint.Get(); }
    Engine::Transform* DefaultRestPoint() const { return _defaultRestPoint.Get(); }
    Brask::UICore::UIOwner* Owner() const { return _owner.Get(); }
    bool IsInteractable() const override { return _interactable; }

    // Shows or hides the maxed-out interaction's look and switches its collider.
    void ToggleColliderForInteraction(bool enabled);

    // For code and tests: what the fields would give.
    void SetPoints(Engine::Transform* bedRestPoint, Engine::Transform* defaultRestPoint);
    void SetInteraction(Engine::Collider* collider, Engine::GameObject* interactionState);
    void SetOwner(Brask::UICore::UIOwner* owner);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Transform> _bedRestPoint;
    Engine::Ref<Engine::Transform> _defaultRestPoint;
    Engine::Ref<Engine::Collider> _colliderForDogBedMaxedOutInteraction;
    Engine::Ref<Engine::GameObject> _interactionState;
    Engine::Ref<Brask::UICore::UIOwner> _owner;
    bool _interactable = false;
};

}  // namespace Tundralis::Gameplay::Companion
