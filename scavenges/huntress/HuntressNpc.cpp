/*
 * Coordinates the huntress, her animations and her truck through a scavenge trip, and registers
 * her for lookup while she exists. A normal departure runs as a chain: the state request goes to
 * the animator, a clip event sends the truck off, and its closed doors hide her. On return the
 * truck's event shows her again and asks for the working state. The forced variants skip the chain
 * and set state, truck and visibility at once. Her state value is written by SetStateValue alone,
 * from a clip event or a forced change.
 */
#include "scavenges/huntress/HuntressNpc.h"

#include "framework/channels/VoidEventChannelSO.h"
#include "hud/HolderModels.h"
#include "hud/facade/IHuntressScavengeWindows.h"
#include "platform/camera/Renderer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "scavenges/huntress/HuntressAnimationHandler.h"
#include "scavenges/huntress/HuntressTruckAnimationHandler.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

void HuntressNpc::ReadFields(Engine::FieldReader& fields) {
    BaseNPC::ReadFields(fields);
    fields.Reference("_lootDeliverableUiOwner", _lootDeliverableUiOwner);
    fields.Reference("_animationHandler", _animationHandler);
    fields.Reference("_truckAnimationHandler", _truckAnimationHandler);
    fields.Reference("_meshRenderer", _meshRenderer);
    fields.References("_colliders", _colliders);
}

void HuntressNpc::SetParts(HuntressAnimationHandler* animation, HuntressTruckAnimationHandler* truck,
                           Engine::Renderer* body, std::vector<Engine::Collider*> colliders) {
    _animationHandler = animation;
    _truckAnimationHandler = truck;
    _meshRenderer = body;
    // Cleared first, so a second call replaces the colliders and does not add to them.
    _colliders.clear();
    for (Engine::Collider* collider : colliders) _colliders.emplace_back(collider);
}

void HuntressNpc::SetLootDeliverableUIOwner(Brask::UICore::UIOwner* owner) { _lootDeliverableUiOwner = owner; }

void HuntressNpc::Awake() {
    BaseNPC::Awake();
    // The deliverable's id is the NPC id in GUID form, set before registration so that anyone who
    // finds her in the registry can already read it.
    _deliverableId = SerializableGuid::FromString(NpcId());
    SceneObjectsRegistry::IncludeIdLessObject<HuntressNpc>(this);
    SceneObjectsRegistry::IncludeIdLessObject<IHuntressNpc>(this);
    // The cast selects the ILootDeliverable base, so the registry gets a pointer to that part of
    // the object.
    SceneObjectsRegistry::IncludeInterfaceGuidOwner<ILootDeliverable>(NpcId(), static_cast<ILootDeliverable*>(this));
    _huntressRegistered = true;
    if (HuntressAnimationHandler* animation = _animationHandler.Get()) {
        // The truck is looked up when the event fires, not captured here, so one replaced or gone
        // by then is handled by the null check.
        _transitionToCar = Engine::Subscription(animation->OnStartTransitionToCar, [this] {
            if (HuntressTruckAnimationHandler* truck = _truckAnimationHandler.Get()) truck->GoOnScavenge();
        });
    }
    if (HuntressTruckAnimationHandler* truck = _truckAnimationHandler.Get()) {
        _truckReturned = Engine::Subscription(truck->TruckReturnedFromScavenge, [this] { TruckReturnedFromScavenge(); });
        _doorsClosed = Engine::Subscription(truck->DoorsClosed, [this] { TruckReadyToDriveOff(); });
    }
}

void HuntressNpc::OnDestroy() {
    BaseNPC::OnDestroy();
    // The handlers capture this, so they are detached before the object goes away.
    _transitionToCar.Reset();
    _truckReturned.Reset();
    _doorsClosed.Reset();
    // The flag is set in Awake, so an object that never got that far, or was already removed,
    // skips the registry calls.
    if (!_huntressRegistered) return;
    SceneObjectsRegistry::ExcludeIdLessObject<HuntressNpc>(this);
    SceneObjectsRegistry::ExcludeIdLessObject<IHuntressNpc>(this);
    SceneObjectsRegistry::ExcludeInterfaceGuidOwner<ILootDeliverable>(NpcId());
    _huntressRegistered = false;
}

bool HuntressNpc::IsInTransition() const {
    const HuntressAnimationHandler* animation = _animationHandler.Get();
    return animation != nullptr && animation->IsInTransition();
}

// Asks only for the animation; the truck leaves later, when the clip raises
// OnStartTransitionToCar.
void HuntressNpc::OnScavengeStart() { SetHuntressState(HuntressState::OnScavenge); }

// The huntress's state is left alone here: she is still hidden, and TruckReturnedFromScavenge
// changes it once the truck reports back.
void HuntressNpc::OnScavengeEnd() {
    if (HuntressTruckAnimationHandler* truck = _truckAnimationHandler.Get()) truck->ReturnFromScavenge();
}

// Hides her directly, without waiting for the truck's doors to close.
void HuntressNpc::ForceStartScavenge() {
    ForceState(HuntressState::OnScavenge);
    if (HuntressTruckAnimationHandler* truck = _truckAnimationHandler.Get()) truck->ForceStateGoOnScavenge();
    ToggleContent(false);
}

void HuntressNpc::ForceEndScavenge() {
    ForceState(HuntressState::Working);
    if (HuntressTruckAnimationHandler* truck = _truckAnimationHandler.Get()) truck->ForceStateReturnedFromScavenge();
    ToggleContent(true);
}

void HuntressNpc::OnAttentionStart() { SetHuntressState(HuntressState::Attention); }

void HuntressNpc::OnAttentionEnd() { SetHuntressState(HuntressState::Working); }

void HuntressNpc::SetHuntressState(HuntressState state) {
    // Compares with the state last reached, not the one last requested. Between a request and its
    // clip event the old value still stands, so repeating the request sets the animator parameter
    // again.
    if (state == _currentState) return;
    if (HuntressAnimationHandler* animation = _animationHandler.Get()) animation->SetState(state);
}

void HuntressNpc::ForceState(HuntressState state) {
    // A forced state does not wait for a clip, so the value is stored and announced here, before
    // the pose is applied.
    SetStateValue(state);
    if (HuntressAnimationHandler* animation = _animationHandler.Get()) animation->ForceState(state);
}

void HuntressNpc::SetStateValue(HuntressState state) {
    // Stored before the event is raised, so listeners that read the state see the new one. The
    // event is raised even if the value is unchanged.
    _currentState = state;
    StateChanged.Raise(state);
}

void HuntressNpc::TruckReturnedFromScavenge() {
    ToggleContent(true);
    SetHuntressState(HuntressState::Working);
}

void HuntressNpc::TruckReadyToDriveOff() { ToggleContent(false); }

// Switches only the body's renderer and the listed colliders. Her game object stays active, so
// this does not affect IsActiveInScene.
void HuntressNpc::ToggleContent(bool visible) {
    if (Engine::Renderer* body = _meshRenderer.Get()) body->SetEnabled(visible);
    for (const auto& collider : _colliders)
        if (Engine::Collider* part = collider.Get()) part->SetEnabled(visible);
}

bool HuntressNpc::IsActiveInScene() const {
    const Engine::GameObject* object = GetGameObject();
    return object != nullptr && object->IsActiveInHierarchy() && IsEnabled();
}

void HuntressNpc::InvokeDeliverableUI(IModelsHolder& modelsHolder) {
    if (auto* windows = UI::FindHolderModel<IHuntressScavengeWindows>(modelsHolder))
        windows->ShowHuntressScavengeWindow(modelsHolder, *this);
    // Raised whether or not a scavenge window provider was found above.
    if (_inspectableChannelSO != nullptr) _inspectableChannelSO->InvokeEvent();
}

}  // namespace Tundralis::Gameplay
