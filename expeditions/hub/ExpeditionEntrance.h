#pragma once

#include <string>

#include "crafting/IInteractable.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "spine/models/ModelsAccessibleComponent.h"
#include "tasks/expedition_tasks/IExpeditionEntrance.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

// Where the player enters an expedition in the hub: walking in opens the
// entrance prompt over its UI owner; it shows its normal look while open and
// its locked look while not. Registered by its id for the controller.
class ExpeditionEntrance : public ModelsAccessibleComponent, public IInteractable, public Expeditions::IExpeditionEntrance {
public:
    ENGINE_CLASS(ExpeditionEntrance, ModelsAccessibleComponent)
    // `_id`, `_uiOwner`, `_visualContainer`, `_visualContainerLocked`, `_interactable` (true by default).
    void ReadFields(Engine::FieldReader& fields) override;

    bool IsInteractable() const override { return _interactable; }
    // Shows the entrance prompt; does not look at the interactable state.
    bool TryStartInteract() override;
    void EndInteract() override;
    void SetInteractable(bool enabled);
    // The segment is starting from here: the entrance locks itself.
    void ExpeditionEntered() { SetInteractable(false); }

    const SerializableGuid& Id() const { return _id; }
    Brask::UICore::UIOwner* GetUIOwner() const { return _uiOwner.Get(); }

    // What the scene authors, for entrances made in code.
    void Configure(const SerializableGuid& id, Brask::UICore::UIOwner* owner, Engine::GameObject* normal,
                   Engine::GameObject* locked);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();

    SerializableGuid _id;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Engine::Ref<Engine::GameObject> _visualContainer;
    Engine::Ref<Engine::GameObject> _visualContainerLocked;
    bool _interactable = true;
    std::string _registeredId;
    bool _awake = false;
};

}  // namespace Tundralis::Gameplay
