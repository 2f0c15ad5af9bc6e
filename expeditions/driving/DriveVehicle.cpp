/*
 * Carries the snowmobile through climbing on, driving and climbing off. A climb starts the
 * animations and stores the caller's callback; the animation component's finished events come back
 * here and release it. While the vehicle is driven, Update paces the collision test, and speed
 * values passed in from outside feed the snow effects and the audio. Animations, effects, sounds
 * and cargo are all optional, so each use checks for them first.
 */
#include "expeditions/driving/DriveVehicle.h"

#include <span>
#include <utility>

#include "expeditions/driving/DriveVehicleAnimations.h"
#include "expeditions/driving/DriveVehicleEffects.h"
#include "expeditions/driving/DriveVehicleSounds.h"
#include "expeditions/driving/IDrivingInteractable.h"
#include "platform/async/Routine.h"
#include "platform/async/WaitUntil.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TransformTweens.h"
#include "player/character/Character.h"
#include "player/world/InteractableLock.h"
#include "scavenges/ICargo.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

void DriveVehicle::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _collisionRadius = fields.Float("_collisionRadius", _collisionRadius);
    _enterOffsetLeft = fields.Vec3("_enterOffsetLeft", _enterOffsetLeft);
    _enterOffsetRight = fields.Vec3("_enterOffsetRight", _enterOffsetRight);
    fields.Reference("_model", _model);
    fields.Reference("_backPoint", _backPoint);
    fields.Reference("_sledAnimator", _sledAnimator);
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_animations", _animations);
    fields.Reference("_effects", _effects);
    fields.Reference("_sounds", _sounds);
    fields.Reference("_snowDestroyer", _snowDestroyer);
    _makeCargoVisible = fields.Bool("_makeCargoVisible", _makeCargoVisible);
    fields.Reference("_sledCargo", _sledCargo);
    fields.References("_snowbikeColliders", _snowbikeColliders);
    fields.References("_plowColliders", _plowColliders);
    fields.Reference("_npcSavedPlace", _npcSavedPlace);
    fields.Reference("_dogPlace", _dogPlace);
    fields.Reference("_dogJumpPoint", _dogJumpPoint);
}

void DriveVehicle::Awake() {
    // The drive-through test only sees colliders on these four layers; a breakable object on
    // another layer is driven past without a call.
    _layerMask = Engine::LayerMask::GetMask({"Default", "Destructible", "Enemy", "Character"});
    // A reference set in the fields wins; the vehicle's own component is only the fallback. This
    // has to come before the subscriptions below, which need the animations resolved.
    if (!_animations) _animations = GetComponent<DriveVehicleAnimations>();
    if (!_effects) _effects = GetComponent<DriveVehicleEffects>();
    if (!_sounds) _sounds = GetComponent<DriveVehicleSounds>();
    if (auto* animations = _animations.Get()) {
        _getOnFinished = Engine::Subscription(animations->OnGetOnFinished, [this] { OnGetOnFinished(); });
        _getOffFinished = Engine::Subscription(animations->OnGetOffFinished, [this] { OnGetOffFinished(); });
    }
    // Measured once, from the vehicle's origin to its back point, and zero when there is no back
    // point.
    _length = _backPoint ? glm::length(GetTransform()->GetPosition() - _backPoint->GetPosition()) : 0.0f;
    _interactableLock = GetComponent<InteractableLock>();
    _interactables.reserve(HitBufferSize);
}

void DriveVehicle::Start() {
    if (_makeCargoVisible)
        if (ICargo* cargo = SledCargo()) cargo->AppearInstant();
}

void DriveVehicle::OnDestroy() {
    // Both handlers capture this object, so they are let go before it is gone.
    _getOnFinished = Engine::Subscription();
    _getOffFinished = Engine::Subscription();
}

// The field holds a plain component, so the cast gives null both for an unset reference and for a
// component that is no cargo.
ICargo* DriveVehicle::SledCargo() const { return dynamic_cast<ICargo*>(_sledCargo.Get()); }

// A vehicle without a lock component counts as unlocked.
bool DriveVehicle::IsInteractable() const { return !_interactableLock || !_interactableLock->IsLocked(); }

void DriveVehicle::SetBeingDriven(bool driven) {
    // Repeating the current state must not restart the effects or touch the cargo heat again.
    if (driven == _isBeingDriven) return;
    _isBeingDriven = driven;
    if (auto* effects = _effects.Get()) {
        effects->SetGeneralActive(driven);
        effects->SetSnowPileUpActive(driven);
        // Dust is otherwise switched only by speed changes, so a vehicle left at high speed ratio
        // would keep it on after driving ends.
        if (!driven) effects->SetSnowDustActive(false);
    }
    if (ICargo* cargo = SledCargo()) cargo->UpdateHeatStatus(!driven);
}

glm::vec3 DriveVehicle::GetEnterPosition(const glm::vec3& character, bool& isFromLeft) const {
    const glm::vec3 left = GetTransform()->TransformPoint(_enterOffsetLeft);
    const glm::vec3 right = GetTransform()->TransformPoint(_enterOffsetRight);
    // Distances are taken in world space, height included. With the points at x = -1 and x = 1, a
    // character at x = -3 is 2 and 4 away and gets the left one.
    isFromLeft = glm::distance(character, left) <= glm::distance(character, right);
    return isFromLeft ? left : right;
}

glm::vec3 DriveVehicle::GetEnterPosition(const Character& character, bool& isFromLeft) const {
    return GetEnterPosition(character.GetTransform()->GetPosition(), isFromLeft);
}

glm::vec3 DriveVehicle::GetExitPosition() const { return GetTransform()->TransformPoint(_enterOffsetLeft); }

glm::quat DriveVehicle::GetExitRotation() const { return GetTransform()->GetRotation(); }

void DriveVehicle::PlayGetOnAnimation(Character& character, std::function<void()> finishGetOn) {
    bool isFromLeft = true;
    const glm::vec3 enter = GetEnterPosition(character, isFromLeft);
    Engine::Transform& rider = *character.GetTransform();
    // The slide to the mounting point runs alongside the climb animation; the end of the climb is
    // taken from the animation's event, not from these tweens.
    Engine::TransformTweens::Move(rider, enter, GetOnTweenSeconds);
    Engine::TransformTweens::Rotate(rider, GetTransform()->GetRotation(), GetOnTweenSeconds);
    character.SetAnimateGetOnVehicleActive(true, isFromLeft);
    if (auto* animations = _animations.Get()) {
        animations->SetGetOn(true, isFromLeft);
        animations->SetIsBeingClimbed(true);
    }
    _finishGetOn = std::move(finishGetOn);
}

void DriveVehicle::PlayGetOffAnimation(Character& character, std::function<void()> finishGetOff) {
    character.SetAnimateGetOffVehicleActive(true);
    if (auto* animations = _animations.Get()) {
        animations->SetGetOff(true);
        animations->SetIsBeingClimbed(true);
    }
    _finishGetOff = std::move(finishGetOff);
}

void DriveVehicle::OnGetOnFinished() {
    // A repeated finished event restarts the wait, so two routines never compete for the one
    // stored callback.
    Engine::StopRoutine(_finishGetOnRoutine);
    _finishGetOnRoutine = Engine::StartRoutine(*this, FinishGetOn());
}

Engine::Routine DriveVehicle::FinishGetOn() {
    co_yield nullptr;
    // The companion may be ready before or after the clip ends: the flag stays set until it is
    // used here, so either order works.
    co_yield Engine::WaitUntil([this] { return IsCompanionFinishedGetOn; });
    // Taken out of the member before it is called, so a callback that begins another climb can
    // store its own without losing it. Clearing the flag makes the next climb wait for the
    // companion afresh.
    std::function<void()> finish = std::move(_finishGetOn);
    _finishGetOn = nullptr;
    IsCompanionFinishedGetOn = false;
    if (finish) finish();
}

// Climbing off waits for neither a frame nor the companion: the callback runs inside the
// animation's event.
void DriveVehicle::OnGetOffFinished() {
    std::function<void()> finish = std::move(_finishGetOff);
    _finishGetOff = nullptr;
    if (finish) finish();
}

void DriveVehicle::UpdateSpeed(float speedRatio) {
    const float previous = _currentSpeed;
    _currentSpeed = speedRatio;
    auto* effects = _effects.Get();
    if (effects != nullptr) effects->UpdateSnowPileUpRotation(speedRatio);
    // The audio takes the last stored steer, so steer has to be updated before speed for both to
    // match.
    if (auto* sounds = _sounds.Get()) sounds->UpdateVehicleAudio(speedRatio, _currentSteer);
    if (effects == nullptr) return;
    // Two thresholds keep the dust from flickering. Going from 0.85 to 0.95 starts it, easing to
    // 0.8 leaves it on, and dropping to 0.7 stops it.
    if (previous < HighSpeedRatio && speedRatio > HighSpeedRatio) effects->SetSnowDustActive(true);
    else if (previous > LowSpeedRatio && speedRatio < LowSpeedRatio) effects->SetSnowDustActive(false);
}

void DriveVehicle::EnableCargoHeater() {
    if (ICargo* cargo = SledCargo()) cargo->UpdateHeatStatus(true);
}

void DriveVehicle::RemoveRsourcesFromSled() {
    if (ICargo* cargo = SledCargo()) cargo->HideCargo();
}

void DriveVehicle::DisposeVehicle() {
    // Drops a climb still waiting for the companion, so its callback never runs on a vehicle that
    // has been disposed of.
    Engine::StopRoutine(_finishGetOnRoutine);
    _finishGetOn = nullptr;
}

void DriveVehicle::Update() {
    if (!_isBeingDriven) return;
    _testTimer += Engine::Time::DeltaTime();
    if (_testTimer < CollisionTestInterval) return;
    // Subtracting keeps the remainder, so the average pace holds at uneven frame rates. Starting
    // from zero, a 0.25 s frame runs one test and leaves 0.15 s, which makes the next frame test
    // again.
    _testTimer -= CollisionTestInterval;
    TestDriveThrough();
}

void DriveVehicle::TestDriveThrough() {
    // Hits beyond the buffer's 16 are left out of this pass.
    const int count = Engine::Physics::OverlapSphereNonAlloc(GetTransform()->GetPosition(), _collisionRadius,
                                                             std::span<Engine::Collider*>(_hits), _layerMask);
    for (int i = 0; i < count; ++i) {
        Engine::Collider* hit = _hits[static_cast<size_t>(i)];
        if (hit == nullptr || hit->GetGameObject() == nullptr) continue;
        _interactables.clear();
        hit->GetGameObject()->GetComponentsInChildren(_interactables);
        // Calls are made per collider, so an object with two colliders in the sphere gets two
        // calls in one test.
        for (IDrivingInteractable* interactable : _interactables) interactable->Interact(*this);
    }
}

void DriveVehicle::SetUIOwner(Brask::UICore::UIOwner* owner) { _uiOwner = owner; }

}  // namespace Tundralis::Gameplay
