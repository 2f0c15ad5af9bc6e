#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/ICameraFocusable.h"
#include "crafting/IInteractable.h"
#include "crafting/IObjectLockableByTask.h"
#include "framework/Guid.h"
#include "framework/SerializableGuid.h"
#include "framework/SerializableTypesCollection.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/npc/INpcBehaviour.h"

namespace Engine {
class GameObject;
}
namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

class BaseNPC;

// One interaction point of an NPC: a trigger the player walks into. Its
// behaviours are made from the authored class list when the NPC is
// initialised; the scene's NPC model starts and ends them as the player
// enters and leaves. Registered by its GUID while it lives.
class NpcInteraction : public Engine::Component,
                       public IInteractable,
                       public IObjectLockableByTask,
                       public ICameraFocusable {
public:
    ENGINE_CLASS(NpcInteraction, Component)
    static constexpr const char* ConstructorNotFoundMessage =
        "Constructor on '{0}' not found with provided arguments ({1}).";
    static constexpr const char* NotABehaviourMessage = "TargetType {0} does not implements or inherits {1}";

    // (the interaction's id) once every behaviour counts as completed.
    Engine::Event<Brask::Guid> Completed;

    // `_id`, `_interactionMarker`, `_lockedMarker`, `_endInteractionOnChangingInteractability`,
    // `_locker`, `_behaviourTypes` ({"assemblyQualifiedNames": [names]}).
    void ReadFields(Engine::FieldReader& fields) override;

    // Disposes the earlier behaviours, then makes one of each authored class
    // with (npc, this, models). Throws Engine::TypeError for a class that is
    // no behaviour or cannot be made on this NPC.
    void Init(BaseNPC& npc, IModelsHolder& modelsHolder);
    void StartInteracting();
    void EndInteracting();

    Brask::Guid Id() const { return _guid; }
    const std::string& IdText() const { return _idText; }
    BaseNPC* Npc() const { return _npc.Get(); }
    const std::vector<std::unique_ptr<INpcBehaviour>>& Behaviours() const { return _behaviours; }

    // IInteractable
    bool IsInteractable() const override { return _isInteractable; }
    // IObjectLockableByTask
    ITaskObjectLocker* Locker() const override;
    bool CanBeActivated() const override { return true; }
    void SetInteractability(bool isInteractable) override;

    // For interactions built in code (tests, tools), before the object wakes.
    void Setup(std::string id, std::vector<std::string> behaviourTypes, bool endOnChangingInteractability = false);
    void SetMarkers(Engine::GameObject* interactionMarker, Engine::GameObject* lockedMarker);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetId(std::string id);
    void OnBehaviourCompleted();
    void DropBehaviours();

    SerializableGuid _id;
    std::string _idText;
    Brask::Guid _guid;
    Engine::Ref<Engine::GameObject> _interactionMarker;
    Engine::Ref<Engine::GameObject> _lockedMarker;
    bool _endInteractionOnChangingInteractability = false;
    Engine::Ref<Engine::Component> _locker;
    SerializableTypesCollection _behaviourTypes;
    std::vector<std::unique_ptr<INpcBehaviour>> _behaviours;
    std::vector<Engine::SubscriptionId> _completionSubscriptions;
    Engine::Ref<BaseNPC> _npc;
    bool _isInteractable = true;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
