#pragma once

#include <memory>
#include <vector>

#include "crafting/LocationArea.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/physics/ITriggerListener.h"
#include "player/character/CollisionSolver.h"

namespace Engine {
class CharacterController;
class Template;
}  // namespace Engine

namespace Tundralis::UI {
class IWorldSpaceUI;
class IWorldSpaceUIOwner;
}  // namespace Tundralis::UI

namespace Tundralis::Gameplay {

class Health;
class IHealth;
class IInteractable;
class ICharacterAnimation;

// The player avatar of a gameplay scene. It gathers the avatar's parts, turns
// health reaching zero into a death and raises the avatar's events; the
// gameplay models hold the rules. It hides itself on creation until the
// spawn model places it.
class Character : public Engine::Component, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(Character, Component)
    static inline const Engine::Color DamageReceivedFlashColor{1.0f, 0.0f, 0.0f, 1.0f};
    // How far above its template position the avatar's UI canvas sits.
    static constexpr float CanvasHeightOffset = 90.0f;

    Character();
    ~Character() override;

    Engine::Event<IInteractable&> TriggerEntered;
    Engine::Event<IInteractable&> TriggerExited;
    Engine::Event<> Died;
    Engine::Event<> GotDamaged;
    Engine::Event<> OnDeathCompleted;
    Engine::Event<> Spawned;

    Engine::CharacterController* CharacterController() const { return _characterController.Get(); }
    // Null when the avatar has no animation of that kind.
    ICharacterAnimation* Animation() const;
    Engine::Component* AnimationComponent() const { return _characterAnimation.Get(); }
    Engine::Component* Visual() const { return _characterVisual.Get(); }
    // For an avatar assembled in code.
    void SetVisual(Engine::Component* visual) { _characterVisual = visual; }
    Engine::Component* RangeIndicator() const { return _rangeIndicator.Get(); }
    Engine::Component* SnowDestroyer() const { return _snowDestroyer.Get(); }
    Engine::Component* GunSoundSource() const { return _gunSoundSource.Get(); }
    Engine::Component* CharacterAimingBehavior() const { return _characterAimingBehavior.Get(); }
    Engine::Component* FlareView() const { return _flareView.Get(); }
    Engine::Component* RvoController() const { return _rvoController.Get(); }
    void SetRvoController(Engine::Component* rvo) { _rvoController = rvo; }
    Engine::Transform* HeadTransform() const { return _headTransform.Get(); }
    Engine::Transform* ChestTransform() const { return _chestTransform.Get(); }
    Engine::Transform* AimStart() const { return _aimStart.Get(); }
    IHealth* GetHealth() const;
    Health* HealthComponent() const { return _health.Get(); }
    // The interactables the avatar stands in; one freed while it stood there
    // (it raised no exit) is dropped here instead of being handed out.
    const std::vector<IInteractable*>& InteractableObjects();
    // Null until the first Init with a world-space UI.
    UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const { return _worldSpaceUIOwner.get(); }
    // The avatar's UI canvas instance; null before the first Init or without a template.
    Engine::GameObject* WorldSpaceCanvas() const { return _canvas.Get(); }
    CollisionSolver& GetCollisionSolver() { return _collisionSolver; }

    LocationArea Area() const { return _area; }
    void SetArea(LocationArea area) { _area = area; }
    void ForceSetArea(int area) { _area = static_cast<LocationArea>(area); }
    bool IsInColdArea() const { return _isInColdArea; }
    void SetIsInColdArea(bool value) { _isInColdArea = value; }

    bool IsAlive() const;
    bool CollisionSolverBlocked() const { return _collisionSolver.EventsBlocked(); }

    // Health to `maxHealth`; the first call also places the UI canvas and,
    // with a world-space UI, creates the UI owner over it. Raises Spawned.
    void Init(float maxHealth, UI::IWorldSpaceUI* worldSpaceUI = nullptr);
    void ActivateInteraction();
    void TestTriggerEnterManual();
    void Teleport(const glm::vec3& position);
    void ApplyDamage(float damage);
    void ProcessDeath();
    void DeathCompleted();
    void Flash();
    void SetActionsLocked(bool locked) { _actionsLocked = locked; }
    bool IsActionsLocked() const { return _actionsLocked; }
    void SetCollisionSolverBlocked(bool isBlocked) { _collisionSolver.SetEventsBlocked(isBlocked); }
    void ClearCollisionSolver() { _collisionSolver.OnDisable(); }
    void SetAnimateGetOnVehicleActive(bool active, bool isFromLeft);
    void SetAnimateGetOffVehicleActive(bool active);
    void ApplyDriveLeanAnimation(float sideLean, float forwardLean);
    // Into the driving pose on the vehicle: the avatar rides under its seat
    // transform (movement stays with the ride) until StopDriving.
    void StartDriving(Engine::Transform& vehicle);
    void StopDriving(Engine::Transform& vehicle);
    bool IsDriving() const { return _isDriving; }
    void SetDrivingLook(float value);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnEnterInteractable(IInteractable& interactable);
    void OnExitInteractable(IInteractable& interactable);

    Engine::Ref<Engine::CharacterController> _characterController;
    Engine::Ref<Engine::Component> _characterAnimation;
    Engine::Ref<Engine::Component> _characterVisual;
    Engine::Ref<Engine::Component> _rangeIndicator;
    Engine::Ref<Engine::Component> _shaderFlash;
    Engine::Ref<Health> _health;
    const Engine::Template* _canvasPrototype = nullptr;
    Engine::Ref<Engine::Component> _parentConstraint;
    Engine::Ref<Engine::Transform> _chestTransform;
    Engine::Ref<Engine::Transform> _headTransform;
    Engine::Ref<Engine::Component> _snowDestroyer;
    Engine::Ref<Engine::Component> _gunSoundSource;
    Engine::Ref<Engine::Component> _characterAimingBehavior;
    Engine::Ref<Engine::Component> _flareView;
    Engine::Ref<Engine::Component> _rvoController;
    Engine::Ref<Engine::Transform> _aimStart;

    std::vector<IInteractable*> _interactableObjects;
    std::vector<Engine::Ref<Engine::Object>> _interactableLives;  // one per entry above
    LocationArea _area = LocationArea::MainFloor;
    bool _isInColdArea = false;
    bool _initialized = false;
    Engine::Ref<Engine::GameObject> _canvas;
    std::unique_ptr<UI::IWorldSpaceUIOwner> _worldSpaceUIOwner;
    CollisionSolver _collisionSolver;
    bool _actionsLocked = false;
    bool _isDriving = false;
    Engine::Ref<Engine::Transform> _parentBeforeDriving;
    Engine::Subscription _solverEnter;
    Engine::Subscription _solverExit;
    Engine::Subscription _animationEvents;
};

}  // namespace Tundralis::Gameplay
