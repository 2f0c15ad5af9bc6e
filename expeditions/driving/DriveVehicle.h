#pragma once

#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "crafting/ICameraFocusable.h"
#include "crafting/IInteractable.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/destructibles/ItemDropConfig.h"
#include "scavenges/npc/ISavedNpcVehicle.h"

namespace Engine {
class Collider;
class Routine;
class Transform;
}  // namespace Engine

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis::Gameplay {

class Character;
class DriveVehicleAnimations;
class DriveVehicleEffects;
class DriveVehicleSounds;
class ICargo;
class IDrivingInteractable;
class InteractableLock;

// The expedition snowmobile: something the player walks into and the camera
// frames, it plays the rider's get-on and get-off, breaks what it drives
// through (every 0.1 s a sphere test into a fixed buffer of 16 colliders) and
// carries seats for the dog, a rescued NPC and the sled cargo.
class DriveVehicle : public Engine::Component, public IInteractable, public ICameraFocusable, public ISavedNpcVehicle {
public:
    ENGINE_CLASS(DriveVehicle, Component)
    static constexpr float HighSpeedRatio = 0.9f;
    static constexpr float LowSpeedRatio = 0.75f;
    static constexpr float CollisionTestInterval = 0.1f;
    static constexpr int HitBufferSize = 16;
    static constexpr float GetOnTweenSeconds = 0.25f;

    using DropList = std::vector<ItemDropConfig>;
    // The drop list of an object the vehicle broke, and that object's transform.
    Engine::Event<const DropList&, Engine::Transform&> OnDropLoot;

    bool CanInteractWithVehicle = true;
    bool IsCompanionFinishedGetOn = false;

    void ReadFields(Engine::FieldReader& fields) override;

    bool IsInteractable() const override;
    bool IsBeingDriven() const { return _isBeingDriven; }
    void SetBeingDriven(bool driven);
    float Length() const { return _length; }
    float CurrentSpeed() const { return _currentSpeed; }
    float CurrentSteer() const { return _currentSteer; }

    // The nearer of the two mounting points in world space (the left one on a tie).
    glm::vec3 GetEnterPosition(const glm::vec3& character, bool& isFromLeft) const;
    glm::vec3 GetEnterPosition(const Character& character, bool& isFromLeft) const;
    // The left mounting point in world space.
    glm::vec3 GetExitPosition() const;
    glm::quat GetExitRotation() const;

    // The rider walks to the mounting point and climbs on; `finishGetOn` runs
    // once after the climb's clip event and the companion's readiness. A
    // second call before that replaces the callback.
    void PlayGetOnAnimation(Character& character, std::function<void()> finishGetOn);
    void PlayGetOffAnimation(Character& character, std::function<void()> finishGetOff);
    void UpdateSpeed(float speedRatio);
    void UpdateSteer(float steerRatio) { _currentSteer = steerRatio; }
    void EnableCargoHeater();
    void RemoveRsourcesFromSled() override;
    void DisposeVehicle();

    Engine::Transform* FocusPoint() const override { return _backPoint.Get(); }
    Engine::Transform* BackPoint() const { return _backPoint.Get(); }
    Engine::Transform* Model() const { return _model.Get(); }
    Brask::UICore::UIOwner* UIOwner() const { return _uiOwner.Get(); }
    void SetUIOwner(Brask::UICore::UIOwner* owner);
    DriveVehicleAnimations* Animations() const { return _animations.Get(); }
    DriveVehicleEffects* Effects() const { return _effects.Get(); }
    DriveVehicleSounds* Sounds() const { return _sounds.Get(); }
    Engine::Component* VehicleSnowDestroyer() const { return _snowDestroyer.Get(); }
    ICargo* SledCargo() const;
    const std::vector<Engine::Ref<Engine::Collider>>& SnowbikeBounds() const { return _snowbikeColliders; }
    const std::vector<Engine::Ref<Engine::Collider>>& PlowColliders() const { return _plowColliders; }
    Engine::Transform* NpcSavedPlace() const override { return _npcSavedPlace.Get(); }
    Engine::Transform* DogPlace() const { return _dogPlace.Get(); }
    Engine::Transform* DogJumpPoint() const { return _dogJumpPoint.Get(); }
    // For vehicles built by code: the dog's seat and where it jumps on from.
    void SetDogPoints(Engine::Transform* place, Engine::Transform* jumpPoint) {
        _dogPlace = place;
        _dogJumpPoint = jumpPoint;
    }
    float CollisionRadius() const { return _collisionRadius; }
    bool HasPendingGetOn() const { return static_cast<bool>(_finishGetOn); }

    // For tools and tests that build the vehicle in code.
    void SetEnterOffsets(const glm::vec3& left, const glm::vec3& right) {
        _enterOffsetLeft = left;
        _enterOffsetRight = right;
    }
    void SetCollisionRadius(float radius) { _collisionRadius = radius; }
    // The colliders cut out of the navigation mesh where the vehicle parks.
    void SetNavmeshColliders(std::vector<Engine::Ref<Engine::Collider>> snowbike,
                             std::vector<Engine::Ref<Engine::Collider>> plow) {
        _snowbikeColliders = std::move(snowbike);
        _plowColliders = std::move(plow);
    }

    // The drive-through test, run by Update every 0.1 s while driven.
    void TestDriveThrough();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine FinishGetOn();
    void OnGetOnFinished();
    void OnGetOffFinished();

    float _collisionRadius = 3.0f;
    glm::vec3 _enterOffsetLeft{0.0f};
    glm::vec3 _enterOffsetRight{0.0f};
    Engine::Ref<Engine::Transform> _model;
    Engine::Ref<Engine::Transform> _backPoint;
    Engine::Ref<Engine::Component> _sledAnimator;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Engine::Ref<DriveVehicleAnimations> _animations;
    Engine::Ref<DriveVehicleEffects> _effects;
    Engine::Ref<DriveVehicleSounds> _sounds;
    Engine::Ref<Engine::Component> _snowDestroyer;
    bool _makeCargoVisible = true;
    Engine::Ref<Engine::Component> _sledCargo;
    std::vector<Engine::Ref<Engine::Collider>> _snowbikeColliders;
    std::vector<Engine::Ref<Engine::Collider>> _plowColliders;
    Engine::Ref<Engine::Transform> _npcSavedPlace;
    Engine::Ref<Engine::Transform> _dogPlace;
    Engine::Ref<Engine::Transform> _dogJumpPoint;

    float _currentSpeed = 0.0f;
    float _currentSteer = 0.0f;
    float _testTimer = 0.0f;
    bool _isBeingDriven = false;
    float _length = 0.0f;
    int _layerMask = 0;
    Engine::Ref<InteractableLock> _interactableLock;
    std::function<void()> _finishGetOn;
    std::function<void()> _finishGetOff;
    Engine::RoutineHandle _finishGetOnRoutine;
    Engine::Subscription _getOnFinished;
    Engine::Subscription _getOffFinished;
    // Reused by every drive-through test.
    std::array<Engine::Collider*, HitBufferSize> _hits{};
    std::vector<IDrivingInteractable*> _interactables;
};

}  // namespace Tundralis::Gameplay
