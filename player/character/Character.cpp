/*
 * Ties the avatar's health, animation, canvas, vehicle seating and nearby interactables together
 * and reports changes through events. Awake resolves the parts and wires the collision solver
 * before hiding the object; Init then sets up health and raises Spawned. Trigger callbacks go to
 * the solver, whose enter and exit events come back here to maintain the list of interactables in
 * reach. Damage that ends a life raises Died and starts the dying animation, whose end event
 * raises OnDeathCompleted. Animation calls are skipped when there is no animation part.
 */
#include "player/character/Character.h"

#include <algorithm>

#include "crafting/IInteractable.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/RectTransform.h"
#include "player/character/CharacterVisual.h"
#include "player/character/Health.h"
#include "player/character/ICharacterAnimation.h"
#include "player/IShaderFlash.h"
#include "player/IWorldSpaceUI.h"

namespace Tundralis::Gameplay {

Character::Character() {
    // The two vectors run in parallel: entry i of _interactableLives tells whether object i still
    // exists, so every insert and erase must touch both. The 32 is a reservation, not a limit.
    _interactableObjects.reserve(32);
    _interactableLives.reserve(32);
    _solverEnter = Engine::Subscription(_collisionSolver.OnEnterInteractable,
                                        [this](IInteractable& interactable) { OnEnterInteractable(interactable); });
    _solverExit = Engine::Subscription(_collisionSolver.OnExitInteractable,
                                       [this](IInteractable& interactable) { OnExitInteractable(interactable); });
}

Character::~Character() = default;

void Character::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_characterController", _characterController);
    fields.Reference("_characterAnimation", _characterAnimation);
    fields.Reference("_characterVisual", _characterVisual);
    fields.Reference("_rangeIndicator", _rangeIndicator);
    fields.Reference("_shaderFlash", _shaderFlash);
    fields.Reference("_health", _health);
    _canvasPrototype = fields.TemplateRef("_canvasPrototype");
    fields.Reference("_parentConstraint", _parentConstraint);
    fields.Reference("_chestTransform", _chestTransform);
    fields.Reference("_headTransform", _headTransform);
    fields.Reference("_snowDestroyer", _snowDestroyer);
    fields.Reference("_gunSoundSource", _gunSoundSource);
    fields.Reference("_characterAimingBehavior", _characterAimingBehavior);
    fields.Reference("_flareView", _flareView);
    fields.Reference("_rvoController", _rvoController);
    fields.Reference("AimStart", _aimStart);
}

namespace {

// Returns the named component if it is null or already a T, otherwise the first T on the same game
// object. Without one, the named component comes back unchanged, and a later cast such as the one
// in Animation() yields null.
template <typename T>
Engine::Component* PartOn(Engine::Component* named) {
    if (named == nullptr || dynamic_cast<T*>(named) != nullptr) return named;
    for (const auto& component : named->GetGameObject()->Components())
        if (dynamic_cast<T*>(component.get()) != nullptr) return component.get();
    return named;
}

}  // namespace

void Character::Awake() {
    // Parts not named by the designer are looked up on the avatar itself.
    if (!_characterController) _characterController = GetGameObject()->GetComponentInChildren<Engine::CharacterController>(true);
    if (!_health) _health = GetGameObject()->GetComponentInChildren<Health>(true);
    // A reference names an object; the part of that kind is the one on it.
    _characterAnimation = PartOn<ICharacterAnimation>(_characterAnimation.Get());
    _characterVisual = PartOn<CharacterVisual>(_characterVisual.Get());
    _collisionSolver.Init(*this);
    // Must follow the PartOn call above, since Animation() casts whatever _characterAnimation
    // refers to at this moment.
    if (ICharacterAnimation* animation = Animation())
        _animationEvents = Engine::Subscription(animation->DeathAnimationEnded(), [this] { DeathCompleted(); });
    // Hidden until the spawn model places it.
    GetGameObject()->SetActive(false);
}

void Character::OnEnable() { _collisionSolver.OnEnable(); }

void Character::OnDisable() { _collisionSolver.OnDisable(); }

void Character::OnDestroy() { _animationEvents = Engine::Subscription(); }

ICharacterAnimation* Character::Animation() const {
    return dynamic_cast<ICharacterAnimation*>(_characterAnimation.Get());
}

IHealth* Character::GetHealth() const { return _health.Get(); }

// An avatar without a health part counts as not alive, so ApplyDamage can never start a death for
// it.
bool Character::IsAlive() const { return _health && _health->Current() > 0.0f; }

// May be called again for a new life: health is set up and Spawned raised on each call, but the
// canvas and its UI owner are created only the first time. Spawned comes last so that listeners
// find both in place.
void Character::Init(float maxHealth, UI::IWorldSpaceUI* worldSpaceUI) {
    if (_health) _health->Init(maxHealth);
    if (!_initialized) {
        _initialized = true;
        if (_canvasPrototype != nullptr) {
            Engine::GameObject* canvas = Engine::Runtime::Current().Instantiate(*_canvasPrototype, GetTransform());
            _canvas = canvas;
            if (auto* rect = canvas->GetComponentInChildren<Engine::RectTransform>(true))
                rect->SetAnchoredPosition(rect->GetAnchoredPosition() + glm::vec2(0.0f, CanvasHeightOffset));
            if (worldSpaceUI != nullptr) _worldSpaceUIOwner = worldSpaceUI->CreateOwner(*canvas);
        }
    }
    Spawned.Raise();
}

void Character::ActivateInteraction() {
    // Events are unblocked first; in the other order the test would run while they were still
    // blocked.
    _collisionSolver.SetEventsBlocked(false);
    _collisionSolver.ManualTriggerTest();
}

void Character::TestTriggerEnterManual() { _collisionSolver.ManualTriggerTest(); }

void Character::Teleport(const glm::vec3& position) {
    Engine::CharacterController* controller = _characterController.Get();
    // The controller is off while the position is written, so the jump is not made with it
    // enabled. The trigger test afterwards is needed because the surroundings have changed without
    // a normal move.
    if (controller != nullptr) controller->SetEnabled(false);
    GetTransform()->SetPosition(position);
    if (controller != nullptr) controller->SetEnabled(true);
    TestTriggerEnterManual();
}

void Character::ApplyDamage(float damage) {
    // Sampled before the hit so that only the step from alive to dead counts. If a hit takes
    // health from 5 to 0, wasAlive is true and 0 <= 0 starts the death; on the next hit wasAlive
    // is false and only GotDamaged is raised.
    const bool wasAlive = IsAlive();
    if (_health) _health->ApplyDamage(damage, true);
    if (damage > 0.0f) GotDamaged.Raise();
    // Died once per life: further damage to the dead avatar is no new death.
    if (wasAlive && _health && _health->Current() <= 0.0f) ProcessDeath();
}

// Listeners of Died run before the dying animation starts.
void Character::ProcessDeath() {
    Died.Raise();
    if (ICharacterAnimation* animation = Animation()) animation->UpdateDyingState(true);
}

void Character::DeathCompleted() { OnDeathCompleted.Raise(); }

void Character::Flash() {
    if (auto* flash = dynamic_cast<IShaderFlash*>(_shaderFlash.Get())) flash->Flash(DamageReceivedFlashColor);
}

void Character::SetAnimateGetOnVehicleActive(bool active, bool isFromLeft) {
    ICharacterAnimation* animation = Animation();
    if (animation == nullptr) return;
    // Movement is cleared only when boarding starts; ending it leaves the movement state alone.
    // The climbing flag is shared with SetAnimateGetOffVehicleActive, so the later call of the two
    // decides it.
    if (active) animation->UpdateMovementState(false);
    animation->UpdateGetOnVehicle(active, isFromLeft);
    animation->UpdateDrivingIsClimbing(active);
}

void Character::StartDriving(Engine::Transform& vehicle) {
    // The parent is remembered only on the first start. Going from vehicle A straight to B
    // therefore keeps the parent from before A, and StopDriving(B) returns the avatar there rather
    // than to A.
    if (!_isDriving) _parentBeforeDriving = GetTransform()->GetParent();
    _isDriving = true;
    GetTransform()->SetParent(&vehicle, true);
    if (ICharacterAnimation* animation = Animation()) animation->UpdateDrivingState(true);
}

void Character::StopDriving(Engine::Transform& vehicle) {
    if (!_isDriving) return;
    _isDriving = false;
    // The old parent is restored only while the avatar still hangs under this vehicle, so a parent
    // set by other code in the meantime is kept.
    if (GetTransform()->GetParent() == &vehicle) GetTransform()->SetParent(_parentBeforeDriving.Get(), true);
    if (ICharacterAnimation* animation = Animation()) {
        animation->UpdateDrivingState(false);
        // Clears the last look value so it does not linger after the ride.
        animation->UpdateDrivingLook(0.0f);
    }
}

void Character::SetDrivingLook(float value) {
    if (ICharacterAnimation* animation = Animation()) animation->UpdateDrivingLook(value);
}

void Character::SetAnimateGetOffVehicleActive(bool active) {
    ICharacterAnimation* animation = Animation();
    if (animation == nullptr) return;
    animation->UpdateGetOffVehicle(active);
    animation->UpdateDrivingIsClimbing(active);
}

void Character::ApplyDriveLeanAnimation(float sideLean, float forwardLean) {
    if (ICharacterAnimation* animation = Animation()) animation->ApplyDriveLean(sideLean, forwardLean);
}

void Character::OnTriggerEnter(Engine::Collider& other) { _collisionSolver.EnterTrigger(&other); }

void Character::OnTriggerExit(Engine::Collider& other) { _collisionSolver.ExitTrigger(&other); }

// Drops entries whose object is gone before handing out the list. Callers get a reference to the
// member itself, so its contents shift with later enter and exit events.
const std::vector<IInteractable*>& Character::InteractableObjects() {
    // Runs backwards so that an erase moves only entries already checked: with 1 dead out of 0, 1
    // and 2, entry 2 slides to 1 and the loop goes on at 0.
    for (size_t i = _interactableObjects.size(); i-- > 0;) {
        if (_interactableLives[i]) continue;
        _interactableObjects.erase(_interactableObjects.begin() + static_cast<std::ptrdiff_t>(i));
        _interactableLives.erase(_interactableLives.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return _interactableObjects;
}

void Character::OnEnterInteractable(IInteractable& interactable) {
    _interactableObjects.push_back(&interactable);
    // Tracks the object's lifetime beside the raw pointer, so that pruning never has to
    // dereference a pointer to something destroyed.
    _interactableLives.emplace_back(dynamic_cast<Engine::Object*>(&interactable));
    TriggerEntered.Raise(interactable);
}

void Character::OnExitInteractable(IInteractable& interactable) {
    auto it = std::find(_interactableObjects.begin(), _interactableObjects.end(), &interactable);
    if (it != _interactableObjects.end()) {
        // The lives entry goes first because its index is computed from it, which the erase on the
        // next line invalidates.
        _interactableLives.erase(_interactableLives.begin() + (it - _interactableObjects.begin()));
        _interactableObjects.erase(it);
    }
    // Raised even if the interactable was not in the list, for example after InteractableObjects
    // had already pruned it.
    TriggerExited.Raise(interactable);
}

}  // namespace Tundralis::Gameplay
