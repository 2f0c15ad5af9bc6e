#pragma once

#include <string>
#include <vector>

#include "hud/itemsource/IHuntressNpc.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/huntress/HuntressLootDeliverable.h"
#include "scavenges/huntress/HuntressState.h"
#include "scavenges/npc/BaseNPC.h"

namespace Brask::UICore {
class UIOwner;
}
namespace Engine {
class Collider;
class Renderer;
}  // namespace Engine

namespace Tundralis {
class VoidEventChannelSO;
}

namespace Tundralis::Gameplay {

class HuntressAnimationHandler;
class HuntressTruckAnimationHandler;

// The huntress at the base: an NPC who works on her truck and drives off in
// it for her loot hunts, the source of her loot deliveries. Registered as an
// id-less HuntressNpc (and IHuntressNpc) and as the ILootDeliverable of her GUID.
class HuntressNpc : public BaseNPC, public HuntressLootDeliverable, public IHuntressNpc {
public:
    ENGINE_CLASS(HuntressNpc, BaseNPC)

    // The NPC's fields and `_lootDeliverableUiOwner`, `_animationHandler`,
    // `_truckAnimationHandler`, `_meshRenderer`, `_colliders` (paths).
    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Event<HuntressState> StateChanged;

    HuntressState CurrentState() const { return _currentState; }
    bool IsInTransition() const;

    void OnScavengeStart();
    void OnScavengeEnd();
    // Away with the truck out, or back at work, at once and without sound.
    void ForceStartScavenge();
    void ForceEndScavenge();
    void OnAttentionStart();
    void OnAttentionEnd();

    // Asks the animation for the state; the state itself follows when it is reached.
    void SetHuntressState(HuntressState state);
    void ForceState(HuntressState state);
    void SetStateValue(HuntressState state);
    void ToggleContent(bool visible);

    void TruckReturnedFromScavenge();
    void TruckReadyToDriveOff();

    // ILootDeliverable
    const SerializableGuid& DeliverableId() const override { return _deliverableId; }
    // Her GUID text (the NPC's id).
    const std::string& NpcId() const { return FocusableTarget::Id(); }
    void InvokeDeliverableUI(IModelsHolder& modelsHolder) override;
    Engine::Transform* Placement() const override { return GetTransform(); }
    Brask::UICore::UIOwner* LootDeliverableUIOwner() const override { return _lootDeliverableUiOwner.Get(); }

    // IHuntressNpc (and the camera focus both bases share)
    bool IsActiveInScene() const override;
    Engine::GameObject* FocusableObject() const override { return GetGameObject(); }
    Engine::Transform* FocusPoint() const override { return FocusableTarget::FocusPoint(); }
    LocationArea GetLocationArea() const override { return FocusableTarget::GetLocationArea(); }
    void SetLocationArea(LocationArea area) override { FocusableTarget::SetLocationArea(area); }
    void SetArea(LocationArea area) override { FocusableTarget::SetLocationArea(area); }

    HuntressAnimationHandler* AnimationHandler() const { return _animationHandler.Get(); }
    HuntressTruckAnimationHandler* TruckAnimationHandler() const { return _truckAnimationHandler.Get(); }

    // For huntresses built in code (tests, tools), before the object wakes.
    void SetParts(HuntressAnimationHandler* animation, HuntressTruckAnimationHandler* truck, Engine::Renderer* body,
                  std::vector<Engine::Collider*> colliders);
    void SetLootDeliverableUIOwner(Brask::UICore::UIOwner* owner);
    // Raised each time her window is opened.
    void SetInspectableChannel(VoidEventChannelSO* channel) { _inspectableChannelSO = channel; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Brask::UICore::UIOwner> _lootDeliverableUiOwner;
    Engine::Ref<HuntressAnimationHandler> _animationHandler;
    Engine::Ref<HuntressTruckAnimationHandler> _truckAnimationHandler;
    Engine::Ref<Engine::Renderer> _meshRenderer;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    VoidEventChannelSO* _inspectableChannelSO = nullptr;
    HuntressState _currentState = HuntressState::None;
    SerializableGuid _deliverableId;
    Engine::Subscription _transitionToCar;
    Engine::Subscription _truckReturned;
    Engine::Subscription _doorsClosed;
    bool _huntressRegistered = false;
};

}  // namespace Tundralis::Gameplay
