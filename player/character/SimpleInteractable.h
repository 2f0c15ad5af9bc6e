#pragma once

#include "crafting/IInteractable.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// The base of interactables that keep a persistent id and switch their
// interactability on and off (the scene's state-changeable objects).
class SimpleInteractable : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(SimpleInteractable, Component)
    const SerializableGuid& Id() const { return _id; }

    bool IsInteractable() const override { return _interactable; }
    // Authoring-time reset: the object gets a new random id.
    virtual void Reset();
    bool TryStartInteract() override = 0;
    void EndInteract() override = 0;
    virtual void SetInteractability(bool interactable) { _interactable = interactable; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    // Interactable from creation on.
    void Awake() override;

    SerializableGuid _id;
    bool _interactable = false;
};

}  // namespace Tundralis::Gameplay
